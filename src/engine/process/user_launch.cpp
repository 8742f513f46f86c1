// Programs for the user, by a double fork: a short-lived middle process, reaped at once, starts the
// program and leaves it to init. Since the installer is no subreaper, the program never comes back
// to it. Everything between fork and exec is async-signal-safe, as a threaded GUI process requires.
#include "engine/process/user_launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "engine/base/file_checks.h"
#include "engine/base/unique_fd.h"

extern char** environ;

namespace kestrune {

namespace {

struct LaunchPlan {
    const char* program;
    char* const* argv;
    char* const* envp;
    const char* folder;
    int reportFd;  // write end, close-on-exec: stays silent when the exec succeeds
    int maxFd;
};

// Sends errno up the report pipe and ends the calling process.
[[noreturn]] void fail(int reportFd)
{
    const int error = errno;
    [[maybe_unused]] const auto written = write(reportFd, &error, sizeof error);
    _exit(127);
}

// Closes every descriptor above standard error except `keep`.
void closeInherited(int keep, int maxFd)
{
    const bool closedBelow = keep == 3 || close_range(3, keep - 1, 0) == 0;
    const bool closedAbove = close_range(keep + 1, UINT_MAX, 0) == 0;
    if (closedBelow && closedAbove) return;
    for (int fd = 3; fd < maxFd; ++fd)  // a kernel without close_range
        if (fd != keep) close(fd);      // after the fork: nothing here owns a descriptor
}

// The middle process: prepares what the program inherits, starts it, and ends.
[[noreturn]] void runMiddle(const LaunchPlan& plan)
{
    // Out of the way of the standard descriptors, should the installer have had one closed.
    const int reportFd = fcntl(plan.reportFd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (reportFd < 0) _exit(127);

    // Ignored signals would stay ignored across exec (a game that never sees SIGPIPE or SIGINT).
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &byDefault, nullptr);

    const int null = open("/dev/null", O_RDWR);
    if (null < 0) fail(reportFd);
    for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (dup2(null, standard) < 0) fail(reportFd);
    if (null > STDERR_FILENO) close(null);
    if (chdir(plan.folder) != 0) fail(reportFd);
    // Libraries of the GUI open descriptors without close-on-exec; none of them is the game's.
    closeInherited(reportFd, plan.maxFd);

    const pid_t program = _Fork();
    if (program < 0) fail(reportFd);
    if (program == 0) {
        setsid();  // no terminal, no process group of ours: signals meant for us miss it
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(plan.program, plan.argv, plan.envp);
        fail(reportFd);
    }
    _exit(0);
}

}  // namespace

std::optional<std::string> appRunIn(const std::string& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    const std::string appRun = (std::filesystem::path(folder) / "AppRun").string();
    if (!isExecutableFile(appRun)) return std::nullopt;
    return appRun;
}

bool launchForUser(const std::string& program, const std::string& workingFolder)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    UniqueFd reportRead(report[0]);
    UniqueFd reportWrite(report[1]);

    // Everything the middle process needs is made before the fork: it may not allocate.
    std::string programCopy = program;
    char* argv[] = {programCopy.data(), nullptr};
    const long openMax = sysconf(_SC_OPEN_MAX);
    const LaunchPlan plan {program.c_str(), argv, environ, workingFolder.c_str(), reportWrite.get(),
        openMax > 0 && openMax < INT_MAX ? static_cast<int>(openMax) : 1024};

    // No handler of ours may run in the middle process before it resets them.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);  // fails only for a bad `how`
    const pid_t middle = fork();
    if (middle == 0) runMiddle(plan);  // never returns, so the owners above close nothing there
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    reportWrite.reset();  // the middle's copies alone keep the pipe open now
    if (middle < 0) return false;

    int status = 0;
    pid_t waited;
    while ((waited = waitpid(middle, &status, 0)) < 0 && errno == EINTR) { }
    // ECHILD: the middle was reaped for us (SIGCHLD ignored); its report below still tells.
    const bool middleWentThrough = waited < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // End of file: the exec went through. An errno: something on the way failed.
    int error = 0;
    ssize_t got;
    while ((got = read(reportRead.get(), &error, sizeof error)) < 0 && errno == EINTR) { }
    return got == 0 && middleWentThrough;
}

}  // namespace kestrune
