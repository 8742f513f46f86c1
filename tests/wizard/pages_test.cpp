// The four pages before the build: what each shows for the state it is given, and what its
// controls change.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>

#include "engine/installer/locations.h"
#include "home_locations.h"
#include "product/readiness_panel.h"
#include "recording_services.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "wizard/components_page.h"
#include "wizard/license_page.h"
#include "wizard/select_page.h"
#include "wizard/welcome_page.h"
#include "wizard_builders.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

namespace fs = std::filesystem;

// Settles first so the view has caught up with the state before it is asked for its page. The cast
// gives null when another kind of page is showing, so a null result means the wizard is not where
// the test expects it. Ask again after moving between pages rather than keep the old pointer.
template <class PageType> PageType* shown(WizardFixture& wizard)
{
    wizard.settle();
    return qobject_cast<PageType*>(wizard.view->shownPage());
}

// An empty name leaves the default environment alone. Any other name replaces the whole map with
// the single KSTI_PAGE entry, so add further variables after this call.
WizardOptions onPage(const std::string& page)
{
    WizardOptions options;
    if (!page.empty()) options.environment = {{"KSTI_PAGE", page}};
    return options;
}

// Three wizards are built in turn against the same home: an ordinary one with the application
// folder present, a preview with it still present, and an ordinary one after it is gone. Only the
// first may offer Play.
TEST(WelcomePage, OffersToPlayAnInstalledApplication)
{
    fs::create_directories(test::homeLocations().appPath);
    // The options hold a plain pointer to this opener, so it is declared outside the block and
    // outlives the wizard that uses it.
    RecordingDesktopOpener desktopOpener;
    WizardOptions options;
    options.services.desktopOpener = &desktopOpener;
    {
        WizardFixture wizard(options);
        auto* welcome = shown<WelcomePage>(wizard);
        ASSERT_NE(welcome, nullptr);
        EXPECT_FALSE(welcome->installedLine()->isHidden());
        EXPECT_FALSE(welcome->playButton()->isHidden());
        QTest::mouseClick(welcome->playButton(), Qt::LeftButton);
        // Comparing the whole list checks the count as well as the path: one click must open the
        // application exactly once.
        EXPECT_EQ(desktopOpener.opened, std::vector<std::string> {test::homeLocations().appPath});
        EXPECT_EQ(wizard.state().page(), Page::welcome) << "the wizard stays open where it was";
        EXPECT_EQ(wizard.machine.terminations, 0);
    }
    {
        // A preview never offers it, whatever is installed.
        WizardFixture preview(onPage("welcome"));
        auto* welcome = shown<WelcomePage>(preview);
        EXPECT_TRUE(welcome->installedLine()->isHidden());
        EXPECT_TRUE(welcome->playButton()->isHidden());
    }
    // This has to come before the last wizard is built, which must find no application.
    fs::remove_all(test::homeLocations().home + "/Applications");
    WizardFixture fresh;
    EXPECT_TRUE(shown<WelcomePage>(fresh)->playButton()->isHidden());
}

// The project's link opens through the desktop services the program hands in, where a test
// (or another desktop) can take it, on both pages that show it.
TEST(ProjectLink, OpensThroughThePagesServices)
{
    for (const char* page : {"welcome", "done"}) {
        SCOPED_TRACE(page);
        // The handler below captures this list by reference, so it is declared before the wizard.
        // It is new for each page, which lets the final comparison expect exactly one entry.
        std::vector<std::string> opened;
        WizardOptions options = onPage(page);
        options.pageServices.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
        WizardFixture wizard(options);
        wizard.settle();
        auto* link = wizard.view->shownPage()->findChild<XPLink*>();
        ASSERT_NE(link, nullptr);
        // Without this check a link with an invalid address could still match, since both sides of
        // the last comparison come from the link itself.
        ASSERT_TRUE(link->url().isValid());
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(opened, std::vector<std::string> {link->url().toString().toStdString()});
    }
}

TEST(LicensePage, ShowsExactlyOneChoice)
{
    WizardFixture wizard;
    // One step from the welcome page leads to the notice. The test walks here instead of using a
    // preview, so the choice starts as a user first meets it.
    wizard.state().next();
    auto* license = shown<LicensePage>(wizard);
    ASSERT_NE(license, nullptr);
    EXPECT_FALSE(license->acceptRadio()->on());
    EXPECT_TRUE(license->declineRadio()->on()) << "not accepted when the page first shows";
    // Decline is on at the start, so in this order each click lands on the radio that is off and
    // has to change something: to accepted, back to declined, and to accepted again.
    for (XPRadio* radio : {license->acceptRadio(), license->declineRadio(), license->acceptRadio()}) {
        QTest::mouseClick(radio, Qt::LeftButton);
        wizard.settle();
        EXPECT_TRUE(radio->on());
        // Two booleans that differ mean exactly one radio is on; both on or both off would fail
        // here.
        EXPECT_NE(license->acceptRadio()->on(), license->declineRadio()->on());
        EXPECT_EQ(wizard.state().accepted(), license->acceptRadio()->on());
    }
    EXPECT_TRUE(licenseNotice().startsWith("For educational and research purposes only.\n\nThis setup"));
    // Three blank-line breaks separate four paragraphs.
    EXPECT_EQ(licenseNotice().count("\n\n"), 3);
}

