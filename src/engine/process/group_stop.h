// Freezing a set of processes before they are signalled, and the kill of a process group with
// everything below it: what the keeper does to a build, and the installer when the keeper is gone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "engine/process/process_table.h"

namespace kestrune {

using StopClock = std::chrono::steady_clock;

// Lists processes as they are now; nothing when they cannot be listed.
using ProcessLister = std::function<std::optional<std::vector<ProcessEntry>>()>;

// SIGSTOP to every live process `list` finds, listing again until it finds none that is not
// stopped yet or the time is up: a chain that forks faster than one listing cannot run ahead.
// The processes found, stopped.
std::vector<ProcessEntry> freezeProcesses(const ProcessLister& list, StopClock::time_point giveUpAt);

// For a build whose keeper is gone and that has no cgroup: freezes and kills the members of its
// process group and everything below them, until a scan finds none or the time is up. What left
// the group and lost its parent is beyond reach. True when none was found in the end.
bool killProcessGroupTree(pid_t group, StopClock::time_point giveUpAt);

}  // namespace kestrune
