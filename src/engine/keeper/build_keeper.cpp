// One thread, one poll: the channel, the signals (SIGCHLD among them), and while a stop is under
// way a pass over the tree every few milliseconds. The keeper exits once the script has ended
// and nothing of the build is left; the installer learns of that from the keeper's own end.
#include "engine/keeper/build_keeper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/unique_fd.h"
#include "engine/keeper/tree_stop.h"
#include "engine/process/build_cgroup.h"
#include "engine/process/child_processes.h"
#include "engine/process/keeper_protocol.h"

namespace kestrune {

namespace {

using namespace std::chrono_literals;

// However long a clean-up takes, a SIGTERM round stops scanning for newcomers after this.
constexpr auto longestRound = 10s;
// Long enough for a scan of /proc to be a small part of the time, short enough that a fork
// loop gets few turns between two passes.
constexpr int passIntervalMs = 5;

class Keeper {
public:
    Keeper(int channel, pid_t script, std::optional<std::string> cgroup)
        : channel_(channel),
          tree_ {{getpid(), script}, std::move(cgroup)}
    {
    }

    // What came over the channel; its end means the installer is gone, however it ended.
    void heard()
    {
        char packet[32];
        const ssize_t n = recv(channel_, packet, sizeof packet, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            channelOpen_ = false;
            stopWithin(stopGrace);
            return;
        }
        switch (packet[0]) {
        case keeper::stop:
            beginRound();
            break;
        case keeper::kill:
            killBy(StopClock::now());
            break;
        case keeper::end: {
            long long ms = stopGrace.count();
            std::from_chars(packet + 1, packet + n, ms);
            stopWithin(std::chrono::milliseconds(ms));
            break;
        }
        default:
            break;
        }
    }

    // SIGTERM, SIGINT, SIGHUP to the keeper itself (a session's end, say): as the installer's end.
    void stopWithin(std::chrono::milliseconds grace)
    {
        beginRound();
        killBy(StopClock::now() + grace);
    }

    // Reaps every child that has ended: the script with its status, which goes to the installer
    // at once, and the orphans of the build.
    void reap()
    {
        int status = 0;
        pid_t pid;
        while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
            if (pid != tree_.roots.script || scriptEnded_) continue;
            forgetSpawnedChild(pid);
            report(WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        }
    }

    void report(int status)
    {
        endWith((treeRemains(tree_) ? keeper::scriptEnded : keeper::buildEnded) + std::to_string(status));
    }

    // The script could not be started at all, for want of a process, say.
    void reportStartFailure(int error) { endWith(keeper::couldNotStart + std::to_string(error)); }

    // One step of the stop under way. True once the keeper's work is done.
    bool step()
    {
        if (round_ && !roundOver_) roundOver_ = round_->pass();
        if (killAt_ && StopClock::now() >= *killAt_) killPass(tree_);
        return scriptEnded_ && !treeRemains(tree_);
    }

    // How long poll may wait: for ever unless something is under way.
    int timeoutMs() const { return (round_ && !roundOver_) || killAt_ || scriptEnded_ ? passIntervalMs : -1; }

    int channel() const { return channelOpen_ ? channel_ : -1; }

private:
    void endWith(const std::string& packet)
    {
        scriptEnded_ = true;
        send(channel_, packet.data(), packet.size(), MSG_NOSIGNAL);
        // Its leftovers are stopped as a service manager stops a unit's once its main process ended.
        stopWithin(stopGrace);
    }

    void beginRound()
    {
        if (!round_) round_.emplace(tree_, StopClock::now() + longestRound);
    }

    void killBy(StopClock::time_point when)
    {
        if (!killAt_ || when < *killAt_) killAt_ = when;
    }

    int channel_;
    bool channelOpen_ = true;
    BuildTree tree_;
    bool scriptEnded_ = false;
    std::optional<TerminationRound> round_;  // never more than one: a handler hears SIGTERM once
    bool roundOver_ = false;
    std::optional<StopClock::time_point> killAt_;
};

}  // namespace

int runBuildKeeper(int argc, char** argv)
{
    // --cgroup FOLDER: one the installer made; --own-cgroup: one to make below the keeper's own
    // (a transient scope the user's service manager delegated to it).
    std::optional<std::string> cgroup;
    std::optional<std::string> madeHere;
    if (argc == 5 && std::string_view(argv[1]) == "--cgroup") {
        cgroup = argv[2];
        argv += 2;
        argc -= 2;
    } else if (argc == 4 && std::string_view(argv[1]) == "--own-cgroup") {
        cgroup = madeHere = makeCgroupBelowOwn();
        argv += 1;
        argc -= 1;
    }
    if (argc != 3) return 2;
    const int channel = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (channel < 0) return 2;
    adoptOrphans();
    // The script is started inside the cgroup and the keeper leaves it at once: everything of the
    // build is in it from its first moment, and nothing else. Without a way back, no cgroup.
    const std::optional<std::string> home = ownCgroup();
    if (cgroup && !(home && enterCgroup(*cgroup))) cgroup.reset();

    sigset_t watched;
    sigemptyset(&watched);
    for (int number : {SIGCHLD, SIGTERM, SIGINT, SIGHUP}) sigaddset(&watched, number);
    sigprocmask(SIG_BLOCK, &watched, nullptr);
    const UniqueFd signals(signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK));

    // A keeper deaf to the script's end and to quit signals could never stop the build: without
    // its signal descriptor the script is not started, and the installer is told why.
    pid_t script = -1;
    int startError = errno;
    if (signals) {
        SpawnRequest request;
        request.program = argv[1];
        request.arguments = {argv[2]};
        request.output = STDOUT_FILENO;
        request.errors = STDERR_FILENO;
        request.ownProcessGroup = true;
        script = spawnProcess(request);
        startError = errno;
    }
    if (cgroup && !enterCgroup(*home)) cgroup.reset();
    if (!cgroup && madeHere) rmdir(madeHere->c_str());
    std::string started = keeper::started + std::to_string(script) + (cgroup ? " cgroup" : " keeper");
    if (cgroup && madeHere) started += " " + *cgroup;
    send(channel, started.data(), started.size(), MSG_NOSIGNAL);
    // Our copies of the pipe go: it ends with the last of the script's writers.
    const UniqueFd null(open("/dev/null", O_RDWR | O_CLOEXEC));
    for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (!null || dup2(null.get(), standard) < 0) close(standard);

    Keeper keeper(channel, script, cgroup);
    if (script < 0) keeper.reportStartFailure(startError);
    for (;;) {
        pollfd watchedFds[2] = {{keeper.channel(), POLLIN, 0}, {signals.get(), POLLIN, 0}};
        if (poll(watchedFds, 2, keeper.timeoutMs()) < 0 && errno != EINTR) break;
        if (watchedFds[1].revents != 0) {
            signalfd_siginfo info {};
            while (read(signals.get(), &info, sizeof info) == sizeof info)
                if (info.ssi_signo != SIGCHLD) keeper.stopWithin(stopGrace);
            keeper.reap();
        }
        if (watchedFds[0].revents != 0) keeper.heard();
        keeper.reap();
        if (keeper.step()) break;
    }
    while (waitpid(-1, nullptr, WNOHANG) > 0) { }
    // Empty now, and no longer needed by anyone.
    if (cgroup) rmdir(cgroup->c_str());
    return 0;
}

}  // namespace kestrune
