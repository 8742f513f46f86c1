/*
 * Holds a constant table of sentences, each row pairing an enum value with its macOS and its Linux
 * text, and looks sentences up in it. platformText takes the source text from platformSource,
 * which indexes the table by the word's numeric value instead of searching. That is right only
 * while the rows stand in enum order, so a compile-time check guards the order and the row count.
 * QT_TRANSLATE_NOOP only marks the strings for extraction; translation happens at each
 * platformText call, with the translators installed at that moment.
 */
#include "product/platform_words.h"

#include <QCoreApplication>
#include <array>

namespace kestrune {

namespace {

// The Mac's words are the ones the program was first written with; the Linux words say what
// happens here: a native Linux build, clang from the distribution, the system's password prompt
// for the package install, and ffmpeg from the package manager.
constexpr std::array wordings = {
    PlatformWording {PlatformWord::welcomeIntro,
        QT_TRANSLATE_NOOP("PlatformWords",
            "This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy "
            "of the game."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "This wizard builds a native Linux version of Kestrune on this computer, from your own copy of "
            "the game.")},
    PlatformWording {PlatformWord::alreadyInstalled,
        QT_TRANSLATE_NOOP("PlatformWords", "Kestrune Native is already installed on this Mac."),
        QT_TRANSLATE_NOOP("PlatformWords", "Kestrune Native is already installed on this computer.")},
    PlatformWording {PlatformWord::noticeBuiltHere,
        QT_TRANSLATE_NOOP("PlatformWords",
            "This setup contains no game code, no game assets and nothing derived from a game. You must own "
            "a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is "
            "built on your Mac and stays there."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "This setup contains no game code, no game assets and nothing derived from a game. You must own "
            "a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is "
            "built on this computer and stays there.")},
    PlatformWording {PlatformWord::useGameHere,
        QT_TRANSLATE_NOOP("PlatformWords", "Use the game already on this Mac"),
        QT_TRANSLATE_NOOP("PlatformWords", "Use the game already on this computer")},
    PlatformWording {PlatformWord::componentsSubtitle,
        QT_TRANSLATE_NOOP("PlatformWords", "Choose what Setup should install on your Mac."),
        QT_TRANSLATE_NOOP("PlatformWords", "Choose what Setup should install on this computer.")},
    PlatformWording {PlatformWord::checksHeading, QT_TRANSLATE_NOOP("PlatformWords", "Checking this Mac"),
        QT_TRANSLATE_NOOP("PlatformWords", "Checking this computer")},
    PlatformWording {PlatformWord::toolsInstalled,
        QT_TRANSLATE_NOOP("PlatformWords", "Apple Command Line Tools are installed."),
        QT_TRANSLATE_NOOP("PlatformWords", "The compiler tools (clang) are installed.")},
    PlatformWording {PlatformWord::toolsMissing,
        QT_TRANSLATE_NOOP(
            "PlatformWords", "Apple Command Line Tools are missing. They are free and need no Apple ID."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "The compiler tools (clang) are missing. They are free and come with your system's packages.")},
    PlatformWording {PlatformWord::toolsHint,
        QT_TRANSLATE_NOOP("PlatformWords",
            "Click Install\u2026, follow Apple's window (about 10 minutes), then come back here. This page "
            "notices by itself."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "Click Install\u2026, give your password to the system's prompt for the package install (a few "
            "minutes), then come back here. This page notices by itself.")},
    PlatformWording {PlatformWord::buildingHere,
        QT_TRANSLATE_NOOP("PlatformWords", "Please wait while Kestrune Native is built on your Mac."),
        QT_TRANSLATE_NOOP("PlatformWords", "Please wait while Kestrune Native is built on this computer.")},
    PlatformWording {PlatformWord::elapsedKeepAwake,
        QT_TRANSLATE_NOOP("PlatformWords",
            "Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is "
            "done.")},
    PlatformWording {PlatformWord::moviesNeedTool,
        QT_TRANSLATE_NOOP(
            "PlatformWords", "Movies need ffmpeg (brew install ffmpeg); the game works without it."),
        QT_TRANSLATE_NOOP("PlatformWords",
            "Movies need ffmpeg (install it with your system's package manager); the game works without "
            "it.")},
};

// Being constexpr, this runs inside the static_assert below, so a misplaced or forgotten row stops
// the build instead of showing the wrong sentence.
constexpr bool inWordOrder()
{
    // Row i must hold the word whose value is i. If the first two rows were swapped, row 0 would
    // hold alreadyInstalled, whose value is 1, and the check would fail at once.
    for (std::size_t i = 0; i < wordings.size(); ++i)
        if (static_cast<std::size_t>(wordings[i].word) != i) return false;
    // The loop alone would accept a table that ends early. moviesNeedTool has the value 11, so 12
    // rows are required. A word added after it must take its place here, or that word's missing
    // row would go unnoticed.
    return wordings.size() == static_cast<std::size_t>(PlatformWord::moviesNeedTool) + 1;
}
static_assert(inWordOrder(), "one row per platform word, in the order of PlatformWord");

}  // namespace

std::span<const PlatformWording> platformWordings()
{
    // The span views the table itself, which has static storage, so it stays valid for the whole
    // run.
    return wordings;
}

const char* platformSource(PlatformWord word, Platform platform)
{
    // There is no bounds check: word must be one of the named values, since the static_assert
    // vouches for those alone.
    const PlatformWording& row = wordings[static_cast<std::size_t>(word)];
    return platform == Platform::macOS ? row.macOS : row.gnuLinux;
}

QString platformText(PlatformWord word, Platform platform)
{
    // The English text is the lookup key, so editing a sentence orphans its existing translations;
    // without a match, translate gives back the source text. Placeholders such as %1 in
    // elapsedKeepAwake are still unfilled in the result.
    return QCoreApplication::translate("PlatformWords", platformSource(word, platform));
}

}  // namespace kestrune
