#include "engine/process/group_stop.h"

#include <signal.h>
#include <unistd.h>

#include <set>

namespace kestrune {

namespace {

bool isStopped(const ProcessEntry& entry)
{
    return entry.state == 'T' || entry.state == 't';
}

}  // namespace

std::vector<ProcessEntry> freezeProcesses(const ProcessLister& list, StopClock::time_point giveUpAt)
{
    std::set<ProcessIdentity> sent;
    for (;;) {
        const auto listed = list();
        if (!listed) return {};
        std::vector<ProcessEntry> found;
        bool settled = true;
        for (const ProcessEntry& entry : *listed) {
            if (!entry.alive()) continue;
            found.push_back(entry);
            if (sent.insert(identityOf(entry)).second) {
                kill(entry.pid, SIGSTOP);
                settled = false;
            } else if (!isStopped(entry)) {
                settled = false;  // the signal is on its way; it may fork once more meanwhile
            }
        }
        if (settled || StopClock::now() >= giveUpAt) return found;
    }
}

bool killProcessGroupTree(pid_t group, StopClock::time_point giveUpAt)
{
    if (group <= 1) return true;
    // A signal to a process group reaches every member at once, however fast they fork; then
    // what is below the members and left the group (a setsid) is frozen and killed as found.
    const pid_t self = getpid();
    const ProcessLister list = [group, self]() -> std::optional<std::vector<ProcessEntry>> {
        const auto table = readProcessTable();
        if (!table) return std::nullopt;
        std::set<pid_t> inTree;
        for (const ProcessEntry& entry : *table)
            if (entry.group == group && entry.pid != self) inTree.insert(entry.pid);
        // Below the members, at any depth: a snapshot lists parents in no particular order.
        for (bool grew = true; grew;) {
            grew = false;
            for (const ProcessEntry& entry : *table)
                if (entry.pid != self && !inTree.count(entry.pid) && inTree.count(entry.parent))
                    grew = inTree.insert(entry.pid).second || grew;
        }
        std::vector<ProcessEntry> found;
        for (const ProcessEntry& entry : *table)
            if (inTree.count(entry.pid)) found.push_back(entry);
        return found;
    };
    for (;;) {
        kill(-group, SIGKILL);
        const auto frozen = freezeProcesses(list, giveUpAt);
        if (frozen.empty()) return true;
        for (const ProcessEntry& entry : frozen) kill(entry.pid, SIGKILL);
        if (StopClock::now() >= giveUpAt) return false;
    }
}

}  // namespace kestrune
