// What the installer and its builder agree on, in one table: where the builder lives in the bundle,
// what it is given, what it prints and how it ends, and where it leaves its work on disk.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrune::contract {

// ---- invocation: `shell script`, standard input from /dev/null, output and errors on one pipe --
inline constexpr std::string_view shell = "/bin/bash";
// Inside the bundle's Resources folder.
inline constexpr std::string_view scriptInBundle = "/builder/src/build.sh";
inline constexpr std::string_view extractorInBundle = "/builder/bin/innoextract";

// ---- environment: the installer's own, with these set (and the two sources never inherited) ----
inline constexpr std::string_view dialogsVariable = "KSTN_DIALOGS";  // always "0"
inline constexpr std::string_view dialogsOff = "0";
inline constexpr std::string_view searchPathVariable = "PATH";  // replaced, never inherited
inline constexpr std::string_view searchPath =
    "/usr/bin:/bin:/usr/sbin:/sbin:/opt/homebrew/bin:/usr/local/bin";
inline constexpr std::string_view extractorVariable = "KSTN_INNOEXTRACT";   // the extractor's absolute path
inline constexpr std::string_view moviesVariable = "KSTN_FFMPEG_DOWNLOAD";  // "1": fetch the movie tool
// This program's release ("0.1.0"), for the first line of the build log; not the game's installer.
inline constexpr std::string_view installerVersionVariable = "KSTN_INSTALLER_VERSION";
// The chosen source: a folder (or a link to one) as the game, anything else as the store's
// installer file; neither: the game already on this computer.
inline constexpr std::string_view gameFolderVariable = "KSTN_GAME";
inline constexpr std::string_view installerFileVariable = "KSTN_INSTALLER";

// ---- progress: lines "[7/13] Title", the whole line matching ^\[(\d+)/(\d+)\] (.*)$ -------------
// (any decimal digits; the title is trimmed). Until the first one the installer shows these.
inline constexpr std::int64_t defaultSteps = 13;
inline constexpr std::string_view firstStepTitle = "Starting";

// ---- failure report: from the line that starts with this to the end of the output ---------------
inline constexpr std::string_view reportStart = "The build stopped at step";
// Report lines that point at the log or at asking for help: the installer has buttons for those.
inline constexpr std::array<std::string_view, 2> droppedReportLines = {"  Full log", "  If you ask"};

// ---- exit status: 0 done, these stopped (SIGTERM's 15, an interrupt's 130), anything else failed --
inline constexpr int successStatus = 0;
inline constexpr std::array<int, 2> stoppedStatuses = {15, 130};

// ---- locations, under the home folder (no trailing slash) ------------------------------------------
inline constexpr std::string_view supportDirInHome = "/Library/Application Support/Kestrune Native";
inline constexpr std::string_view gameCopyInSupport = "/game";  // the builder's copy of the game
inline constexpr std::string_view wineGameInHome = "/Library/Application Support/Kestrune/game";
inline constexpr std::string_view logFileInSupport = "/logs/build.log";  // written by the builder
inline constexpr std::string_view appPathInHome = "/Applications/Kestrune Native.app";  // the result
inline constexpr std::string_view movieToolInSupport = "/tools/ffmpeg";  // executable, when fetched
// A game folder holds this directly.
inline constexpr std::string_view gameMarker = "lithtech.exe";

// ---- what the pages tell the user of the builder's work ----------------------------------------
inline constexpr double neededFreeGB = 4.0;    // on the disk that holds the home folder
inline constexpr int buildMinutesFewest = 10;  // how long a build takes, in minutes
inline constexpr int buildMinutesMost = 25;
inline constexpr std::array<std::string_view, 3> buildTools = {"Ghidra", "Java 21", "Unicorn"};  // names
inline constexpr double buildToolsGB = 0.8;  // downloaded, about
inline constexpr int movieToolMB = 28;       // downloaded, about

}  // namespace kestrune::contract
