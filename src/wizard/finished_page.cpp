/*
 * Builds the page shown once a build has ended well, a banner beside a white panel of text, and
 * keeps it current. The constructor takes a first reading of the installer's file locations, its
 * menu outcome and the launch choice; refresh() reads them again and replaces an icon or a text
 * only where the answer differs from what shows. The launch choice lives in the wizard state, and
 * the page keeps just a copy of the value it last drew.
 */
#include "wizard/finished_page.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/base/file_checks.h"
#include "engine/installer/locations.h"
#include "product/artwork_banner.h"
#include "product/platform_words.h"
#include "product/source_link.h"
#include "widgets/accessible_role.h"
#include "widgets/filled_panel.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/xp_choices.h"
#include "wizard/engine_words.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

constexpr int stackMargin = 18;
constexpr int stackSpacing = 12;

// The built application's icon, or none when the application is not there.
QImage builtAppIcon(const PageServices& services, const std::string& appPath, bool present)
{
    // The icon service may be left unset, so it is tested before the call. Either way out gives a
    // null image.
    if (!present || !services.applicationFolderIcon) return {};
    return services.applicationFolderIcon(appPath, Banner::iconEdge);
}

}  // namespace

QString movieLineText(bool movieToolPresent)
{
    // Going through FinishedPage::tr keeps the sentence in the page's translation context, though
    // this is a free function.
    return movieToolPresent ? FinishedPage::tr("The intro movies are enabled (ffmpeg was downloaded).")
                            : platformText(PlatformWord::moviesNeedTool);
}

FinishedPage::FinishedPage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent),
      appPresent_(exists(state.installer().locations().appPath)),
      shownLaunch_(state.launch())
{
    // Made in the body, after appPresent_ is set, so that the icon and the flag refresh() compares
    // with come from one test.
    banner_ = new Banner(true, builtAppIcon(services_, state.installer().locations().appPath, appPresent_));

    movieLine_ = new TextBlock(movieLineText(isExecutableFile(state.installer().locations().movieTool)),
        tahoma(11), fixed::noteGrey);
    // The box gets a reader and a writer instead of a value, so there is no second copy of the
    // choice to keep in step.
    launchCheck_ = new XPCheck(tr("Launch Kestrune Native"),
        {[this] { return state_.launch(); }, [this](bool on) { state_.setLaunch(on); }});

    auto* panel = new FilledPanel(fixed::white);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(stackMargin, stackMargin, stackMargin, stackMargin);
    column->setSpacing(stackSpacing);
    const QString title = tr("Completing the Kestrune Native Setup Wizard");
    const QString where =
        tr("Kestrune Native is now in the Applications folder in your home folder (~/Applications).");
    const QString close = tr("Click Finish to close the wizard.");
    auto* heading = new TextBlock(title, tahoma(14, true), fixed::black);
    setAccessibleRole(heading, QAccessible::Heading);
    column->addWidget(heading);
    column->addWidget(new TextBlock(where, tahoma(11), fixed::black));
    column->addWidget(movieLine_);
    menuLine_ = new TextBlock(QString(), tahoma(11), fixed::noteGrey);
    column->addWidget(menuLine_);
    // Called only once the line is in the column and so has the panel as its parent: a widget
    // shown without a parent would open as a window of its own.
    showMenuNote();
    column->addStretch(1);
    column->addWidget(launchCheck_, 0, Qt::AlignLeft);
    column->addWidget(new TextBlock(close, tahoma(11), fixed::black));
    describePage(this, title, {where, movieLine_->text(), close});
    column->addWidget(openedThrough(new GitHubLink, services), 0, Qt::AlignLeft);

    // Kept as a member because refresh() swaps the banner inside this layout.
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(banner_);
    row_->addWidget(panel, 1);
}

void FinishedPage::showMenuNote()
{
    const QString note = menuNoteText(state_.installer().menuOutcome());
    if (note != menuLine_->text()) menuLine_->setText(note);
    // An empty note hides the line, so it leaves no gap in the column.
    menuLine_->setVisible(!note.isEmpty());
}

void FinishedPage::refresh()
{
    // The icon is asked for again only when the application comes or goes.
    const Locations& locations = state_.installer().locations();
    if (const bool present = exists(locations.appPath); present != appPresent_) {
        appPresent_ = present;
        auto* fresh = new Banner(true, builtAppIcon(services_, locations.appPath, present));
        // replaceWidget() hands back the layout item of the old banner, which is the caller's to
        // delete. The old widget stays a child of the page, so it is deleted too, and banner_
        // moves on last because both steps need the old pointer.
        delete row_->replaceWidget(banner_, fresh);
        delete banner_;
        banner_ = fresh;
    }

    // The movie tool may come or go while the page shows; the test is one stat.
    const QString movies = movieLineText(isExecutableFile(locations.movieTool));
    if (movies != movieLine_->text()) movieLine_->setText(movies);

    showMenuNote();

    if (state_.launch() != shownLaunch_) {
        shownLaunch_ = state_.launch();
        launchCheck_->update();
    }
}

}  // namespace kestrune
