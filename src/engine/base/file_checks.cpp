/*
 * Each question is one `stat` call, which follows links, so a dangling link answers false just as
 * a missing path does.
 */
#include "engine/base/file_checks.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kestrune {

bool exists(const std::string& path)
{
    struct stat info { };
    return stat(path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path)
{
    struct stat info { };
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isReadableRegularFile(const std::string& path)
{
    struct stat info { };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

bool isExecutableFile(const std::string& path)
{
    struct stat info { };
    // A folder can pass X_OK too, where it means searchable, so the type is tested first.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace kestrune
