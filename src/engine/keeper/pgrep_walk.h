// Every process below a given one, found by asking pgrep for children, level by level.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kestrune {

// Used only where /proc cannot be read; the /proc scan is in process_table.h.
inline constexpr const char* pgrepProgram = "/usr/bin/pgrep";

// Each child's whole subtree comes before the direct children, the deepest first:
// for 100 -> {200 -> {210}, 300 -> {310 -> {311}, 320}} the list is 210 311 310 320 200 300.
// A pgrep that cannot be run counts as "no children". Blocks while the pgreps run.
std::vector<pid_t> descendants(pid_t pid, const std::string& pgrepPath = pgrepProgram);

// The children pgrep prints, one decimal number a line; unreadable lines are skipped.
std::vector<pid_t> readProcessIds(const std::string& text);

}  // namespace kestrune
