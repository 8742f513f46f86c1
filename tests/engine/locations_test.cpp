// The locations: composition from the home folder, and where the home folder comes from.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/installer/locations.h"

namespace kestrune {
namespace {

// Checks that the program's paths are fixed endings added to one home path, and that the home path
// comes from the HOME variable first and the password entry second. homeFolderFrom gets both
// sources as arguments, so its cases leave the environment alone, while the last test changes HOME
// for the whole process and has to put it back.
TEST(Locations, ComposedByPlainConcatenation)
{
    const Locations l = locationsFor("/Users/you");
    EXPECT_EQ(l.home, "/Users/you");
    EXPECT_EQ(l.supportDir, "/Users/you/Library/Application Support/Kestrune Native");
    EXPECT_EQ(l.gameCopy, "/Users/you/Library/Application Support/Kestrune Native/game");
    // This one lies under "Kestrune", not "Kestrune Native" as the game copy does.
    EXPECT_EQ(l.wineGame, "/Users/you/Library/Application Support/Kestrune/game");
    EXPECT_EQ(l.logFile, "/Users/you/Library/Application Support/Kestrune Native/logs/build.log");
    EXPECT_EQ(l.appPath, "/Users/you/Applications/Kestrune Native.app");
    EXPECT_EQ(l.movieTool, "/Users/you/Library/Application Support/Kestrune Native/tools/ffmpeg");
}

TEST(Locations, HomeFolderSource)
{
    struct Case {
        std::optional<std::string> variable;
        std::optional<std::string> passwordEntry;
        std::string expected;
    };
    // Trailing slashes are dropped, except that "/" stays as it is. An empty or relative variable
    // is passed over for the password entry, and with neither source the home is "/".
    const Case cases[] = {
        {"/home/you", "/home/other", "/home/you"},
        {"/home/you/", "/home/other", "/home/you"},
        {"/home/you//", std::nullopt, "/home/you"},
        {"relative/home", "/home/other", "/home/other"},
        {"", "/home/other", "/home/other"},
        {std::nullopt, "/home/other/", "/home/other"},
        {std::nullopt, std::nullopt, "/"},
        {"/", "/home/other", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(homeFolderFrom(c.variable, c.passwordEntry), c.expected)
            << (c.variable ? *c.variable : "(unset)") << " / "
            << (c.passwordEntry ? *c.passwordEntry : "(none)");
}

// Read when asked, so that the program's start takes the home it was given.
TEST(Locations, HomeFolderIsReadFromHomeWhenAsked)
{
    // Copied into a string because setenv may invalidate what getenv returned, and the value is
    // needed again for the restore.
    const std::string expectedHome = std::getenv("HOME");
    EXPECT_EQ(homeFolder(), expectedHome);
    setenv("HOME", "/somewhere/else//", 1);
    EXPECT_EQ(homeFolder(), "/somewhere/else");
    EXPECT_EQ(locationsFor(homeFolder()).appPath, "/somewhere/else/Applications/Kestrune Native.app");
    setenv("HOME", expectedHome.c_str(), 1);
}

}  // namespace
}  // namespace kestrune
