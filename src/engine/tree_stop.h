// Stops a build's whole process tree, one pass at a time: a SIGTERM round that reaches every
// process once, those forked meanwhile and the orphans that came to the keeper included; SIGKILL.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <set>
#include <utility>

#include "engine/process_table.h"

namespace kestrune {

using StopClock = std::chrono::steady_clock;

// Makes this process the parent of the orphans of its children's descendants, so that a
// double fork or setsid cannot take a process out of reach. False where the system has no
// such thing (then the fallback below applies).
bool adoptOrphans();

// Sends SIGTERM once to every process of the build, and to each process that appears later
// unless its parent handles SIGTERM itself (a clean-up at work: its children are its own).
// Where /proc cannot be read: one walk with pgrep and the script's group, once.
class TerminationRound {
public:
    TerminationRound(BuildRoots roots, StopClock::time_point giveUpAt);
    // One pass. True once the round is over: nothing of the build is left but such handlers and
    // their children, or it gave up. Reaps the orphans of the build that have ended.
    bool pass();

private:
    using Identity = std::pair<pid_t, unsigned long long>;  // a pid and its start time

    BuildRoots roots_;
    StopClock::time_point giveUpAt_;
    bool firstPass_ = true;
    std::set<Identity> signalled_;
    std::map<Identity, bool> handles_;  // of the signalled processes: whether they catch SIGTERM
};

// SIGKILL to every process of the build; true when none was left to kill.
bool killPass(const BuildRoots& roots);

// True while a process of the build still runs (reaping ended orphans on the way).
bool treeRemains(const BuildRoots& roots);

// Reaps the ended orphans that came to `self`, never a child it started on purpose.
void reapOrphans(const std::vector<ProcessEntry>& table, pid_t self);

}  // namespace kestrune
