/*
 * Turns a build script's path into a refusal to show the user, or nothing when it is a readable
 * regular file.
 */
#include "engine/builder_check.h"

#include "engine/file_checks.h"

namespace kestrune {

std::optional<std::string> builderRefusal(const std::string& script)
{
    if (!exists(script)) return "The installer is incomplete: its build script is missing (" + script + ").";
    if (!isReadableRegularFile(script))
        return "The installer is incomplete: its build script is not a readable file (" + script + ").";
    return std::nullopt;
}

}  // namespace kestrune
