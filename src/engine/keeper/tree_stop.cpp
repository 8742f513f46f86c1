#include "engine/keeper/tree_stop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/keeper/pgrep_walk.h"
#include "engine/process/build_cgroup.h"
#include "engine/process/child_processes.h"
#include "engine/process/group_stop.h"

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

// The build's processes: the keeper's descendants by the kernel's lists where it has them, else
// by a scan of /proc.
ProcessLister buildLister(const BuildRoots& roots)
{
    return [roots]() -> std::optional<std::vector<ProcessEntry>> {
        auto notOfTheBuild = [&roots](pid_t child) { return child != roots.script && isSpawnedChild(child); };
        if (auto below = readDescendants(roots.self, notOfTheBuild)) return below;
        const auto table = readProcessTable();
        if (!table) return std::nullopt;
        reapOrphans(*table, roots.self);
        return buildProcesses(*table, roots, isSpawnedChild);
    };
}

// A signal to the script's process group, sent only while a process of the build is in it: once
// the group is empty its number may belong to someone else's group.
void signalBuildGroup(const BuildRoots& roots, int signalNumber)
{
    const auto listed = buildLister(roots)();
    if (!listed) return;
    for (const ProcessEntry& entry : *listed)
        if (entry.group == roots.script && entry.alive()) {
            kill(-roots.script, signalNumber);
            return;
        }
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

bool treeRemains(const BuildTree& tree)
{
    if (tree.cgroup) {
        if (const auto populated = cgroupPopulated(*tree.cgroup)) return *populated;
    }
    // Looked at without reaping, so that the script's status stays for the keeper to collect.
    for (;;) {
        siginfo_t info {};
        if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno != ECHILD;
        if (info.si_pid == 0) return true;  // children, none ended
        if (isSpawnedChild(info.si_pid)) return true;
        waitpid(info.si_pid, nullptr, WNOHANG);
    }
}

TerminationRound::TerminationRound(BuildTree tree, StopClock::time_point giveUpAt)
    : tree_(std::move(tree)),
      giveUpAt_(giveUpAt)
{
}

bool TerminationRound::pass()
{
    const BuildRoots& roots = tree_.roots;
    const bool firstPass = std::exchange(firstPass_, false);
    if (firstPass) {
        // Frozen first, so that every process of the tree hears SIGTERM before any can fork again.
        // A signal to the whole group reaches each member at once: no fork runs ahead of it.
        signalBuildGroup(roots, SIGSTOP);
        const auto frozen = freezeProcesses(buildLister(roots), StopClock::now() + std::chrono::seconds(1));
        if (frozen.empty() && !readProcessTable()) {
            signalByWalk(roots, SIGTERM);
            return true;
        }
        for (const ProcessEntry& entry : frozen) {
            kill(entry.pid, SIGTERM);
            signalled_.insert(identityOf(entry));
            handles_[identityOf(entry)] = handlesTermination(entry.pid);
        }
        for (const ProcessEntry& entry : frozen) kill(entry.pid, SIGCONT);
        return frozen.empty();
    }
    const auto table = readProcessTable();
    if (!table) return true;
    reapOrphans(*table, roots.self);
    const std::vector<ProcessEntry> build = buildProcesses(*table, roots, isSpawnedChild);

    std::map<pid_t, const ProcessEntry*> byPid;
    for (const ProcessEntry& entry : build) byPid[entry.pid] = &entry;
    // Left alone: below a signalled process that handles SIGTERM, at any depth.
    std::map<pid_t, bool> leftAlone;
    auto isLeftAlone = [&](auto& self, const ProcessEntry& entry) -> bool {
        if (const auto known = leftAlone.find(entry.pid); known != leftAlone.end()) return known->second;
        leftAlone[entry.pid] = false;  // a guard against cycles in a torn snapshot
        bool result = false;
        if (const auto parent = byPid.find(entry.parent); parent != byPid.end() && parent->second->alive()) {
            const auto handled = handles_.find(identityOf(*parent->second));
            result = (handled != handles_.end() && handled->second) ||
                (!signalled_.count(identityOf(*parent->second)) && self(self, *parent->second));
        }
        leftAlone[entry.pid] = result;
        return result;
    };

    bool waiting = false;  // for a signalled process that does not handle SIGTERM
    for (const ProcessEntry& entry : build) {
        if (!entry.alive()) continue;
        const ProcessIdentity id = identityOf(entry);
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

bool killPass(const BuildTree& tree)
{
    if (tree.cgroup && killCgroup(*tree.cgroup)) return !treeRemains(tree);
    const BuildRoots& roots = tree.roots;
    if (!readProcessTable()) {
        signalByWalk(roots, SIGKILL);
        return kill(-roots.script, 0) != 0;
    }
    // A stopped process cannot fork: what is frozen is all there is until it dies.
    kill(-roots.script, SIGKILL);
    const auto frozen =
        freezeProcesses(buildLister(roots), StopClock::now() + std::chrono::milliseconds(200));
    for (const ProcessEntry& entry : frozen) kill(entry.pid, SIGKILL);
    if (!frozen.empty()) kill(-roots.script, SIGKILL);
    return frozen.empty();
}

}  // namespace kestrune
