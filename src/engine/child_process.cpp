// posix_spawn with the file actions and attributes that give the child a clean start.
#include "engine/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
extern "C" {  // glibc 2.36 declares these without C linkage for C++
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/child_signal.h"

namespace kestrune {

namespace {

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::optional<LaunchedChild> launchChild(const std::string& program, const std::string& argument,
    const std::map<std::string, std::string>& environment)
{
    // The script's end is known only if we reap it ourselves.
    restoreDefaultChildSignal();

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    const int readEnd = pipeFds[0];
    const int writeEnd = pipeFds[1];
    // A larger pipe means fewer wake-ups when the script floods; the default still works.
    fcntl(readEnd, F_SETPIPE_SZ, 1 << 20);

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, writeEnd, STDERR_FILENO);
    // Libraries of the GUI open descriptors without close-on-exec; a leaked lock or pipe end
    // would outlive the build in the script's processes.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_setsigmask(&setup.attributes, &noSignals);
    posix_spawnattr_setsigdefault(&setup.attributes, &allSignals);  // e.g. an ignored SIGPIPE
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> entries;
    entries.reserve(environment.size());
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programCopy = program;
    std::string argumentCopy = argument;
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};

    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv, envp.data());
    close(writeEnd);
    if (error != 0) {
        close(readEnd);
        return std::nullopt;
    }

    const int pidfd = pidfd_open(pid, 0);  // close-on-exec by default
    if (pidfd < 0) {
        // Cannot watch it: stop it rather than leave it running unobserved.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(readEnd);
        return std::nullopt;
    }
    return LaunchedChild {pid, pidfd, readEnd};
}

}  // namespace kestrune
