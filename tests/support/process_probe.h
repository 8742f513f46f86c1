// Looks at other processes through /proc, for tests of process trees.
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <dirent.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kestrune::test {

// Gone, or a zombie waiting for a parent that may never reap it.
inline bool isGone(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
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
        std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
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
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = content.rfind(')');
        if (close == std::string::npos || close + 4 >= content.size()) continue;
        if (content[close + 2] == 'Z' && std::atoi(content.c_str() + close + 4) == parent)
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

// Kills what a failed test left behind, so that it cannot disturb the next.
inline void killAll(const std::vector<pid_t>& pids)
{
    for (pid_t pid : pids) kill(pid, SIGKILL);
}

}  // namespace kestrune::test