TEST(SelectPage, OffersTheGameAlreadyHereOnlyWhenThereIsOne)
{
    {
        // This wizard lives in its own block, so it is gone before a game is put on the machine
        // for the second one.
        WizardFixture wizard(onPage("select"));
        auto* select = shown<SelectPage>(wizard);
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(select->existingRadio()->isHidden());
        EXPECT_TRUE(select->chosenRadio()->isHidden());
    }
    // Declared before the wizard, so the game is there when the wizard is built and stays until
    // after it is destroyed.
    GameOnThisMachine game;
    WizardFixture wizard(onPage("select"));
    auto* select = shown<SelectPage>(wizard);
    EXPECT_FALSE(select->existingRadio()->isHidden());
    // The click changes the state, and the radios are read only after settling, so both are
    // checked against the choice the state now holds.
    QTest::mouseClick(select->existingRadio(), Qt::LeftButton);
    wizard.settle();
    EXPECT_TRUE(wizard.state().useExisting());
    EXPECT_TRUE(select->existingRadio()->on());
    EXPECT_FALSE(select->chosenRadio()->on());
    QTest::mouseClick(select->chosenRadio(), Qt::LeftButton);
    wizard.settle();
    EXPECT_FALSE(wizard.state().useExisting());
}

TEST(SelectPage, ShowsThePathOnOneLineElidedInTheMiddle)
{
    WizardOptions options = onPage("select");
    int chooserRuns = 0;
    // The chooser captures this by reference. Changing it between clicks lets one wizard meet a
    // short path, a very long one and a cancelled chooser in turn.
    std::optional<std::string> answer = "/home/you/Downloads/setup_kestrune_ashen_vow_1.3_(64bit).exe";
    options.pageServices.chooseSource = [&](QWidget*) {
        ++chooserRuns;
        return answer;
    };
    WizardFixture wizard(options);
    // What fits on the line depends on its width, so the window is really shown and laid out
    // before the shown text is read.
    wizard.view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.view.get()));
    auto* select = shown<SelectPage>(wizard);
    EXPECT_EQ(select->pathLine()->text(), "No file chosen");
    EXPECT_EQ(select->pathLine()->colour(), QColor(0x80, 0x80, 0x80));

    QTest::mouseClick(select->browseButton(), Qt::LeftButton);
    wizard.settle();
    EXPECT_EQ(chooserRuns, 1);
    EXPECT_EQ(wizard.state().path(), *answer);
    EXPECT_EQ(select->pathLine()->shownText().toStdString(), *answer) << "a short path shows whole";
    EXPECT_EQ(select->pathLine()->colour(), QColor(Qt::black));

    // The path has 328 characters: 10 before the run of x, 300 in it and 18 after. That is too
    // long for the line, so its start and its end must both remain, with the ellipsis character
    // U+2026 between them.
    const std::string deep = "/home/you/" + std::string(300, 'x') + "/the end/setup.exe";
    answer = deep;
    QTest::mouseClick(select->browseButton(), Qt::LeftButton);
    wizard.settle();
    const QString line = select->pathLine()->shownText();
    EXPECT_TRUE(line.startsWith("/home/you/x")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("setup.exe")) << line.toStdString();
    EXPECT_TRUE(line.contains(QChar(0x2026)));

    // Cancelling the chooser changes nothing.
    answer = std::nullopt;
    QTest::mouseClick(select->browseButton(), Qt::LeftButton);
    wizard.settle();
    // The state still holds the full path, which also shows that the shortened text is for display
    // only and never replaces the chosen path.
    EXPECT_EQ(wizard.state().path(), deep);
}

TEST(ComponentsPage, TheMoviesChoiceLivesInTheModel)
{
    WizardFixture wizard(onPage("components"));
    auto* components = shown<ComponentsPage>(wizard);
    ASSERT_NE(components, nullptr);
    EXPECT_TRUE(components->moviesCheck()->on());
    QTest::mouseClick(components->moviesCheck(), Qt::LeftButton);
    // Read without settling: the click itself must have written the choice to the installer.
    EXPECT_FALSE(wizard.installer().movies());

    wizard.state().back();
    // A source is set before Next so that the walk can come forward to this page again.
    wizard.state().setUseExisting(true);
    wizard.state().next();
    // The pointer is fetched anew because the wizard has shown another page in between. The tick
    // must then come from the installer's value, not from what the earlier widget remembered.
    components = shown<ComponentsPage>(wizard);
    EXPECT_FALSE(components->moviesCheck()->on()) << "unticked survives leaving the page";
}

TEST(ComponentsPage, TheChecksPanelFollowsTheMachine)
{
    WizardFixture wizard(onPage("components"));
    auto* components = shown<ComponentsPage>(wizard);
    EXPECT_TRUE(components->readinessPanel()->compilerToolsReady());
    EXPECT_EQ(components->readinessPanel()->installButton()->isHidden(), true);
    // Changing the machine's values does not by itself tell the wizard. The timer tick makes it
    // look again, and settling lets the panel take up the result.
    wizard.machine.toolsReady = false;
    wizard.machine.freeGB = 2.5;
    wizard.state().timerTick();
    wizard.settle();
    EXPECT_FALSE(components->readinessPanel()->compilerToolsReady());
    // 2.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(components->readinessPanel()->freeGB(), 2.5);
}

}  // namespace
}  // namespace kestrune::test
