// Starts the build script as a child process in a process group of its own: stdin from /dev/null,
// stdout and stderr on one pipe, exactly the given environment, and nothing else inherited.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

namespace kestrune {

// The descriptors are ours to close; both are close-on-exec.
struct LaunchedChild {
    pid_t pid = -1;
    int pidfd = -1;     // readable once the child has ended
    int outputFd = -1;  // the read end of the child's stdout/stderr pipe
};

// None when the program cannot be started.
std::optional<LaunchedChild> launchChild(const std::string& program, const std::string& argument,
    const std::map<std::string, std::string>& environment);

}  // namespace kestrune
