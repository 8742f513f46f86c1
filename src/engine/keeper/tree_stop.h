// Stops a build's whole process tree, one pass at a time: a SIGTERM round that reaches every
// process once, those forked meanwhile and the orphans that came to the keeper included; SIGKILL.
// With a cgroup of the build's own the kernel answers what is left and kills it; without one the
// keeper, as the subreaper, answers from its children, and freezes the tree before it signals.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/process/group_stop.h"
#include "engine/process/process_table.h"

namespace kestrune {

// Makes this process the parent of the orphans of its children's descendants, so that a
// double fork or setsid cannot take a process out of reach. False where the system has no
// such thing (then the fallback below applies).
bool adoptOrphans();

// A build as its keeper sees it: where its processes start, and its cgroup when it has one.
struct BuildTree {
    BuildRoots roots;
    std::optional<std::string> cgroup;
};

// Sends SIGTERM once to every process of the build, and to each process that appears later
// unless its parent handles SIGTERM itself (a clean-up at work: its children are its own).
// Where /proc cannot be read: one walk with pgrep and the script's group, once.
class TerminationRound {
public:
    TerminationRound(BuildTree tree, StopClock::time_point giveUpAt);
    // One pass. True once the round is over: nothing of the build is left but such handlers and
    // their children, or it gave up. Reaps the orphans of the build that have ended.
    bool pass();

private:
    BuildTree tree_;
    StopClock::time_point giveUpAt_;
    bool firstPass_ = true;
    std::set<ProcessIdentity> signalled_;
    std::map<ProcessIdentity, bool> handles_;  // of the signalled processes: whether they catch SIGTERM
};

// SIGKILL to every process of the build; true when none was left to kill.
bool killPass(const BuildTree& tree);

// True while a process of the build still runs (reaping ended orphans on the way): the cgroup's
// populated flag, or without one, whether the keeper has a child left (waitpid's ECHILD), which
// is exact because every orphan of the build comes back to the keeper.
bool treeRemains(const BuildTree& tree);

// Reaps the ended orphans that came to `self`, never a child it started on purpose.
void reapOrphans(const std::vector<ProcessEntry>& table, pid_t self);

}  // namespace kestrune
