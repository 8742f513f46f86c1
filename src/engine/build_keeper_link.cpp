// The installer's side of a build: the keeper started with the script's environment, its output
// pipe and a channel, the commands sent over that channel, and the watch for the keeper's exit.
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
#include <thread>
#include <utility>
#include <vector>

#include "engine/bundle.h"
#include "engine/child_processes.h"

namespace kestrune {

namespace {

void closeIfOpen(int& fd)
{
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

std::string keeperBesideThisProgram()
{
    return executableFolder() + "/" + keeper::programName;
}

std::shared_ptr<BuildKeeper> BuildKeeper::start(const Launch& launch)
{
    // A shell that cannot run is a failed launch now, not a status later.
    if (access(launch.shell.c_str(), X_OK) != 0) return nullptr;
    int outputPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0) return nullptr;
    // A larger pipe means fewer wake-ups when the script floods; the default still works.
    fcntl(outputPipe[0], F_SETPIPE_SZ, 1 << 20);
    int channel[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, channel) != 0) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        return nullptr;
    }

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
    request.environment = &entries;
    request.input = channel[1];
    request.output = outputPipe[1];
    request.errors = outputPipe[1];
    request.ownProcessGroup = true;  // a terminal's Ctrl-C is ours to pass on, not the keeper's
    const pid_t pid = spawnProcess(request);
    close(outputPipe[1]);
    close(channel[1]);
    std::shared_ptr<BuildKeeper> keeper(new BuildKeeper);
    keeper->output_ = outputPipe[0];
    keeper->channel_ = channel[0];
    if (pid < 0) return nullptr;
    keeper->pid_ = pid;
    keeper->pidfd_ = pidfd_open(pid, 0);  // close-on-exec by default
    if (keeper->pidfd_ < 0) {
        // Cannot watch it: its channel closes with `keeper`, and it stops the build at once.
        keeper->kill();
        waitpid(pid, nullptr, 0);
        forgetSpawnedChild(pid);
        return nullptr;
    }
    keeper->status_ = fcntl(keeper->channel_, F_DUPFD_CLOEXEC, 0);
    return keeper;
}

BuildKeeper::~BuildKeeper()
{
    closeIfOpen(channel_);
    closeIfOpen(pidfd_);
    closeIfOpen(output_);
    closeIfOpen(status_);
}

int BuildKeeper::takeOutput()
{
    return std::exchange(output_, -1);
}

int BuildKeeper::takeStatusChannel()
{
    return std::exchange(status_, -1);
}

void BuildKeeper::send(const std::string& packet) const
{
    // A keeper that is gone has nothing left to stop; no SIGPIPE for telling it.
    while (::send(channel_, packet.data(), packet.size(), MSG_NOSIGNAL) < 0 && errno == EINTR) { }
}

void BuildKeeper::stop() const
{
    send(std::string(1, keeper::stop));
}

void BuildKeeper::kill() const
{
    send(std::string(1, keeper::kill));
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
    pollfd exited {pidfd_, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = poll(&exited, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void BuildKeeper::whenGone(std::function<void()> gone) const
{
    // Its own copy of the pidfd: the watch holds nothing that keeps the channel open.
    const int pidfd = fcntl(pidfd_, F_DUPFD_CLOEXEC, 0);
    const pid_t pid = pid_;
    std::thread([pidfd, pid, gone = std::move(gone)] {
        siginfo_t info {};
        while (waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, WEXITED) != 0 && errno == EINTR) { }
        forgetSpawnedChild(pid);
        close(pidfd);
        gone();
    }).detach();
}

std::optional<BuildKeeper::ScriptEnd> BuildKeeper::readScriptEnd(int statusChannel)
{
    char packet[32];
    ssize_t n;
    while ((n = recv(statusChannel, packet, sizeof packet, 0)) < 0 && errno == EINTR) { }
    if (n < 2 || (packet[0] != keeper::scriptEnded && packet[0] != keeper::buildEnded)) return std::nullopt;
    ScriptEnd end;
    end.leftNothing = packet[0] == keeper::buildEnded;
    if (std::from_chars(packet + 1, packet + n, end.terminationStatus).ec != std::errc()) return std::nullopt;
    return end;
}

}  // namespace kestrune
