// The sentences that name the computer the wizard runs on, written once for each system it is
// built for: the Mac's words (Apple's tools, Homebrew) and the words that are true on Linux.
#pragma once

#include <QString>
#include <span>

namespace kestrune {

enum class Platform { macOS, gnuLinux };

// The system this program is built for: its column of the table is what the user reads. Only
// Linux builds are made; a macOS build would need macOS here, "/Users/you" as the previews' home
// (previewHome), and the desktop's pieces in src/platform written for that system.
constexpr Platform builtFor = Platform::gnuLinux;

// Every sentence that names the platform, kept whole so that a translator sees it whole.
enum class PlatformWord {
    welcomeIntro,        // the welcome page: what the wizard builds, and where
    alreadyInstalled,    // the welcome page's line while the built game is there
    noticeBuiltHere,     // the licence notice's second paragraph
    useGameHere,         // the source page's choice of the game already here
    componentsSubtitle,  // the components page's header
    checksHeading,       // the readiness panel's heading
    toolsInstalled,      // the compiler tools' row, installed
    toolsMissing,        // the compiler tools' row, missing
    toolsHint,           // how to install the compiler tools
    buildingHere,        // the installing page's line under its heading
    elapsedKeepAwake,    // the installing page's elapsed line: %1 minutes, %2 seconds
    moviesNeedTool,      // the finished page, when the movie tool is missing
};

struct PlatformWording {
    PlatformWord word;
    const char* macOS;
    const char* gnuLinux;
};

// The whole table, one row per word, in the order of PlatformWord.
std::span<const PlatformWording> platformWordings();

// The untranslated text of a word as written for a platform.
const char* platformSource(PlatformWord word, Platform platform);

// The text of a word for a platform (this build's by default), translated: the text itself is
// the key, in the context "PlatformWords".
QString platformText(PlatformWord word, Platform platform = builtFor);

}  // namespace kestrune
