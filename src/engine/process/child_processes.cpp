// Starting programs and tools; the record of the children started on purpose.
#include "engine/process/child_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <sys/wait.h>
#include <thread>

#include "engine/base/unique_fd.h"
#include "engine/process/child_signal.h"

extern char** environ;

namespace kestrune {

namespace {

// The file actions and attributes of one spawn. Each call returns an error number (ENOMEM at
// most); the first one is kept, and the spawn is not tried with a setup that is missing a part.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    int error = 0;
    SpawnSetup()
    {
        actionsMade_ = check(posix_spawn_file_actions_init(&actions));
        attributesMade_ = check(posix_spawnattr_init(&attributes));
    }
    ~SpawnSetup()
    {
        if (actionsMade_) posix_spawn_file_actions_destroy(&actions);
        if (attributesMade_) posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool check(int result)
    {
        if (result != 0 && error == 0) error = result;
        return result == 0;
    }

private:
    bool actionsMade_ = false;
    bool attributesMade_ = false;
};

// The children this process started, by pid. Held under the lock across posix_spawn, so
// that a reaper looking for strays never sees one of ours before it is noted.
struct SpawnedChildren {
    std::mutex mutex;
    std::set<pid_t> pids;
};

SpawnedChildren& spawnedChildren()
{
    // Never destroyed: a detached stop that still runs while the program ends may ask it.
    static SpawnedChildren& children = *new SpawnedChildren;
    return children;
}

void useDescriptor(SpawnSetup& setup, int fd, int target, int nullMode)
{
    if (fd >= 0)
        setup.check(posix_spawn_file_actions_adddup2(&setup.actions, fd, target));
    else
        setup.check(posix_spawn_file_actions_addopen(&setup.actions, target, "/dev/null", nullMode, 0));
}

}  // namespace

pid_t spawnProcess(const SpawnRequest& request)
{
    // A child's status is known only if we reap it ourselves.
    restoreDefaultChildSignal();

    SpawnSetup setup;
    if (setup.error == 0) {
        useDescriptor(setup, request.input, STDIN_FILENO, O_RDONLY);
        useDescriptor(setup, request.output, STDOUT_FILENO, O_WRONLY);
        useDescriptor(setup, request.errors, STDERR_FILENO, O_WRONLY);
        // Libraries of the GUI open descriptors without close-on-exec; a leaked lock or pipe end
        // would outlive the child in its own children.
        setup.check(posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1));

        sigset_t noSignals;
        sigemptyset(&noSignals);
        sigset_t allSignals;
        sigfillset(&allSignals);
        setup.check(posix_spawnattr_setsigmask(&setup.attributes, &noSignals));
        setup.check(
            posix_spawnattr_setsigdefault(&setup.attributes, &allSignals));  // e.g. an ignored SIGPIPE
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (request.ownProcessGroup) {
            // A terminal's Ctrl-C reaches our group, not the child's: the child hears of it from us.
            setup.check(posix_spawnattr_setpgroup(&setup.attributes, 0));
            flags |= POSIX_SPAWN_SETPGROUP;
        }
        setup.check(posix_spawnattr_setflags(&setup.attributes, flags));
    }
    if (setup.error != 0) {
        errno = setup.error;
        return -1;
    }

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(request.program.c_str()));
    for (const std::string& argument : request.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (request.environment) {
        for (const std::string& entry : *request.environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
    }

    SpawnedChildren& children = spawnedChildren();
    std::lock_guard lock(children.mutex);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, request.program.c_str(), &setup.actions, &setup.attributes,
        argv.data(), request.environment ? envp.data() : environ);
    if (error != 0) {
        errno = error;
        return -1;
    }
    children.pids.insert(pid);
    return pid;
}

bool isSpawnedChild(pid_t pid)
{
    SpawnedChildren& children = spawnedChildren();
    std::lock_guard lock(children.mutex);
    return children.pids.count(pid) > 0;
}

void forgetSpawnedChild(pid_t pid)
{
    SpawnedChildren& children = spawnedChildren();
    std::lock_guard lock(children.mutex);
    children.pids.erase(pid);
}

namespace {

pid_t spawnTool(const std::string& program, const std::vector<std::string>& args, int stdoutFd)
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
    forgetSpawnedChild(pid);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

}  // namespace

std::optional<ToolResult> runTool(const std::string& program, const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    UniqueFd readEnd(pipeFds[0]);
    UniqueFd writeEnd(pipeFds[1]);
    const pid_t pid = spawnTool(program, args, writeEnd.get());
    writeEnd.reset();  // the tool's copy alone keeps the pipe open, so its end is our end of file
    if (pid < 0) return std::nullopt;

    // Read to the end before waiting, so a chatty tool can never fill the pipe and stall.
    ToolResult result;
    char buffer[4096];
    bool readToEnd = false;
    for (;;) {
        const ssize_t n = read(readEnd.get(), buffer, sizeof buffer);
        if (n > 0)
            result.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) {
            readToEnd = n == 0;
            break;
        }
    }
    // Closed before the wait: a tool still writing then ends on SIGPIPE instead of blocking us.
    readEnd.reset();
    result.exitCode = waitFor(pid);
    if (!readToEnd) return std::nullopt;  // its output is cut short: no answer to go by
    return result;
}

bool startTool(const std::string& program, const std::vector<std::string>& args)
{
    const pid_t pid = spawnTool(program, args, -1);
    if (pid < 0) return false;
    std::thread([pid] { waitFor(pid); }).detach();
    return true;
}

}  // namespace kestrune
