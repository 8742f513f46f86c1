/*
 * Turns two checks of the script's path into a refusal, or none.
 */
#include "engine/build/builder_check.h"

#include "engine/base/file_checks.h"

namespace kestrune {

std::optional<Failure> builderRefusal(const std::string& script)
{
    // Must come first: an absent path would otherwise be reported as unreadable.
    if (!exists(script)) return Failure {Failure::Kind::scriptMissing, script, {}, {}};
    if (!isReadableRegularFile(script)) return Failure {Failure::Kind::scriptUnreadable, script, {}, {}};
    return std::nullopt;
}

}  // namespace kestrune
