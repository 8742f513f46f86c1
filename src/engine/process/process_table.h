// A snapshot of every process on the machine from one pass over /proc, and the rules that pick
// a build's processes out of it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune {

struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    pid_t group = 0;
    char state = '?';                  // 'Z' a zombie, 'X' dead
    unsigned long long startTime = 0;  // tells a reused pid from the process it replaced
    bool alive() const { return state != 'Z' && state != 'X'; }
};

// A pid and its start time: one process, never one that later reused its pid.
using ProcessIdentity = std::pair<pid_t, unsigned long long>;

inline ProcessIdentity identityOf(const ProcessEntry& entry)
{
    return {entry.pid, entry.startTime};
}

// Reads one /proc/PID/stat line; nothing when it is not one.
std::optional<ProcessEntry> parseProcessStat(std::string_view line);

// Every process, as /proc shows it now; nothing when /proc cannot be read.
std::optional<std::vector<ProcessEntry>> readProcessTable();

// Everything below `root`, from the kernel's list of each thread's children. A scan of all of
// /proc can miss a process that forks and exits faster than the scan; these lists cannot, for
// a process whose parent is gone comes to the subreaper `root`. Nothing when the kernel keeps
// no such lists. `skip` leaves out a child of `root` and what is below it.
std::optional<std::vector<ProcessEntry>> readDescendants(
    pid_t root, const std::function<bool(pid_t child)>& skip);

// Where a build's processes start: the members of its process group, the script itself, and
// the children of `self` that it did not start itself (orphans of the build that came to it).
struct BuildRoots {
    pid_t self = 0;
    pid_t script = 0;  // also the id of the build's process group
};

// The build's processes, zombies included: the roots and everything below them.
// `startedBySelf` tells the children `self` made on purpose (never part of a build).
std::vector<ProcessEntry> buildProcesses(
    const std::vector<ProcessEntry>& table, const BuildRoots& roots, bool (*startedBySelf)(pid_t));

// True when the process catches, ignores or blocks SIGTERM: it takes care of its own end.
bool handlesTermination(pid_t pid);

}  // namespace kestrune
