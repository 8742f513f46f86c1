// The installer's side of a build: the keeper started with the script's environment, its output
// pipe and a channel, the commands sent over that channel, and the watch for the keeper's exit.
#include "engine/build/build_keeper_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
extern "C" {  // glibc 2.36 declares these without C linkage for C++
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <signal.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/bundle.h"
#include "engine/base/unique_fd.h"
#include "engine/process/build_cgroup.h"
#include "engine/process/child_processes.h"
#include "engine/process/group_stop.h"

namespace kestrune {

namespace {

// How long the keeper may take to start the script and say so; through the user's service
// manager, which answers at once when it is there at all, a bus that never answers costs less.
constexpr int startWordMs = 5000;
constexpr int startWordThroughScopeMs = 1000;
// How long the kill of what a dead keeper left may take.
constexpr auto orphanKill = std::chrono::seconds(2);
// How long a keeper told to kill the build at once may take to do so and exit.
constexpr auto longestKeeperStop = std::chrono::seconds(2);

// The keeper's first word: the script's pid and whether the cgroup holds the build.
struct StartWord {
    pid_t script = -1;
    bool inCgroup = false;
    std::string cgroup;  // when the keeper made it itself
};

std::optional<StartWord> readStartWord(int channel, int limitMs)
{
    pollfd ready {channel, POLLIN, 0};
    int polled;
    while ((polled = poll(&ready, 1, limitMs)) < 0 && errno == EINTR) { }
    if (polled <= 0) return std::nullopt;
    char packet[4096];
    ssize_t n;
    while ((n = recv(channel, packet, sizeof packet, 0)) < 0 && errno == EINTR) { }
    if (n < 2 || packet[0] != keeper::started) return std::nullopt;
    const std::string_view text(packet + 1, static_cast<std::size_t>(n - 1));
    StartWord word;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), word.script);
    if (failure != std::errc()) return std::nullopt;
    const std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
    constexpr std::string_view inCgroup = " cgroup";
    word.inCgroup =
        rest.starts_with(inCgroup) && (rest.size() == inCgroup.size() || rest[inCgroup.size()] == ' ');
    if (word.inCgroup && rest.size() > inCgroup.size() + 1) word.cgroup = rest.substr(inCgroup.size() + 1);
    return word;
}

}  // namespace

struct BuildKeeper::Settled {
    std::mutex mutex;
    std::condition_variable changed;
    bool settled = false;
};

BuildKeeper::BuildKeeper()
    : settled_(std::make_shared<Settled>())
{
}

std::string keeperBesideThisProgram()
{
    return executableFolder() + "/" + keeper::programName;
}

std::shared_ptr<BuildKeeper> BuildKeeper::start(const Launch& launch)
{
    // A shell that cannot run is a failed launch now, not a status later.
    if (access(launch.shell.c_str(), X_OK) != 0) return nullptr;
    // Where it can be had, the kernel keeps the build's processes together for us: in a cgroup
    // we make ourselves (as root), else in a transient scope from the user's service manager.
    if (const auto cgroup = makeBuildCgroup()) return startOnce(launch, cgroup, false);
    // A scope runner that cannot reach a service manager ends without starting the keeper; then
    // the keeper starts alone. One that started it is used whatever the keeper made of it: the
    // script has begun.
    if (!launch.scopeRunner.empty() && mayAskForScope() && access(launch.scopeRunner.c_str(), X_OK) == 0)
        if (auto keeper = startOnce(launch, std::nullopt, true)) return keeper;
    return startOnce(launch, std::nullopt, false);
}

std::shared_ptr<BuildKeeper> BuildKeeper::startOnce(
    const Launch& launch, const std::optional<std::string>& cgroup, bool throughScope)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return nullptr;
    UniqueFd outputRead(pipeEnds[0]);
    UniqueFd outputWrite(pipeEnds[1]);
    // A larger pipe means fewer wake-ups when the script floods; the default still works.
    fcntl(outputRead.get(), F_SETPIPE_SZ, 1 << 20);
    int channelEnds[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, channelEnds) != 0) return nullptr;
    UniqueFd channel(channelEnds[0]);
    UniqueFd keeperChannel(channelEnds[1]);
    // The reader's own copy of the channel, for the keeper's last word.
    UniqueFd statusChannel(fcntl(channel.get(), F_DUPFD_CLOEXEC, 0));
    if (!statusChannel) return nullptr;

    std::vector<std::string> entries;
    if (launch.environment) {
        entries.reserve(launch.environment->size());
        for (const auto& [name, value] : *launch.environment) entries.push_back(name + "=" + value);
    }
    // The keeper hands its own environment, standard output and error to the script unchanged;
    // its standard input is the channel.
    SpawnRequest request;
    request.program = launch.keeper;
    request.arguments = {launch.shell, launch.script};
    if (cgroup) request.arguments.insert(request.arguments.begin(), {"--cgroup", *cgroup});
    if (throughScope) {
        // As `systemd-run --user --scope` does it: the keeper runs in a scope delegated to it, and
        // makes the build's cgroup below it.
        request.program = launch.scopeRunner;
        request.arguments = {"--user", "--scope", "--quiet", "--collect", "--property=Delegate=yes", "--",
            launch.keeper, "--own-cgroup", launch.shell, launch.script};
    }
    request.environment = &entries;
    request.input = keeperChannel.get();
    request.output = outputWrite.get();
    request.errors = outputWrite.get();
    request.ownProcessGroup = true;  // a terminal's Ctrl-C is ours to pass on, not the keeper's
    const pid_t pid = spawnProcess(request);
    const int spawnError = errno;
    outputWrite.reset();
    keeperChannel.reset();
    std::shared_ptr<BuildKeeper> keeper(new BuildKeeper);
    keeper->output_ = std::move(outputRead);
    keeper->channel_ = std::move(channel);
    keeper->status_ = std::move(statusChannel);
    if (pid < 0) {
        if (cgroup) rmdir(cgroup->c_str());
        errno = spawnError;
        return nullptr;
    }
    keeper->pid_ = pid;
    keeper->pidfd_.reset(pidfd_open(pid, 0));  // close-on-exec by default
    const auto word = keeper->pidfd_
        ? readStartWord(keeper->channel_.get(), throughScope ? startWordThroughScopeMs : startWordMs)
        : std::nullopt;
    if (!word) {
        // Cannot watch it, or it never started the script: it goes, and the build with it.
        const int error = !keeper->pidfd_ ? errno : ETIMEDOUT;
        ::kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }  // a signal must not leave a zombie
        forgetSpawnedChild(pid);
        if (cgroup) endCgroup(*cgroup, orphanKill);
        errno = error;
        return nullptr;
    }
    keeper->scriptGroup_ = word->script;
    if (cgroup && word->inCgroup)
        keeper->cgroup_ = cgroup;
    else if (cgroup)
        rmdir(cgroup->c_str());  // the keeper could not use it; it may still be inside it
    else if (throughScope && word->inCgroup && !word->cgroup.empty()) {
        keeper->cgroup_ = word->cgroup;
        keeper->inScope_ = true;
    }
    return keeper;
}

