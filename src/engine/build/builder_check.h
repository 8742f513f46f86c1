// Whether the builder at a path can be handed to the shell at all, checked the same way by the
// installer and the build monitor before anything starts.
#pragma once

#include <optional>
#include <string>

#include "engine/build/phase.h"

namespace kestrune {

// None when `script` is a readable regular file. Else why not: the build script is missing, or
// (a folder, a FIFO that would hang the shell's read, a device) is not a readable file, naming the
// path. "Stopped unexpectedly" is then kept for builds that really started.
std::optional<Failure> builderRefusal(const std::string& script);

}  // namespace kestrune
