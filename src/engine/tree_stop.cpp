#include "engine/tree_stop.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>
#include <thread>
#include <utility>

#include "engine/process_tree.h"
#include "engine/spawn.h"

namespace kestrune {

namespace {

using namespace std::chrono_literals;

// Long enough for a scan of /proc to be a small part of the time, short enough that a fork
// loop gets few turns between two passes.
constexpr auto passInterval = 5ms;

using Identity = std::pair<pid_t, unsigned long long>;  // a pid and its start time

Identity identity(const ProcessEntry& entry)
{
    return {entry.pid, entry.startTime};
}

bool shouldStop(const TreeStopOptions& options)
{
    return (options.abandoned && options.abandoned->load()) || StopClock::now() >= options.giveUpAt;
}

// Without /proc: one walk with pgrep and the group; what left the tree is out of reach.
bool signalByWalk(const TreeStopOptions& options, int signalNumber)
{
    const pid_t group = options.roots.script;
    const std::vector<pid_t> below = descendants(group, options.pgrep);
    kill(-group, signalNumber);
    for (pid_t pid : below)
        if (getpgid(pid) != group) kill(pid, signalNumber);  // the group had it already
    return false;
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

bool terminateTree(const TreeStopOptions& options)
{
    std::set<Identity> signalled;
    std::map<Identity, bool> handles;  // of the signalled processes: whether they catch SIGTERM
    for (bool firstPass = true;; firstPass = false) {
        const auto table = readProcessTable();
        if (!table) return signalByWalk(options, SIGTERM);
        reapOrphans(*table, options.roots.self);
        const std::vector<ProcessEntry> build = buildProcesses(*table, options.roots, isSpawnedChild);

        std::map<pid_t, const ProcessEntry*> byPid;
        for (const ProcessEntry& entry : build) byPid[entry.pid] = &entry;
        // Left alone: below a signalled process that handles SIGTERM, at any depth.
        std::map<pid_t, bool> leftAlone;
        auto isLeftAlone = [&](auto& self, const ProcessEntry& entry) -> bool {
            if (firstPass) return false;
            if (const auto known = leftAlone.find(entry.pid); known != leftAlone.end()) return known->second;
            leftAlone[entry.pid] = false;  // a guard against cycles in a torn snapshot
            bool result = false;
            if (const auto parent = byPid.find(entry.parent);
                parent != byPid.end() && parent->second->alive()) {
                const auto handled = handles.find(identity(*parent->second));
                result = (handled != handles.end() && handled->second) ||
                    (!signalled.count(identity(*parent->second)) && self(self, *parent->second));
            }
            leftAlone[entry.pid] = result;
            return result;
        };

        bool waiting = false;  // for a signalled process that does not handle SIGTERM
        for (const ProcessEntry& entry : build) {
            if (!entry.alive()) continue;
            const Identity id = identity(entry);
            if (signalled.count(id)) {
                if (!handles[id]) waiting = true;
                continue;
            }
            if (isLeftAlone(isLeftAlone, entry)) continue;
            kill(entry.pid, SIGTERM);
            signalled.insert(id);
            handles[id] = handlesTermination(entry.pid);
            waiting = true;  // it may fork before the signal lands
        }

        if (!waiting) {
            for (const ProcessEntry& entry : build)
                if (entry.alive()) return false;
            return true;
        }
        if (shouldStop(options)) return false;
        std::this_thread::sleep_for(passInterval);
    }
}

bool killTree(const TreeStopOptions& options)
{
    for (;;) {
        const auto table = readProcessTable();
        if (!table) return signalByWalk(options, SIGKILL);
        reapOrphans(*table, options.roots.self);
        bool remains = false;
        for (const ProcessEntry& entry : buildProcesses(*table, options.roots, isSpawnedChild)) {
            if (!entry.alive()) continue;
            remains = true;
            kill(entry.pid, SIGKILL);
        }
        if (!remains) return true;
        kill(-options.roots.script, SIGKILL);
        if (shouldStop(options)) return false;
        std::this_thread::sleep_for(passInterval);
    }
}

}  // namespace kestrune
