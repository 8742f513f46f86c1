// The locations of a home folder, and where the home folder comes from.
#include "engine/installer/locations.h"

#include "engine/build/builder_contract.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace kestrune {

namespace {

// Looks up the real user id, not the effective one. Every failure, including a user without an
// entry, becomes nullopt, so homeFolderFrom can move on to its last resort.
std::optional<std::string> passwordDatabaseHome()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit; the buffer then gets 16384 bytes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // A missing entry is not an error to getpwuid_r: it returns 0 and leaves found null, so both
    // are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return std::nullopt;
    // pw_dir points into buffer, which dies on return, hence the copy.
    return std::string(found->pw_dir);
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The empty test must precede front(), which is undefined on an empty string. HOME set to ""
// therefore counts as unusable, like an unset one.
bool isAbsolute(const std::optional<std::string>& path)
{
    return path.has_value() && !path->empty() && path->front() == '/';
}

}  // namespace

std::string homeFolderFrom(
    const std::optional<std::string>& homeVariable, const std::optional<std::string>& passwordEntry)
{
    if (isAbsolute(homeVariable)) return withoutTrailingSlashes(*homeVariable);
    if (isAbsolute(passwordEntry)) return withoutTrailingSlashes(*passwordEntry);
    return "/";
}

Locations locationsFor(std::string home)
{
    Locations l;
    l.home = std::move(home);
    using namespace contract;
    l.supportDir = l.home + std::string(supportDirInHome);
    l.gameCopy = l.supportDir + std::string(gameCopyInSupport);
    l.wineGame = l.home + std::string(wineGameInHome);
    l.logFile = l.supportDir + std::string(logFileInSupport);
    l.appPath = l.home + std::string(appPathInHome);
    l.movieTool = l.supportDir + std::string(movieToolInSupport);
    return l;
}

std::string homeFolder()
{
    const char* variable = std::getenv("HOME");
    std::optional<std::string> homeVariable;
    // Building a string from a null pointer is undefined, so an unset HOME stays nullopt.
    if (variable != nullptr) homeVariable = variable;
    // The password database is asked only when HOME will not do.
    return homeFolderFrom(homeVariable, isAbsolute(homeVariable) ? std::nullopt : passwordDatabaseHome());
}

}  // namespace kestrune
