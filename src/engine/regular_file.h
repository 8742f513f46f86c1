// Reads a file that is meant to be an ordinary file (the build log) without ever blocking or
// throwing: anything else at the path (a folder, a FIFO, a device) or a failed read is no file.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The whole content of the regular file at path (links followed); none when there is no
// regular file there, it cannot be opened, a read fails, or it does not fit in memory.
std::optional<std::string> readRegularFile(const std::string& path);

}  // namespace kestrune