BuildKeeper::~BuildKeeper() = default;

int BuildKeeper::takeOutput()
{
    return output_.release();
}

int BuildKeeper::takeStatusChannel()
{
    return status_.release();
}

void BuildKeeper::send(const std::string& packet) const
{
    // A keeper that is gone has nothing left to stop; no SIGPIPE for telling it.
    while (::send(channel_.get(), packet.data(), packet.size(), MSG_NOSIGNAL) < 0 && errno == EINTR) { }
}

void BuildKeeper::stop() const
{
    send(std::string(1, keeper::stop));
}

void BuildKeeper::kill() const
{
    if (cgroup_) killCgroup(*cgroup_);
    send(std::string(1, keeper::kill));
}

void BuildKeeper::killKeeper() const
{
    pidfd_send_signal(pidfd_.get(), SIGKILL, nullptr, 0);
}

void BuildKeeper::end(std::chrono::milliseconds grace) const
{
    send(keeper::end + std::to_string(grace.count()));
}

bool BuildKeeper::hasExited() const
{
    return waitForExit(std::chrono::milliseconds(0));
}

bool BuildKeeper::waitForExit(std::chrono::milliseconds limit) const
{
    pollfd exited {pidfd_.get(), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = poll(&exited, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool BuildKeeper::waitUntilSettled(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(settled_->mutex);
    return settled_->changed.wait_for(lock, limit, [this] { return settled_->settled; });
}

void BuildKeeper::stopWhatIsLeft(
    const std::optional<std::string>& cgroup, pid_t scriptGroup, bool keeperEndedWell)
{
    if (cgroup)
        endCgroup(*cgroup, orphanKill);
    else if (!keeperEndedWell)
        killProcessGroupTree(scriptGroup, StopClock::now() + orphanKill);
}

bool BuildKeeper::whenGone(std::function<void()> gone) const
{
    // What the waiter does once the keeper has exited.
    auto afterEnd = [pid = pid_, cgroup = cgroup_, group = scriptGroup_, settled = settled_](int pidfd) {
        siginfo_t info {};
        while (waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, WEXITED) != 0 && errno == EINTR) { }
        forgetSpawnedChild(pid);
        // The keeper exits 0 only once nothing of the build is left; any other end (a SIGKILL,
        // a crash) may leave the build running without it.
        stopWhatIsLeft(cgroup, group, info.si_code == CLD_EXITED && info.si_status == 0);
        {
            std::lock_guard lock(settled->mutex);
            settled->settled = true;
        }
        settled->changed.notify_all();
    };
    // Its own copy of the pidfd: the watch holds nothing that keeps the channel open.
    if (UniqueFd pidfd(fcntl(pidfd_.get(), F_DUPFD_CLOEXEC, 0)); pidfd) {
        try {
            std::thread([pidfd = std::move(pidfd), afterEnd, gone = std::move(gone)] {
                afterEnd(pidfd.get());
                gone();
            }).detach();
            return true;
        } catch (const std::system_error&) {
            // The waiter was never started; its copy of the pidfd is closed with it.
        }
    }
    // Nothing can follow the build: it ends now, and we wait for that here.
    end(std::chrono::milliseconds(0));
    if (!waitForExit(longestKeeperStop)) killKeeper();
    afterEnd(pidfd_.get());
    return false;
}

std::optional<BuildKeeper::ScriptEnd> BuildKeeper::readScriptEnd(int statusChannel)
{
    char packet[32];
    ssize_t n;
    while ((n = recv(statusChannel, packet, sizeof packet, 0)) < 0 && errno == EINTR) { }
    if (n < 2) return std::nullopt;
    ScriptEnd end;
    if (packet[0] == keeper::couldNotStart) {
        if (std::from_chars(packet + 1, packet + n, end.startError).ec != std::errc()) return std::nullopt;
        end.terminationStatus = 127;
        end.leftNothing = true;
        return end;
    }
    if (packet[0] != keeper::scriptEnded && packet[0] != keeper::buildEnded) return std::nullopt;
    end.leftNothing = packet[0] == keeper::buildEnded;
    if (std::from_chars(packet + 1, packet + n, end.terminationStatus).ec != std::errc()) return std::nullopt;
    return end;
}

}  // namespace kestrune
