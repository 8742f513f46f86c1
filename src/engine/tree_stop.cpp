#include "engine/tree_stop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/child_processes.h"
#include "engine/pgrep_walk.h"

namespace kestrune {

namespace {

// Without /proc: one walk with pgrep and the group; what left the tree is out of reach.
void signalByWalk(const BuildRoots& roots, int signalNumber)
{
    const pid_t group = roots.script;
    const std::vector<pid_t> below = descendants(group);
    kill(-group, signalNumber);
    for (pid_t pid : below)
        if (getpgid(pid) != group) kill(pid, signalNumber);  // the group had it already
}

}  // namespace

bool adoptOrphans()
{
    return prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
}

void reapOrphans(const std::vector<ProcessEntry>& table, pid_t self)
{
    for (const ProcessEntry& entry : table) {
        if (entry.parent != self || entry.alive() || isSpawnedChild(entry.pid)) continue;
        // By its pid alone: a child someone else waits for is never touched.
        waitpid(entry.pid, nullptr, WNOHANG);
    }
}

bool treeRemains(const BuildRoots& roots)
{
    const auto table = readProcessTable();
    if (!table) return kill(-roots.script, 0) == 0;
    reapOrphans(*table, roots.self);
    for (const ProcessEntry& entry : buildProcesses(*table, roots, isSpawnedChild))
        if (entry.alive()) return true;
    return false;
}

TerminationRound::TerminationRound(BuildRoots roots, StopClock::time_point giveUpAt)
    : roots_(roots),
      giveUpAt_(giveUpAt)
{
}

bool TerminationRound::pass()
{
    const bool firstPass = std::exchange(firstPass_, false);
    const auto table = readProcessTable();
    if (!table) {
        if (firstPass) signalByWalk(roots_, SIGTERM);
        return true;
    }
    reapOrphans(*table, roots_.self);
    const std::vector<ProcessEntry> build = buildProcesses(*table, roots_, isSpawnedChild);
    auto identity = [](const ProcessEntry& entry) { return Identity {entry.pid, entry.startTime}; };

    std::map<pid_t, const ProcessEntry*> byPid;
    for (const ProcessEntry& entry : build) byPid[entry.pid] = &entry;
    // Left alone: below a signalled process that handles SIGTERM, at any depth.
    std::map<pid_t, bool> leftAlone;
    auto isLeftAlone = [&](auto& self, const ProcessEntry& entry) -> bool {
        if (firstPass) return false;
        if (const auto known = leftAlone.find(entry.pid); known != leftAlone.end()) return known->second;
        leftAlone[entry.pid] = false;  // a guard against cycles in a torn snapshot
        bool result = false;
        if (const auto parent = byPid.find(entry.parent); parent != byPid.end() && parent->second->alive()) {
            const auto handled = handles_.find(identity(*parent->second));
            result = (handled != handles_.end() && handled->second) ||
                (!signalled_.count(identity(*parent->second)) && self(self, *parent->second));
        }
        leftAlone[entry.pid] = result;
        return result;
    };

    bool waiting = false;  // for a signalled process that does not handle SIGTERM
    for (const ProcessEntry& entry : build) {
        if (!entry.alive()) continue;
        const Identity id = identity(entry);
        if (signalled_.count(id)) {
            if (!handles_[id]) waiting = true;
            continue;
        }
        if (isLeftAlone(isLeftAlone, entry)) continue;
        kill(entry.pid, SIGTERM);
        signalled_.insert(id);
        handles_[id] = handlesTermination(entry.pid);
        waiting = true;  // it may fork before the signal lands
    }
    return !waiting || StopClock::now() >= giveUpAt_;
}

bool killPass(const BuildRoots& roots)
{
    const auto table = readProcessTable();
    if (!table) {
        signalByWalk(roots, SIGKILL);
        return kill(-roots.script, 0) != 0;
    }
    reapOrphans(*table, roots.self);
    bool remains = false;
    for (const ProcessEntry& entry : buildProcesses(*table, roots, isSpawnedChild)) {
        if (!entry.alive()) continue;
        remains = true;
        kill(entry.pid, SIGKILL);
    }
    if (remains) kill(-roots.script, SIGKILL);
    return !remains;
}

}  // namespace kestrune
