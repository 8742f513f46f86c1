/*
 * Builds the wizard's first page, a banner beside a white text panel, with extra rows for a
 * machine where the game is already installed. The texts are fixed when the page is made;
 * refresh() only shows or hides the extra rows by what the installer reports. The buttons act on
 * the state and its installer, and the page changes at a later refresh.
 */
#include "wizard/welcome_page.h"

#include <QBoxLayout>

#include "engine/build/builder_contract.h"
#include "product/artwork_banner.h"
#include "product/contract_figures.h"
#include "product/platform_words.h"
#include "product/source_link.h"
#include "widgets/accessible_role.h"
#include "widgets/filled_panel.h"
#include "widgets/fonts.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

WelcomePage::WelcomePage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    auto* text = new FilledPanel(Qt::white);
    auto* stack = leadingStack(text, 12);
    // leadingStack sets every margin to 0, so the panel's own margin has to be set after it.
    stack->setContentsMargins(18, 18, 18, 18);
    const QString title = tr("Welcome to the Kestrune Native Setup Wizard");
    const QString intro = platformText(PlatformWord::welcomeIntro);
    const QString needs = tr("It needs %1 of free space and an internet connection, and takes %2.")
                              .arg(neededSpaceText(), buildDurationText());
    const QString next = tr("Click Next to continue.");
    auto* heading = paragraph(title, tahoma(14, true));
    setAccessibleRole(heading, QAccessible::Heading);
    stack->addWidget(heading);
    stack->addWidget(paragraph(intro, tahoma()));
    stack->addWidget(paragraph(needs, tahoma()));
    // The member is the holder, not the text inside it, so hiding it takes away the extra space
    // above as well. The same goes for rebuildLine_.
    installedLine_ =
        spacedAbove(paragraph(platformText(PlatformWord::alreadyInstalled), tahoma(11, true)), 4);
    stack->addWidget(installedLine_);
    // Opens the built application; the wizard stays open.
    playButton_ = new XPButton(tr("Play Kestrune Native"), false, [&state] { state.installer().playGame(); });
    removeButton_ = new XPButton(tr("Remove…"), false, [&state] { state.openRemoval(); });
    // The two buttons share one row, shown and hidden with the installed line: without the game
    // the page is as it always was.
    installedButtons_ = new QWidget;
    auto* buttons = new QHBoxLayout(installedButtons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addWidget(playButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch(1);
    stack->addWidget(installedButtons_);
    rebuildLine_ =
        spacedAbove(paragraph(tr("Next builds the game again and replaces the one installed."), tahoma()), 4);
    stack->addWidget(rebuildLine_);
    stack->addStretch(1);
    stack->addWidget(paragraph(next, tahoma()));
    // Set once, so it holds only sentences that are true with or without an installed game; the
    // rows that come and go are left out.
    describePage(this, title, {intro, needs, next});
    // The link's clicks go through the services when these can open addresses; otherwise it keeps
    // its own way of opening them.
    stack->addWidget(openedThrough(new GitHubLink, services), 0, Qt::AlignLeft);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new Banner(false));
    row->addWidget(text, 1);

    // Sets the first visibility of the extra rows, which are all made by now.
    refresh();
}

void WelcomePage::refresh()
{
    const bool installed = state_.installer().appInstalled();
    showIf(installedLine_, installed);
    showIf(rebuildLine_, installed);
    showIf(installedButtons_, installed);
    // Hiding the row already takes the buttons off the screen, but isHidden() tells only a
    // widget's own setting. Setting each button as well makes it give the right answer when asked
    // by itself.
    showIf(playButton_, installed);
    showIf(removeButton_, installed);
}

}  // namespace kestrune
