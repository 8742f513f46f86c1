// Looks at other processes through /proc, for tests of process trees.
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace kestrune::test {

// The whole of a /proc file, empty when it cannot be read. Plain read(2): a process that ends
// while its file is read makes the read fail with ESRCH, which a stream would throw.
inline std::string readProcFile(const std::string& path)
{
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return content;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return content;
}

// Gone, or a zombie waiting for a parent that may never reap it.
inline bool isGone(pid_t pid)
{
    const std::string content = readProcFile("/proc/" + std::to_string(pid) + "/stat");
    if (content.empty()) return true;
    const auto close = content.rfind(')');
    return close != std::string::npos && close + 2 < content.size() && content[close + 2] == 'Z';
}

// The live processes whose environment holds `entry` ("NAME=value"), as a build's marker.
inline std::vector<pid_t> processesWith(const std::string& entry)
{
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* item = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(item->d_name));
        if (pid <= 0 || isGone(pid)) continue;
        const std::string content = readProcFile("/proc/" + std::to_string(pid) + "/environ");
        for (std::size_t at = content.find(entry); at != std::string::npos; at = content.find(entry, at + 1))
            if ((at == 0 || content[at - 1] == '\0') &&
                (at + entry.size() == content.size() || content[at + entry.size()] == '\0')) {
                found.push_back(pid);
                break;
            }
    }
    closedir(proc);
    return found;
}

// The zombies among `parent`'s children: ended, never reaped.
inline std::vector<pid_t> zombieChildren(pid_t parent)
{
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* item = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(item->d_name));
        if (pid <= 0) continue;
        const std::string content = readProcFile("/proc/" + std::to_string(pid) + "/stat");
        const auto close = content.rfind(')');
        if (close == std::string::npos || close + 4 >= content.size()) continue;
        if (content[close + 2] == 'Z' && std::atoi(content.c_str() + close + 4) == parent)
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

// True once `condition` holds, false when it still does not after `within`. Looks every 10 ms.
inline bool holds(const std::function<bool()>& condition, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Kills what a failed test left behind, so that it cannot disturb the next.
inline void killAll(const std::vector<pid_t>& pids)
{
    for (pid_t pid : pids) kill(pid, SIGKILL);
}

}  // namespace kestrune::test
