// The fixed places on disk shared with the build script, all derived from the home folder. The
// program reads its home folder once, at its start, and hands the locations to what needs them.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The seven locations for a given home folder, composed by plain concatenation.
struct Locations {
    std::string home;        // e.g. /home/you, no trailing slash
    std::string supportDir;  // home + "/Library/Application Support/Kestrune Native"
    std::string gameCopy;    // supportDir + "/game"
    std::string wineGame;    // home + "/Library/Application Support/Kestrune/game"
    std::string logFile;     // supportDir + "/logs/build.log"
    std::string appPath;     // home + "/Applications/Kestrune Native.app"
    std::string movieTool;   // supportDir + "/tools/ffmpeg", the movie tool when fetched
};
Locations locationsFor(std::string home);

// The home folder: $HOME when it is set and absolute, else the password database's
// entry for the user, else "/". Trailing slashes are dropped (but "/" stays "/").
std::string homeFolderFrom(
    const std::optional<std::string>& homeVariable, const std::optional<std::string>& passwordEntry);
// This user's home folder, by the rule above, read from the environment and the password
// database now: for the program's start.
std::string homeFolder();

}  // namespace kestrune
