// The built game in the applications menu, through the Installer: a real demo build (the shipped
// demo builder, no waits) with its own XDG_DATA_HOME, then failed builds and builds without AppRun.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/release.h"
#include "engine/installer/installer.h"
#include "engine/installer/locations.h"
#include "file_text.h"
#include "home_locations.h"
#include "platform/freedesktop_menu.h"
#include "product/desktop_words.h"
#include "temp_folder.h"
#include "test_bundle.h"
#include "test_main_queue.h"

using namespace kestrune;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using test::fileText;

// Each test gets its own data home inside temp_, while the home folder from homeLocations() is
// shared by the tests of the process. Whether a menu entry was written can thus be told by looking
// into dataHome() alone.
class GameInMenu : public ::testing::Test {
protected:
    // The shared home has to be emptied after each test, or an application left by one build would
    // be found by the next test. The error code keeps a folder that was never made from throwing
    // in a destructor.
    ~GameInMenu() override
    {
        std::error_code ignored;
        fs::remove_all(test::homeLocations().home + "/Library", ignored);
        fs::remove_all(test::homeLocations().home + "/Applications", ignored);
    }

    Installer::Options options(const std::string& resources, Environment extra = {})
    {
        Installer::Options options;
        options.environment = Environment {{"HOME", test::homeLocations().home},
            {"XDG_DATA_HOME", dataHome().string()}, {"KSTN_DEMO_STEP_SECONDS", "0"}};
        // Applied after the defaults, so a test can override them as well as add variables.
        for (auto& [name, value] : extra) (*options.environment)[name] = value;
        options.resources = resources;
        return options;
    }

    // May be called repeatedly: create_directories accepts an existing folder, and the file is
    // simply written again.
    fs::path gameFolder()
    {
        const fs::path game = temp_.path() / "my game";
        fs::create_directories(game);
        std::ofstream(game / "lithtech.exe") << "MZ";
        return game;
    }

    // Builds to its end and lets the queue run what the end posted.
    void build(Installer& installer)
    {
        installer.start(gameFolder().string());
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // the phase again after build().
        ASSERT_TRUE(queue_.runUntil([&] { return !installer.phase().isRunning(); }, 60s));
        queue_.drain();
    }

    // The services are positional, with the menu in the fourth place. The installer gets a pointer
    // to the fixture's menu_, which outlives the installers because those are locals of the test
    // bodies.
    SystemServices services() { return {nullptr, nullptr, nullptr, &menu_}; }
    fs::path dataHome() const { return temp_.path() / "data home"; }
    fs::path entry() const { return dataHome() / "applications" / (std::string(gameEntryId) + ".desktop"); }

    test::TempFolder temp_;
    test::TestMainQueue queue_;
    FreedesktopMenu menu_ {gameEntryWords};
};

}  // namespace

TEST_F(GameInMenu, ADemoBuildPutsTheGameInTheMenuWithItsIcon)
{
    Installer installer(queue_, services(), test::homeLocations(), options(KESTRUNE_SOURCE_RESOURCES));
    build(installer);
    ASSERT_EQ(installer.phase(), Phase::done());

    // The whole text is compared with gameDesktopEntry's own result. The Exec line is then spelled
    // out by hand, since a wrong path made by that function would appear on both sides of the
    // first comparison.
    const std::string text = fileText(entry());
    EXPECT_EQ(text, gameDesktopEntry(test::homeLocations().appPath, true));
    EXPECT_NE(
        text.find("Exec=\"" + test::homeLocations().home + "/Applications/Kestrune Native.app/AppRun\"\n"),
        std::string::npos)
        << text;
    // The icon in the menu's folder must be byte for byte the .DirIcon of the built application.
    EXPECT_EQ(fileText(dataHome() / "icons/hicolor/256x256/apps" / (std::string(gameEntryId) + ".png")),
        fileText(test::homeLocations().appPath + "/.DirIcon"));
    EXPECT_EQ(installer.menuNote(), "");

    // The log says first which installer ran the build.
    std::ifstream log(test::homeLocations().logFile);
    std::string firstLine;
    std::getline(log, firstLine);
    EXPECT_EQ(firstLine, "kestrune-installer " + std::string(release::version));
}

TEST_F(GameInMenu, AFailedBuildLeavesAnEarlierEntryAlone)
{
    // The earlier entry is deliberately no real desktop entry, so any rewriting by the failed
    // build would show in the text.
    fs::create_directories(entry().parent_path());
    std::ofstream(entry()) << "from an earlier build\n";
    Installer installer(queue_, services(), test::homeLocations(),
        options(KESTRUNE_SOURCE_RESOURCES, {{"KSTN_DEMO_FAIL_AT", "13"}}));
    build(installer);
    ASSERT_TRUE(installer.phase().isFailed());
    EXPECT_EQ(fileText(entry()), "from an earlier build\n");
}

TEST_F(GameInMenu, ABuildThatLeftNoAppRunWritesNothingAndSaysWhy)
{
    // This script makes the application folder but no AppRun in it, and it ends successfully. The
    // build therefore counts as done, and the trouble with the menu appears only in menuNote().
    // Not even the data home folder may be created.
    test::TestBundle bundle("mkdir -p \"$HOME/Applications/Kestrune Native.app\"\n");
    Installer installer(queue_, services(), test::homeLocations(), options(bundle.resources().string()));
    build(installer);
    ASSERT_EQ(installer.phase(), Phase::done());
    EXPECT_FALSE(fs::exists(dataHome()));
    EXPECT_NE(installer.menuNote().find("no AppRun"), std::string::npos) << installer.menuNote();
}

TEST_F(GameInMenu, WithoutAMenuServiceABuildWritesNoEntryAndHasNothingToSay)
{
    Installer installer(queue_, {}, test::homeLocations(), options(KESTRUNE_SOURCE_RESOURCES));
    build(installer);
    ASSERT_EQ(installer.phase(), Phase::done());
    // AppRun is there, so the missing entry can only come from the missing menu service. The
    // outcome then has no value at all, which differs from an attempt that failed and left a note.
    ASSERT_TRUE(fs::exists(test::homeLocations().appPath + "/AppRun"));
    EXPECT_FALSE(fs::exists(dataHome()));
    EXPECT_FALSE(installer.menuOutcome().has_value());
    EXPECT_EQ(installer.menuNote(), "");
}
