// What the benchmarks read of their own process: CPU time used and memory from /proc.
#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace kestrune::bench {

// User and system time this process has used so far, in seconds.
inline double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Kilobytes from a line of /proc/self/status, e.g. "VmHWM:".
inline long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    return -1;
}

// Starts the peak resident size ("VmHWM:") again from the present size.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace kestrune::bench
