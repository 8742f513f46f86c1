// The second visit, offscreen: the welcome page offers Remove… only while the game is installed,
// the removal page lists what goes with its sizes, and the keys and buttons take it away.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/base/environment.h"
#include "engine/installer/locations.h"
#include "home_locations.h"
#include "platform/freedesktop_menu.h"
#include "product/desktop_words.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "wizard/remove_page.h"
#include "wizard/welcome_page.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders, since opening a file for writing does not. Binary mode keeps
// line ends as given, so the file's size is exactly the length of the text.
void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Takes what it is given into a folder of its own, as a trash would.
struct FolderTrash final : Trash {
    // Must be on the same file system as what is moved here, because a rename cannot cross from
    // one to another. The tests keep both under the test home.
    fs::path folder;
    std::shared_future<void> gate;  // when set, each move waits for it
    // Keeps the last part of the path as the name in the trash. The error code form of rename does
    // not throw, so a failed move comes back as false. The wait blocks the calling thread; the
    // closing test goes on settling the wizard meanwhile, so the removal must call this away from
    // the thread that runs the window.
    bool moveToTrash(const std::string& path) override
    {
        if (gate.valid()) gate.wait();
        fs::create_directories(folder);
        std::error_code error;
        fs::rename(path, folder / fs::path(path).filename(), error);
        return !error;
    }
};

// Gives each test an installed game, its working files and its menu entry, with the wizard already
// open on the welcome page.
class RemovePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataHome = fs::path(test::homeLocations().home) / "data";
        trash.folder = fs::path(test::homeLocations().home) / "trash";
        // All files are written before the wizard is built, so it finds the game installed from
        // the start.
        write(fs::path(test::homeLocations().appPath) / "AppRun", "#!/bin/sh\n");
        // A known size gives the listing a lower bound: with the 10 bytes of AppRun the game holds
        // 300010 bytes, and the test asks for at least 300000.
        write(fs::path(test::homeLocations().appPath) / "game.bin", std::string(300000, 'g'));
        write(fs::path(test::homeLocations().supportDir) / "tools/ffmpeg", std::string(200000, 'f'));
        write(dataHome / "applications" / (std::string(gameEntryId) + ".desktop"),
            gameDesktopEntry(test::homeLocations().appPath, false));
        Environment environment = processEnvironment();
        // KSTI_PAGE would turn the wizard into a preview, where there is no removal to test.
        environment.erase("KSTI_PAGE");
        // Points the applications menu at the test's own data folder, where the entry was written
        // above, instead of the user's real one.
        environment["XDG_DATA_HOME"] = dataHome.string();
        WizardOptions options;
        options.environment = environment;
        options.trash = &trash;
        options.services.applicationsMenu = &menu;
        wizard = std::make_unique<WizardFixture>(options);
        // isVisible is true only when the window itself is shown, and the tests rely on it for
        // buttons and lines.
        wizard->view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard->view.get()));
        wizard->settle();
    }
    void TearDown() override
    {
        // The wizard goes first because it uses the trash and the menu and may still look at the
        // folders. Clearing the trash folder matters too: renaming a folder onto one of the same
        // name that has contents fails.
        wizard.reset();
        for (const fs::path& made : {fs::path(test::homeLocations().appPath),
                 fs::path(test::homeLocations().supportDir), dataHome, trash.folder})
            fs::remove_all(made);
    }

    // Null while another page is shown, which lets the wait in toRemovePage use it as a condition.
    RemovePage* shownRemovePage() { return dynamic_cast<RemovePage*>(wizard->view->shownPage()); }
    // Returns only once the items have been listed, so callers can read their sizes at once. It
    // returns void because the ASSERT macros leave the function with a plain return.
    void toRemovePage()
    {
        auto* welcome = dynamic_cast<WelcomePage*>(wizard->view->shownPage());
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(welcome->removeButton()->isVisible());
        QTest::mouseClick(welcome->removeButton(), Qt::LeftButton);
        // The page is tested first, so the removal is looked at only when its page is up.
        ASSERT_TRUE(wizard->waitFor([&] {
            return shownRemovePage() && wizard->state().removal()->stage() == GameRemoval::Stage::listed;
        }));
        wizard->settle();
    }
    // The key goes to the window, not to a button, so Return has to find the default button, here
    // Remove. The moves run on after the key press, hence the wait for the finished stage.
    void pressReturnUntilFinished()
    {
        QTest::keyClick(wizard->view.get(), Qt::Key_Return);
        ASSERT_TRUE(wizard->waitFor(
            [&] { return wizard->state().removal()->stage() == GameRemoval::Stage::finished; }));
        wizard->settle();
    }

    // Members are destroyed in reverse order. The wizard is last because it holds pointers to the
    // trash and the menu, which must outlive it.
    fs::path dataHome;
    FolderTrash trash;
    FreedesktopMenu menu {gameEntryWords};
    std::unique_ptr<WizardFixture> wizard;
};

