// A file or folder tree measured and deleted for good the careful way: a symbolic link is taken
// as the link itself, never as what it points at, and the walk never crosses into another disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

// The disk space the tree at `path` holds, in bytes (allocated blocks, each file once however
// many links it has). What cannot be read counts as what could be seen of it; nothing there: 0.
std::uint64_t spaceTaken(const std::string& path);

// Deletes the tree at `path` for good. Returns what is still there afterwards, deepest first
// (a part that could not be deleted, and the folders holding it); empty when all of it is gone
// or nothing was there. A folder on another disk mounted inside is left whole and named.
std::vector<std::string> deleteTree(const std::string& path);

// The names in the folder at `path` (a link to a folder followed), without "." and "..",
// sorted; none when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);

}  // namespace kestrune
