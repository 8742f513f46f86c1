// Where the running program's bundle keeps its resources: <folder of the executable>/../Resources.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The folder that holds the running executable (from /proc/self/exe); empty if unknown.
std::string executableFolder();

// The bundle's Resources folder, or nothing when it does not exist.
std::optional<std::string> resourceFolder();

}  // namespace kestrune