TEST_F(RemovePageTest, ListsWhatGoesWithItsSizesAndRemovesItAllOnReturn)
{
    toRemovePage();
    RemovePage* page = shownRemovePage();
    EXPECT_TRUE(page->gameLine()->isVisible());
    EXPECT_EQ(page->gameLine()->text(),
        "The built game, Kestrune Native: " + sizeInWords(wizard->state().removal()->items()[0].bytes()));
    EXPECT_GE(wizard->state().removal()->items()[0].bytes(), 300000u);
    EXPECT_TRUE(page->entryLine()->isVisible());
    EXPECT_TRUE(page->workingFilesCheck()->on());
    EXPECT_TRUE(page->workingFilesNote()->text().contains(QStringLiteral("downloads the tools again")));
    QStringList titles;
    // The row is handed out as plain widgets; the cast relies on each of them being an XPButton.
    for (QWidget* button : wizard->view->rowButtons()) titles.append(static_cast<XPButton*>(button)->title());
    EXPECT_EQ(titles, (QStringList {"< Back", "Remove", "Cancel"}));

    pressReturnUntilFinished();
    EXPECT_FALSE(fs::exists(test::homeLocations().appPath));
    EXPECT_FALSE(fs::exists(fs::path(test::homeLocations().supportDir) / "tools"));
    // Finding the game's file inside the trash shows that the folder was moved whole and not
    // deleted.
    EXPECT_TRUE(fs::exists(trash.folder / "Kestrune Native.app/game.bin"));
    EXPECT_TRUE(page->report()->text().startsWith(QStringLiteral("Moved to the trash: ")));

    // Back on the welcome page, the game is no longer called installed.
    QTest::mouseClick(wizard->view->rowButtons().front(), Qt::LeftButton);
    // Leaving the removal page is waited for, not assumed to be finished when the click returns.
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->state().page() == Page::welcome; }));
    wizard->settle();
    auto* welcome = dynamic_cast<WelcomePage*>(wizard->view->shownPage());
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->installedLine()->isVisible());
    EXPECT_FALSE(welcome->removeButton()->isVisible());
}

TEST_F(RemovePageTest, UntickedWorkingFilesStayAndEscapeQuits)
{
    toRemovePage();
    // The box starts ticked, so one click unticks it, and the removal must know at once, before
    // anything settles.
    QTest::mouseClick(shownRemovePage()->workingFilesCheck(), Qt::LeftButton);
    EXPECT_FALSE(wizard->state().removal()->withWorkingFiles());
    pressReturnUntilFinished();
    EXPECT_FALSE(fs::exists(test::homeLocations().appPath));
    EXPECT_TRUE(fs::exists(fs::path(test::homeLocations().supportDir) / "tools/ffmpeg"));
    // The removal is finished by now, so Escape ends the program straight away; compare the
    // closing test below, where quitting has to wait.
    QTest::keyClick(wizard->view.get(), Qt::Key_Escape);
    EXPECT_EQ(wizard->machine.terminations, 1);
}

// The result appears away from the focus: a screen reader hears it as a notification that shows.
TEST_F(RemovePageTest, WhatCameOfRemoveIsSaidAsANotification)
{
    toRemovePage();
    RemovePage* page = shownRemovePage();
    // Collects the accessible names of the page's notifications that are not hidden. They are
    // joined into one string, so a second notification would also break the comparison with the
    // report.
    const auto notified = [page] {
        QStringList names;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (face && face->role() == QAccessible::Notification && !widget->isHidden())
                names.append(face->text(QAccessible::Name));
        }
        return names.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(notified(), "") << "nothing is said before Remove";
    pressReturnUntilFinished();
    EXPECT_TRUE(page->report()->text().startsWith(QStringLiteral("Moved to the trash: ")));
    EXPECT_EQ(notified(), page->report()->text().toStdString());
}

// Closing the window while the removal moves things waits for it: nothing is left half-done.
TEST_F(RemovePageTest, ClosingDuringTheRemovalEndsTheProgramOnceItIsDone)
{
    toRemovePage();
    // The gate is set before Return is pressed, so the first move is sure to stop at it and the
    // removing stage lasts long enough to be seen. If an assertion leaves the test early,
    // destroying the promise also ends the wait, so the removal is not stuck during TearDown.
    std::promise<void> release;
    trash.gate = release.get_future().share();
    QTest::keyClick(wizard->view.get(), Qt::Key_Return);
    ASSERT_TRUE(
        wizard->waitFor([&] { return wizard->state().removal()->stage() == GameRemoval::Stage::removing; }));
    wizard->state().close();
    wizard->settle();
    // The move is still held at the gate, so a termination here would mean the program quit in the
    // middle of the removal.
    EXPECT_EQ(wizard->machine.terminations, 0);
    release.set_value();
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->machine.terminations == 1; }));
    // The stage is checked after the termination arrives, which shows that the removal was
    // complete by the time the program ended.
    EXPECT_EQ(wizard->state().removal()->stage(), GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(test::homeLocations().appPath));
}

// A preview of the page shows it, and removes nothing.
TEST(RemovePagePreview, RemovesNothing)
{
    fs::create_directories(test::homeLocations().appPath);
    FolderTrash trash;
    trash.folder = fs::path(test::homeLocations().home) / "trash";
    WizardOptions options;
    options.environment = {{"KSTI_PAGE", "remove"}};
    options.trash = &trash;
    WizardFixture wizard(options);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::remove);
    EXPECT_EQ(wizard.state().removal(), nullptr);
    EXPECT_FALSE(wizard.state().canNext());
    // Sends the action straight to the state, past the button row, so the state itself must refuse
    // it and not just a disabled button.
    wizard.state().press(ButtonAction::removeGame);
    EXPECT_TRUE(fs::exists(test::homeLocations().appPath));
    fs::remove_all(test::homeLocations().appPath);
}

}  // namespace
}  // namespace kestrune::test
