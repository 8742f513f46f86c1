// The words that name the platform: the Mac's sentences as the product has always had them, and
// sentences for Linux that say nothing of Apple, the Mac or Homebrew.
#include "product/platform_words.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace kestrune;

namespace {

// The rows have to stand in the order of the enum's values, so that a word's value is also its
// row's index.
TEST(PlatformWords, TheTableHasOneRowPerWordInOrder)
{
    const auto rows = platformWordings();
    // The expected size is the last word's value plus one, which relies on moviesNeedTool staying
    // last in the enum. A row added for a word behind it fails here until this bound is moved. The
    // assertion ends the test before the loop runs on a table of the wrong length.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(PlatformWord::moviesNeedTool) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(rows[i].word), i);
}

// Eleven sentences are pinned letter for letter, so a change to the Mac's wording has to be made
// here too; the notice is pinned only by its ending.
TEST(PlatformWords, TheMacKeepsItsOwnSentences)
{
    struct Case {
        PlatformWord word;
        const char* text;
    };
    const Case cases[] = {
        {PlatformWord::welcomeIntro,
            "This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy "
            "of "
            "the game."},
        {PlatformWord::alreadyInstalled, "Kestrune Native is already installed on this Mac."},
        {PlatformWord::useGameHere, "Use the game already on this Mac"},
        {PlatformWord::componentsSubtitle, "Choose what Setup should install on your Mac."},
        {PlatformWord::checksHeading, "Checking this Mac"},
        {PlatformWord::toolsInstalled, "Apple Command Line Tools are installed."},
        {PlatformWord::toolsMissing,
            "Apple Command Line Tools are missing. They are free and need no Apple ID."},
        {PlatformWord::toolsHint,
            "Click Install\u2026, follow Apple's window (about 10 minutes), then come back here. This page "
            "notices by itself."},
        {PlatformWord::buildingHere, "Please wait while Kestrune Native is built on your Mac."},
        {PlatformWord::elapsedKeepAwake,
            "Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done."},
        {PlatformWord::moviesNeedTool,
            "Movies need ffmpeg (brew install ffmpeg); the game works without it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(platformSource(c.word, Platform::macOS), c.text);
    }
    EXPECT_TRUE(QString(platformSource(PlatformWord::noticeBuiltHere, Platform::macOS))
                    .endsWith("Everything the wizard makes from it is built on your Mac and stays there."));
}

TEST(PlatformWords, LinuxSentencesNameNothingOfTheMac)
{
    // The word boundaries and the case matter: "Machine" passes because no boundary follows its
    // "Mac", and "macOS" needs its own entry because "Mac" does not match it.
    const QRegularExpression otherPlatform(
        R"(\b(Mac|macOS|Apple|Silicon|brew|Homebrew|Xcode|Finder|Apple ID)\b)");
    for (const PlatformWording& row : platformWordings()) {
        const QString linuxText = row.gnuLinux, mac = row.macOS;
        SCOPED_TRACE(linuxText.toStdString());
        EXPECT_FALSE(linuxText.isEmpty());
        EXPECT_FALSE(otherPlatform.match(linuxText).hasMatch());
        EXPECT_NE(linuxText, mac) << "every row names the platform, so each system has its own sentence";
        // The same places for numbers, so the callers fill both alike.
        for (const char* place : {"%1", "%2", "%3"})
            EXPECT_EQ(linuxText.contains(place), mac.contains(place));
        // This looks for the single ellipsis character, so three separate dots would not count as
        // one.
        EXPECT_EQ(linuxText.contains(QChar(0x2026)), mac.contains(QChar(0x2026))) << "the button's own name";
    }
}

// Each Linux sentence is checked only for a telling fragment, so the words around it may change
// freely.
TEST(PlatformWords, LinuxSentencesSayWhatHappensHere)
{
    struct Case {
        PlatformWord word;
        const char* says;
    };
    const Case cases[] = {
        {PlatformWord::welcomeIntro, "a native Linux version of Kestrune on this computer"},
        {PlatformWord::alreadyInstalled, "this computer"},
        {PlatformWord::noticeBuiltHere, "built on this computer and stays there"},
        {PlatformWord::useGameHere, "this computer"},
        {PlatformWord::componentsSubtitle, "this computer"},
        {PlatformWord::checksHeading, "this computer"},
        {PlatformWord::toolsInstalled, "compiler tools (clang)"},
        {PlatformWord::toolsMissing, "compiler tools (clang)"},
        {PlatformWord::toolsHint, "system's prompt for the package install"},
        {PlatformWord::buildingHere, "this computer"},
        {PlatformWord::elapsedKeepAwake, "the computer stays awake"},
        {PlatformWord::moviesNeedTool, "system's package manager"},
    };
    // A set counts each word once, so a word listed twice cannot make up for one left out: twelve
    // cases with one repeat would give eleven.
    std::set<PlatformWord> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_TRUE(QString(platformSource(c.word, Platform::gnuLinux)).contains(c.says));
        covered.insert(c.word);
    }
    // A row added to the table fails here until it has a case above.
    EXPECT_EQ(covered.size(), platformWordings().size());
}

TEST(PlatformWords, ThisBuildShowsItsOwnColumn)
{
    const Platform expected = Platform::gnuLinux;
    EXPECT_EQ(builtFor, expected);
    // platformText takes no platform, so it has to pick the column itself. The two columns differ
    // in every row, as tested above, so a text from the wrong one would show.
    for (const PlatformWording& row : platformWordings())
        EXPECT_EQ(platformText(row.word), QString(platformSource(row.word, expected)));
}

}  // namespace
