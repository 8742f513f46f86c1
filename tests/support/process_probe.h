// Looks at other processes through /proc, for tests of process trees.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace kestrune::test
