// Is this machine ready to build? The compiler toolchain must be installed and the disk
// that holds the home folder must have room. No state, no caching: asked again every second.
#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// The bundle's stand-in for the toolchain selector (macOS's xcode-select, whose name it keeps):
// "-p" prints the toolchain's root, "--install" starts the system's own installer. Empty when the
// bundle has no resources.
std::string compilerToolsSelector();

// True when `tool -p` exits 0 and its printed root, trimmed, holds usr/bin/clang.
bool compilerToolsInstalled(const std::string& tool = compilerToolsSelector());

// Starts `tool --install` and returns at once; failures are silent.
void installCompilerTools(const std::string& tool = compilerToolsSelector());

// Free space, in units of 2^30 bytes, available to an ordinary user on the volume that
// holds path (the home folder by default); 0 when it cannot be asked.
double freeDiskGB(const std::string& path);
double freeDiskGB();

// Bytes to units of 2^30, unrounded.
double bytesToGB(std::uint64_t bytes);

}  // namespace kestrune
