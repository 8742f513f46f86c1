#include "engine/process/build_cgroup.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/base/unique_fd.h"

namespace kestrune {

namespace {

// The mount point of the cgroup2 hierarchy: alone at /sys/fs/cgroup on a current desktop, at
// /sys/fs/cgroup/unified beside the v1 controllers in a hybrid layout.
std::optional<std::string> hierarchyRoot()
{
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type;
    std::string rest;
    while (mounts >> device >> point >> type && std::getline(mounts, rest))
        if (type == "cgroup2") return point;
    return std::nullopt;
}

bool writeWord(const std::string& path, const std::string& word)
{
    const UniqueFd fd(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) return false;
    ssize_t written;
    while ((written = write(fd.get(), word.data(), word.size())) < 0 && errno == EINTR) { }
    return written == static_cast<ssize_t>(word.size());
}

}  // namespace

std::optional<std::string> ownCgroup()
{
    const auto root = hierarchyRoot();
    if (!root) return std::nullopt;
    // The unified hierarchy's line is "0::/path".
    std::ifstream own("/proc/self/cgroup");
    for (std::string line; std::getline(own, line);)
        if (line.starts_with("0::/")) {
            const std::string path = line.substr(3);
            return path == "/" ? *root : *root + path;
        }
    return std::nullopt;
}

namespace {

std::string testSwitch()
{
    const char* value = std::getenv(noCgroupVariable);
    return value ? value : "";
}

}  // namespace

std::optional<std::string> makeBuildCgroup()
{
    if (!testSwitch().empty()) return std::nullopt;
    return makeCgroupBelowOwn();
}

bool mayAskForScope()
{
    return testSwitch() != "1";
}

std::optional<std::string> makeCgroupBelowOwn()
{
    const auto parent = ownCgroup();
    if (!parent) return std::nullopt;
    static std::atomic<unsigned> made {0};
    const std::string folder =
        *parent + "/kestrune-build-" + std::to_string(getpid()) + "-" + std::to_string(++made);
    if (mkdir(folder.c_str(), 0755) != 0) return std::nullopt;
    // Without cgroup.kill (before Linux 5.14) nothing outruns a fork chain: not worth having.
    if (access((folder + "/cgroup.kill").c_str(), W_OK) != 0 || !cgroupPopulated(folder)) {
        rmdir(folder.c_str());
        return std::nullopt;
    }
    return folder;
}

bool enterCgroup(const std::string& folder)
{
    return writeWord(folder + "/cgroup.procs", "0");
}

std::optional<bool> cgroupPopulated(const std::string& folder)
{
    std::ifstream events(folder + "/cgroup.events");
    std::string key;
    int value = 0;
    while (events >> key >> value)
        if (key == "populated") return value != 0;
    return std::nullopt;
}

bool killCgroup(const std::string& folder)
{
    return writeWord(folder + "/cgroup.kill", "1");
}

bool endCgroup(const std::string& folder, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool empty = false;
    for (;;) {
        const auto populated = cgroupPopulated(folder);
        if (!populated) return false;  // gone already, or never ours
        if (!*populated) {
            empty = true;
            break;
        }
        killCgroup(folder);
        if (std::chrono::steady_clock::now() >= deadline) break;
        // The kernel tells of the change in cgroup.events with POLLPRI; a short look again covers
        // a notice that came between the read and the poll.
        // Neither call's failure matters: the loop reads the file again and keeps to its deadline.
        const UniqueFd events(open((folder + "/cgroup.events").c_str(), O_RDONLY | O_CLOEXEC));
        if (events) {
            char ignored[256];
            [[maybe_unused]] const ssize_t n = read(events.get(), ignored, sizeof ignored);
            pollfd change {events.get(), POLLPRI, 0};
            poll(&change, 1, 20);
        }
    }
    rmdir(folder.c_str());
    return empty;
}

}  // namespace kestrune
