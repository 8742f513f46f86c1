#include "wizard/installing_page.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/base/joined_lines.h"
#include "engine/build/terminal_text.h"
#include "product/artwork_banner.h"
#include "product/platform_words.h"
#include "widgets/accessible_role.h"
#include "widgets/announcer.h"
#include "widgets/filled_panel.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/line_limited_text.h"
#include "widgets/palette.h"
#include "widgets/shortened_text.h"
#include "widgets/text_block.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_progress.h"
#include "widgets/xp_scroll.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

constexpr int stackMargin = 18;
constexpr int stackSpacing = 10;
constexpr int stepLineExtraSpace = 6;
constexpr int stepLineMaxLines = 2;
constexpr int detailsMargin = 4;

}  // namespace

QString stepLineText(std::int64_t step, std::int64_t steps, const std::string& title)
{
    return InstallingPage::tr("Step %1 of %2: %3")
        .arg(QString::number(static_cast<qlonglong>(step)), QString::number(static_cast<qlonglong>(steps)),
            QString::fromStdString(terminalText(title)));  // shown as the details are shown
}

double stepFraction(std::int64_t step, std::int64_t steps)
{
    // No step count (only a progress line that counts zero steps brings it) would divide by zero.
    if (steps <= 0) return 0;
    return static_cast<double>(std::max<std::int64_t>(step - 1, 0)) / static_cast<double>(steps);
}

QString elapsedLineText(long long seconds)
{
    return platformText(PlatformWord::elapsedKeepAwake)
        .arg(QString::number(seconds / 60), QString::number(seconds % 60));
}

InstallingPage::InstallingPage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    const QString title = tr("Installing");
    auto* heading = new TextBlock(title, georgiaBold(16), colorFromHex(0x3B2410));
    setAccessibleRole(heading, QAccessible::Heading);
    auto* intro = new TextBlock(platformText(PlatformWord::buildingHere), tahoma(11), fixed::black);
    describePage(this, title, {intro->text()});
    stepLine_ = new LineLimitedText(QString(), tahoma(11, true), fixed::black, stepLineMaxLines);
    progress_ = new XPProgress(0, true);
    // Tab stops on the bar to ask how far the build is: its step, percentage and time taken.
    progress_->setFocusPolicy(Qt::TabFocus);
    // Each new step is said as the bar tells it, at most once a second. Screen readers do not
    // say a bar's new name by themselves, not even with the focus on it.
    auto* announcer = new Announcer(this);
    connect(progress_, &XPProgress::changeAnnounced, announcer, [this, announcer](const QString& step) {
        if (step != spokenStep_) announcer->announce(step);
        spokenStep_ = step;
    });
    elapsed_ = new TextBlock(QString(), tahoma(11), fixed::noteGrey);
    detailsCheck_ = new XPCheck(tr("Show details"),
        {[this] { return state_.showDetails(); }, [this](bool on) { state_.setShowDetails(on); }});

    details_ = new TextBlock(QString(), monospaced(10), fixed::black);
    details_->setOwnDirection();
    detailsScroll_ = new XPScroll(withMargin(details_, detailsMargin));
    detailsScroll_->setFollowsEnd(true);
    detailsBox_ = new SunkenBox(detailsScroll_);
    detailsBox_->setFixedHeight(detailsHeight);
    detailsBox_->setVisible(false);
    detailsDue_.setSingleShot(true);
    detailsDue_.setTimerType(Qt::PreciseTimer);
    connect(&detailsDue_, &QTimer::timeout, this, [this] { refreshDetails(); });

    for (TextBlock* text : {heading, intro, static_cast<TextBlock*>(stepLine_), elapsed_, details_})
        text->setSelectable(true);

    auto* stack = new FilledPanel(xpBeige());
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(stackMargin, stackMargin, stackMargin, stackMargin);
    column->setSpacing(stackSpacing);
    column->addWidget(heading);
    column->addWidget(intro);
    column->addSpacing(stepLineExtraSpace);
    column->addWidget(stepLine_);
    column->addWidget(progress_);
    column->addWidget(elapsed_);
    column->addWidget(detailsCheck_, 0, Qt::AlignLeft);
    column->addWidget(detailsBox_);
    column->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new Banner(false));
    row->addWidget(stack, 1);

    refresh();
}

void InstallingPage::refresh()
{
    const Installer& inst = state_.installer();

    // The step line is worked out again only when what it says changed, not on every tick.
    if (!shownStep_ || shownStep_->stopping != inst.stopping() || shownStep_->step != inst.step() ||
        shownStep_->steps != inst.steps() || shownStep_->title != inst.stepTitle()) {
        shownStep_ = ShownStep {inst.stopping(), inst.step(), inst.steps(), inst.stepTitle()};
        // Once Cancel has been heard, the line says so until nothing of the build is left.
        const QString step = inst.stopping() ? tr("Stopping the build…")
                                             : stepLineText(inst.step(), inst.steps(), inst.stepTitle());
        if (step != stepLine_->fullText()) {
            stepLine_->setFullText(step);
            progress_->setLabel(step);  // the bar measures the step: a screen reader names it so
        }
    }

    const double fraction = stepFraction(inst.step(), inst.steps());
    if (fraction != progress_->fraction()) progress_->setFraction(fraction);

    const QString elapsed = elapsedLineText(state_.elapsedSeconds());
    if (elapsed != elapsed_->text()) {
        elapsed_->setText(elapsed);
        progress_->setDetail(elapsed);
    }

    refreshDetails();
}

void InstallingPage::refreshDetails()
{
    const bool show = state_.showDetails();
    if (show != detailsShown_) {
        detailsShown_ = show;
        detailsCheck_->update();
        detailsBox_->setVisible(show);
        if (!show) {
            // Closed, the box holds nothing; opened again, it starts at once at the newest line.
            shownLines_.clear();
            details_->setText(QString());
            detailsScroll_->scrollToEnd();
            detailsDue_.stop();
            sinceDetails_.invalidate();
        }
    }
    if (!show) return;

    const std::vector<std::string>& tail = state_.installer().tail();
    const auto first = tail.end() - static_cast<std::ptrdiff_t>(std::min(tail.size(), detailLines));
    // Only what shows of each line is compared, copied and laid out, however long the line.
    auto showsAs = [](const ShownLine& shown, const std::string& line) {
        return shown.size == line.size() && std::string_view(line).substr(0, detailLineBytes) == shown.start;
    };
    if (std::equal(shownLines_.begin(), shownLines_.end(), first, tail.end(), showsAs)) return;
    const qint64 pace = detailsPace.count();
    if (sinceDetails_.isValid() && sinceDetails_.elapsed() < pace) {
        if (!detailsDue_.isActive()) detailsDue_.start(static_cast<int>(pace - sinceDetails_.elapsed()));
        return;
    }
    sinceDetails_.start();
    shownLines_.clear();
    QString text;
    for (auto line = first; line != tail.end(); ++line) {
        shownLines_.push_back({line->substr(0, detailLineBytes), line->size()});
        if (line != first) text += QLatin1Char('\n');
        text += shortenedLine(terminalText(*line), detailLineBytes);
    }
    details_->setText(text);
}

}  // namespace kestrune
