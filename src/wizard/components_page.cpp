/*
 * Lays out the component choices and the readiness checks once, in the constructor, and afterwards
 * keeps them in step with the wizard's model. refresh() compares what the widgets show with
 * WizardState and its Installer, and updates the check box and the panel where they differ.
 * whyForwardUnavailable() takes its words from the panel's rows, so refresh() brings the panel up
 * to date before it describes the page.
 */
#include "wizard/components_page.h"

#include <QBoxLayout>

#include "engine/build/builder_contract.h"
#include "product/contract_figures.h"
#include "product/platform_words.h"
#include "product/readiness_panel.h"
#include "widgets/accessible_role.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/symbols.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_choices.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

// The build tools are always part of the build: a greyed, always-ticked symbol, no control; to
// assistive technology a ticked check box that cannot be changed.
QWidget* buildToolsLine()
{
    // One string is both the drawn paragraph and the accessible name, so what is read aloud cannot
    // drift from what is shown.
    const QString text =
        QObject::tr("Build tools: %1 (%2, downloaded for you)").arg(buildToolsText(), buildToolsSizeText());
    auto* line = new QWidget;
    setAccessibleFixedCheck(line, true);
    line->setAccessibleName(text);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(
        new SymbolView(Symbol::checkmarkSquareFill, 13, colorFromHex(0x8A8A8A)), 0, Qt::AlignVCenter);
    row->addWidget(paragraph(text, tahoma(), fixed::noteGrey), 1, Qt::AlignVCenter);
    return line;
}

// The etched line with 4 points of space above and below it.
QWidget* spacedEtched()
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(new Etched);
    return holder;
}

}  // namespace

ComponentsPage::ComponentsPage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    Installer& installer = state.installer();
    // Both callbacks refer to the state's Installer instead of copying its choice, so that
    // Installer must outlive the check box.
    movies_ = new XPCheck(tr("Intro movies: download ffmpeg (%1)").arg(movieToolSizeText()),
        {[&installer] { return installer.movies(); }, [&installer](bool on) { installer.setMovies(on); }});
    // services is held by reference and must outlive the panel; an installTools that is unset when
    // the panel calls back does nothing.
    checks_ = new ReadinessPanel(state.compilerToolsReady(), state.freeGB(), [&services] {
        if (services.installTools) services.installTools();
    });
    checks_->setFindings(
        state.compilerToolsReady(), state.freeGB(), QString::fromStdString(state.missingPart()));

    auto* content = new QWidget;
    auto* stack = leadingStack(content, 9);
    stack->addWidget(buildToolsLine());
    stack->addWidget(movies_, 0, Qt::AlignLeft);
    stack->addWidget(
        spacedAbove(paragraph(tr("Without it the game still works, but skips its logo and intro movies."),
                        tahoma(), fixed::noteGrey),
            0, 19));
    stack->addWidget(spacedEtched());
    stack->addWidget(checks_);
    stack->addStretch(1);

    subtitle_ = platformText(PlatformWord::componentsSubtitle);
    page_ = wizardPage(tr("Select Components"), subtitle_, content);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(page_);
}

// Readiness comes from the state but the wording from the panel's rows, so the panel must already
// hold the same findings. With both checks failing, the row names are joined: "Install is
// unavailable: A; B".
QString ComponentsPage::whyForwardUnavailable() const
{
    QStringList missing;
    if (!state_.compilerToolsReady()) missing.append(checks_->toolsRow()->accessibleName());
    if (diskLevel(state_.freeGB()) != Level::ok) missing.append(checks_->diskRow()->accessibleName());
    if (missing.isEmpty()) return {};
    return tr("Install is unavailable: %1").arg(missing.join(QStringLiteral("; ")));
}

void ComponentsPage::refresh()
{
    // The box reads the model when it paints; it needs a repaint only when the choice changed.
    const bool movies = state_.installer().movies();
    // shownMovies_ starts as true, so a model that starts at false costs one repaint on the first
    // refresh.
    if (movies != shownMovies_) {
        shownMovies_ = movies;
        movies_->update();
    }
    const QString missing = QString::fromStdString(state_.missingPart());
    // All three findings are compared with what the panel holds, so an unchanged check leaves the
    // panel alone.
    if (checks_->compilerToolsReady() != state_.compilerToolsReady() ||
        checks_->freeGB() != state_.freeGB() || checks_->missingPart() != missing)
        checks_->setFindings(state_.compilerToolsReady(), state_.freeGB(), missing);
    // Arriving on the page, a screen reader says why Install cannot be pressed yet.
    describePage(page_, tr("Select Components"), {subtitle_, whyForwardUnavailable()});
}

}  // namespace kestrune
