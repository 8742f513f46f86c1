// The locations: composition from the home folder, where the home folder comes from,
// and that each is fixed once read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/installer/locations.h"

namespace kestrune {
namespace {

TEST(Locations, ComposedByPlainConcatenation)
{
    const Locations l = locationsFor("/Users/you");
    EXPECT_EQ(l.home, "/Users/you");
    EXPECT_EQ(l.supportDir, "/Users/you/Library/Application Support/Kestrune Native");
    EXPECT_EQ(l.gameCopy, "/Users/you/Library/Application Support/Kestrune Native/game");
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

TEST(Locations, ReadOnceAndFixedForTheProcess)
{
    const std::string expectedHome = std::getenv("HOME");
    std::vector<std::thread> readers;
    std::vector<const std::string*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&, i] { seen[i] = &logFile(); });
    for (auto& reader : readers) reader.join();
    for (const std::string* path : seen) EXPECT_EQ(path, &logFile());

    EXPECT_EQ(home(), expectedHome);
    EXPECT_EQ(logFile(), expectedHome + "/Library/Application Support/Kestrune Native/logs/build.log");

    setenv("HOME", "/somewhere/else", 1);
    EXPECT_EQ(home(), expectedHome);
    EXPECT_EQ(appPath(), expectedHome + "/Applications/Kestrune Native.app");
    setenv("HOME", expectedHome.c_str(), 1);
}

}  // namespace
}  // namespace kestrune
