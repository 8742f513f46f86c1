// Plain questions about what is at a path, asked the same way wherever the program asks them:
// links are followed, and anything that cannot be seen is absent.
#pragma once

#include <string>

namespace kestrune {

// Something (a file, a folder, anything) is at path.
bool exists(const std::string& path);

// A folder, or a symbolic link to one.
bool isFolder(const std::string& path);

// A regular file (or a link to one) that this process may read: not a folder, FIFO or device.
bool isReadableRegularFile(const std::string& path);

// A regular file (or a link to one) that this process may execute.
bool isExecutableFile(const std::string& path);

}  // namespace kestrune
