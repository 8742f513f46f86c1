// The script started in a process group of its own, its output on a pipe, watched by a pidfd.
#include "engine/child_process.h"

#include <fcntl.h>
#include <signal.h>
extern "C" {  // glibc 2.36 declares these without C linkage for C++
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/spawn.h"

namespace kestrune {

std::optional<LaunchedChild> launchChild(const std::string& program, const std::string& argument,
    const std::map<std::string, std::string>& environment)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    const int readEnd = pipeFds[0];
    const int writeEnd = pipeFds[1];
    // A larger pipe means fewer wake-ups when the script floods; the default still works.
    fcntl(readEnd, F_SETPIPE_SZ, 1 << 20);

    std::vector<std::string> entries;
    entries.reserve(environment.size());
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    SpawnRequest request;
    request.program = program;
    request.arguments = {argument};
    request.environment = &entries;
    request.output = writeEnd;
    request.errors = writeEnd;
    request.ownProcessGroup = true;
    const pid_t pid = spawnProcess(request);
    close(writeEnd);
    if (pid < 0) {
        close(readEnd);
        return std::nullopt;
    }

    const int pidfd = pidfd_open(pid, 0);  // close-on-exec by default
    if (pidfd < 0) {
        // Cannot watch it: stop it rather than leave it running unobserved.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        forgetSpawnedChild(pid);
        close(readEnd);
        return std::nullopt;
    }
    return LaunchedChild {pid, pidfd, readEnd};
}

}  // namespace kestrune
