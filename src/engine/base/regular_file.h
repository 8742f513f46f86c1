// Reads a file that is meant to be an ordinary file (the build log) without ever blocking or
// throwing: anything else at the path (a folder, a FIFO, a device) or a failed read is no file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kestrune {

// The end of the regular file at path (links followed): at most maxBytes of it, starting at a
// line's beginning when the file is longer, and the file's whole size.
struct FileEnd {
    std::string bytes;
    std::uint64_t size = 0;
    bool whole() const { return bytes.size() == size; }
};
// None when there is no regular file there, it cannot be opened, or a read fails.
std::optional<FileEnd> readRegularFileEnd(const std::string& path, std::size_t maxBytes);

}  // namespace kestrune
