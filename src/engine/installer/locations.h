// The fixed places on disk shared with the build script, all derived from the home folder.
// Each is computed once, on first use, and never changes for the life of the process.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

const std::string& home();        // e.g. /home/you, no trailing slash
const std::string& supportDir();  // home + "/Library/Application Support/Kestrune Native"
const std::string& gameCopy();    // supportDir + "/game"
const std::string& wineGame();    // home + "/Library/Application Support/Kestrune/game"
const std::string& logFile();     // supportDir + "/logs/build.log"
const std::string& appPath();     // home + "/Applications/Kestrune Native.app"
const std::string& movieTool();   // supportDir + "/tools/ffmpeg", the movie tool when fetched

// The seven locations for a given home folder, composed by plain concatenation.
struct Locations {
    std::string home;
    std::string supportDir;
    std::string gameCopy;
    std::string wineGame;
    std::string logFile;
    std::string appPath;
    std::string movieTool;
};
Locations locationsFor(std::string home);

// The home folder: $HOME when it is set and absolute, else the password database's
// entry for the user, else "/". Trailing slashes are dropped (but "/" stays "/").
std::string homeFolderFrom(
    const std::optional<std::string>& homeVariable, const std::optional<std::string>& passwordEntry);

}  // namespace kestrune
