// Stops a build's whole process tree: SIGTERM to every process, those forked meanwhile and the
// orphans that came to us included, scanning again until nothing is left; SIGKILL when told to.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <string>

#include "engine/process_table.h"

namespace kestrune {

using StopClock = std::chrono::steady_clock;

// Makes this process the parent of the orphans of its children's descendants, so that a
// double fork or setsid cannot take a process out of reach. False where the system has no
// such thing (then the fallback below applies).
bool adoptOrphans();

struct TreeStopOptions {
    BuildRoots roots;
    std::string pgrep = "/usr/bin/pgrep";          // the fallback's walk, where /proc cannot be read
    StopClock::time_point giveUpAt;                // a round never runs past this
    const std::atomic<bool>* abandoned = nullptr;  // set: end the round at its next pass
};

// Sends SIGTERM once to every process of the build, and to each process that appears later
// unless its parent handles SIGTERM itself (a clean-up at work: its children are its own).
// Returns once nothing of the build is left but such handlers and their children, or on
// giving up. Reaps the orphans of the build that have ended. True when nothing is left.
// Blocks: run it off the main thread.
bool terminateTree(const TreeStopOptions& options);

// SIGKILL to every process of the build until none is left or it gives up; true when none is.
bool killTree(const TreeStopOptions& options);

// True while a process of the build still runs (reaping ended orphans on the way).
bool treeRemains(const BuildRoots& roots);

// Reaps the ended orphans that came to `self`, never a child it started on purpose.
void reapOrphans(const std::vector<ProcessEntry>& table, pid_t self);

}  // namespace kestrune
