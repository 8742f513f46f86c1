// The window's keys as classic wizards have them: Return presses the focused button or else the
// enabled default one, Escape what Cancel does, except stopping a build; and what a screen reader
// is told each page is for.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>

#include "support/test_bundle.h"
#include "widgets/xp_button.h"
#include "wizard/page_list.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_state.h"

namespace kestrune {
namespace {

// Delivers the event to the given widget at once, whether or not it has the focus or is on screen.
// sendEvent does not take ownership, so the event can live on the stack. Only the press is sent,
// without a release.
void press(QWidget* target, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

test::WizardOptions onPage(const char* page)
{
    test::WizardOptions options;
    options.environment = {{"KSTI_PAGE", page}};
    return options;
}

// Matches the whole title exactly, including marks such as the one in "< Back", and gives null
// when no button in the row has it.
XPButton* rowButton(test::WizardFixture& wizard, const QString& title)
{
    for (QWidget* button : wizard.view->rowButtons())
        if (static_cast<XPButton*>(button)->title() == title) return static_cast<XPButton*>(button);
    return nullptr;
}

TEST(WindowKeys, ReturnPressesTheEnabledDefaultButtonAndNothingWhenItIsDisabled)
{
    test::WizardFixture wizard;
    wizard.settle();
    // Nothing in the row has been given the focus, so the key goes to the window and must reach
    // the default button. That leads from the welcome page to the license.
    press(wizard.view.get(), Qt::Key_Return);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::license);

    // "Next >" waits for the notice to be accepted: Return does nothing.
    press(wizard.view.get(), Qt::Key_Enter);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::license);

    // A focused button other than the default is pressed by Return itself.
    XPButton* back = rowButton(wizard, "< Back");
    ASSERT_NE(back, nullptr);
    // Sent to the button itself, as a focused button would receive it. Next is still disabled
    // here, so arriving at the welcome page can only come from Back.
    QTest::keyClick(back, Qt::Key_Return);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::welcome);
    // The keys pressed so far must not have reached Cancel either.
    EXPECT_EQ(wizard.machine.terminations, 0);
}

TEST(WindowKeys, EscapeCancelsOnEveryPageButTheInstallingOne)
{
    struct Case {
        const char* page;
        int terminations;
    };
    // The phase decides as well as the page: "install", "done" and "failed" all open the
    // installing page, yet only the failed build lets Escape end the program. The running build
    // and the finished one both expect no termination.
    for (const Case& c : {Case {"welcome", 1}, Case {"select", 1}, Case {"components", 1}, Case {"failed", 1},
             Case {"install", 0}, Case {"done", 0}}) {
        test::WizardFixture wizard(onPage(c.page));
        wizard.settle();
        // Taken before the key so that the comparison holds for each case: the install preview
        // must still be running afterwards, and the failed one still failed.
        const Phase::Kind before = wizard.installer().phase().kind();
        press(wizard.view.get(), Qt::Key_Escape);
        wizard.settle();
        EXPECT_EQ(wizard.machine.terminations, c.terminations) << c.page;
        EXPECT_EQ(wizard.installer().phase().kind(), before) << c.page << ": a stray Escape stops no build";
    }
}

TEST(WindowKeys, EachPageIsARegionNamedByItsHeadingAndDescribedByWhatItIsFor)
{
    struct Case {
        const char* page;
        const char* name;
        const char* describedBy;
    };
    // The name must match exactly, while the description need only contain the given words, so a
    // page may say more there.
    for (const Case& c :
        {Case {"welcome", "Welcome to the Kestrune Native Setup Wizard", "Click Next to continue."},
            Case {"license", "License Agreement", "Please read the following notice before continuing."},
            Case {"select", "Select Game Source", "Where is your copy of Kestrune?"},
            Case {"components", "Select Components", ""}, Case {"install", "Installing", "Please wait"},
            Case {"done", "Completing the Kestrune Native Setup Wizard", "Click Finish to close the wizard."},
            Case {"failed", "Setup failed", "The build stopped before it was finished."}}) {
        test::WizardFixture wizard(onPage(c.page));
        wizard.settle();
        QAccessibleInterface* region = nullptr;
        QList<QWidget*> widgets = wizard.view->shownPage()->findChildren<QWidget*>();
        // findChildren leaves out the widget it is called on, and the page itself may be the
        // region.
        widgets.append(wizard.view->shownPage());
        for (QWidget* widget : widgets) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            // The role alone is not enough, since a page may hold other panes; the heading picks
            // out the one meant.
            if (face && face->role() == QAccessible::Pane && face->text(QAccessible::Name) == c.name)
                region = face;
        }
        ASSERT_NE(region, nullptr) << c.page;
        EXPECT_TRUE(region->text(QAccessible::Description).contains(c.describedBy)) << c.page;
    }
}

TEST(WindowKeys, InstallSaysWhyItIsUnavailable)
{
    // The wizard is given the path of this bundle's resources, so the bundle is declared first and
    // outlives it.
    test::TestBundle bundle("exit 0\n");
    test::WizardOptions options = onPage("components");
    options.resources = bundle.resources().string();
    test::WizardFixture wizard(options);
    // Both conditions fail together, so the description has to name both reasons and not stop at
    // the first.
    wizard.machine.toolsReady = false;
    wizard.machine.freeGB = 0;
    // The new values count only once the state looks at the machine again, here and after the
    // second change below.
    wizard.state().recheckMachine();
    wizard.settle();
    XPButton* install = rowButton(wizard, "Install");
    ASSERT_NE(install, nullptr);
    EXPECT_FALSE(install->isEnabled());
    const QString why = install->accessibleDescription();
    EXPECT_TRUE(why.contains("are missing")) << why.toStdString();
    EXPECT_TRUE(why.contains("Free disk space: 0 GB, about 4 GB are needed: not enough"))
        << why.toStdString();

    // Now both conditions are met, with 10 GB against the 4 or so needed. The same button pointer
    // is used again, so the row must update its button in place. The old reason has to go as well,
    // or a screen reader would still read it on an enabled button.
    wizard.machine.toolsReady = true;
    wizard.machine.freeGB = 10;
    wizard.state().recheckMachine();
    wizard.settle();
    EXPECT_TRUE(install->isEnabled());
    EXPECT_TRUE(install->accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace kestrune
