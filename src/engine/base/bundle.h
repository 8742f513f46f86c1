// Where the running program's bundle keeps its resources: <folder of the executable>/../Resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The folder that holds the running executable (from /proc/self/exe); empty if unknown.
std::string executableFolder();

// Inside Resources: the stand-in for the toolchain selector, which answers whether a compiler
// toolchain is installed.
inline constexpr std::string_view selectorInResources = "/platform/xcode-select";

// Where the bundle's Resources folder is, beside the executable's folder, whether or not it exists.
std::string resourceFolderPath();

// The bundle's Resources folder, or nothing when it does not exist.
std::optional<std::string> resourceFolder();

}  // namespace kestrune
