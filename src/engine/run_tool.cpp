/*
 * Runs helper programs through spawnProcess, either collecting their output or leaving them to
 * run. runTool reads a pipe to end of file and then takes the exit status, while startTool leaves
 * the wait to a detached thread. Both end in waitFor, which also drops the child's pid from the
 * record of spawned children.
 */
#include "engine/run_tool.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/spawn.h"

namespace kestrune {

namespace {

pid_t spawn(const std::string& program, const std::vector<std::string>& args, int stdoutFd)
{
    SpawnRequest request;
    request.program = program;
    request.arguments = args;
    request.output = stdoutFd;
    request.input = STDIN_FILENO;
    return spawnProcess(request);
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            forgetSpawnedChild(pid);
            return -1;
        }
    }
    // Only after the reaping: while the pid is still noted, reapOrphans skips it and leaves the
    // status to this waitpid.
    forgetSpawnedChild(pid);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A tool ended by SIGKILL (9) gives 137.
    return 128 + WTERMSIG(status);
}

}  // namespace

std::optional<ToolResult> runTool(const std::string& program, const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = spawn(program, args, pipeFds[1]);
    // While our own copy of the write end is open, the read below can never see end of file.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }

    // Read to the end before waiting, so a chatty tool can never fill the pipe and stall.
    ToolResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            result.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    result.status = waitFor(pid);
    return result;
}

bool startTool(const std::string& program, const std::vector<std::string>& args)
{
    const pid_t pid = spawn(program, args, -1);
    if (pid < 0) return false;
    // The pid is captured by value, so the thread may outlive this call.
    std::thread([pid] { waitFor(pid); }).detach();
    return true;
}

}  // namespace kestrune
