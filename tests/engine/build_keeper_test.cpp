// The build's keeper with real processes: the build dies with a killed monitor, one build's
// processes at a time, leftovers stopped and reaped, and what is launched for the user untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/build_cgroup.h"
#include "engine/build_runner.h"
#include "engine/child_processes.h"
#include "process_probe.h"
#include "temp_folder.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string treeBuilder()
{
    return std::string(KESTRUNE_TEST_SCRIPTS) + "/tree_builder.sh";
}

bool saidReady(const BuildRunner& runner)
{
    return std::find(runner.tail().begin(), runner.tail().end(), "ready") != runner.tail().end();
}

pid_t parentOf(pid_t pid)
{
    const std::string stat = test::readProcFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) return -1;
    return static_cast<pid_t>(std::atoi(stat.c_str() + close + 4));
}

std::map<std::string, std::string> environmentWith(const std::string& mode, const std::string& mark)
{
    return {{"PATH", "/usr/bin:/bin"}, {"FIXTURE_MODE", mode}, {"FIXTURE_MARK", mark}};
}

// The monitor started with `mode` and `mark` in its environment; its standard output discarded.
pid_t startMonitor(const std::string& mode, const std::string& mark)
{
    std::vector<std::string> environment {"PATH=/usr/bin:/bin", "HOME=" + std::string(std::getenv("HOME")),
        "FIXTURE_MODE=" + mode, "FIXTURE_MARK=" + mark};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string script = treeBuilder();
    char* argv[] = {const_cast<char*>(KESTRUNE_BUILD_MONITOR), const_cast<char*>(script.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t monitor = -1;
    posix_spawn(&monitor, KESTRUNE_BUILD_MONITOR, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return monitor;
}

// A second quit signal does not wait for a clean-up that takes long: the build is killed at once.
TEST(BuildKeeper, ASecondQuitSignalKillsTheBuildAtOnce)
{
    const std::string mark = "second-signal-" + std::to_string(getpid());
    const pid_t monitor = startMonitor("slow_cleanup", mark);
    ASSERT_GT(monitor, 0);
    ASSERT_TRUE(test::holds([&] { return test::processesWith("FIXTURE_MARK=" + mark).size() >= 3; }, 10s));
    std::this_thread::sleep_for(200ms);
    kill(monitor, SIGINT);
    std::this_thread::sleep_for(200ms);
    const auto secondAt = std::chrono::steady_clock::now();
    kill(monitor, SIGINT);
    int status = 0;
    EXPECT_TRUE(test::holds([&] { return waitpid(monitor, &status, WNOHANG) == monitor; }, 2s))
        << "the monitor waited for the grace";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(test::holds([&] { return test::processesWith("FIXTURE_MARK=" + mark).empty(); }, 1s));
    std::cout << "the monitor and its build were gone "
              << std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - secondAt)
                     .count()
              << " ms after the second SIGINT\n";
    if (waitpid(monitor, nullptr, WNOHANG) == 0) kill(monitor, SIGKILL), waitpid(monitor, nullptr, 0);
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

// SIGKILL, as the OOM killer sends it: the monitor has no word to say, and still nothing of its
// build outlives it by more than a few seconds, whatever kind of worker it started.
TEST(BuildKeeper, NothingOfTheBuildOutlivesAKilledMonitor)
{
    const std::string mark = "killed-monitor-" + std::to_string(getpid());
    const pid_t monitor = startMonitor("every_kind", mark);
    ASSERT_GT(monitor, 0);

    // The keeper, the script, and its five kinds of workers (the spawner's children on top).
    ASSERT_TRUE(test::holds([&] { return test::processesWith("FIXTURE_MARK=" + mark).size() >= 8; }, 10s));
    std::this_thread::sleep_for(300ms);
    kill(monitor, SIGKILL);
    waitpid(monitor, nullptr, 0);

    const auto killedAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(test::holds([&] { return test::processesWith("FIXTURE_MARK=" + mark).empty(); }, 5s))
        << ::testing::PrintToString(test::processesWith("FIXTURE_MARK=" + mark));
    std::cout << "the build was gone "
              << std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - killedAt)
                     .count()
              << " ms after the monitor's SIGKILL\n";
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

// Cancel, then Install at once and again and again: the second build starts only once nothing of
// the first is left, its worker that ignores SIGTERM included. Cancel again sends nothing.
TEST(BuildKeeper, NeverTwoBuildsProcessesAtOnce)
{
    const std::string first = "first-" + std::to_string(getpid());
    const std::string second = "second-" + std::to_string(getpid());
    test::TestMainQueue queue;
    BuildRunner runner(queue);
    runner.start(treeBuilder(), environmentWith("worker_ignores_term", first));
    ASSERT_TRUE(queue.runUntil([&] { return saidReady(runner); }));
    EXPECT_FALSE(runner.stopping());

    runner.cancel();
    EXPECT_TRUE(runner.stopping());
    runner.cancel();  // heard once already: a handler is never told twice
    bool overlapped = false;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!runner.phase().isRunning())
            runner.start(treeBuilder(), environmentWith("worker_ignores_term", second));
        queue.runFor(20ms);
        const bool firstRuns = !test::processesWith("FIXTURE_MARK=" + first).empty();
        const bool secondRuns = !test::processesWith("FIXTURE_MARK=" + second).empty();
        overlapped = overlapped || (firstRuns && secondRuns);
        if (secondRuns && saidReady(runner)) break;
    }
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(test::processesWith("FIXTURE_MARK=" + second).empty()) << "the second build never started";
    EXPECT_TRUE(test::processesWith("FIXTURE_MARK=" + first).empty());

    bool stopped = false;
    runner.stopBeforeExit(200ms, [&] { stopped = true; });
    EXPECT_TRUE(queue.runUntil([&] { return stopped; }, 10s));
    test::killAll(test::processesWith("FIXTURE_MARK=" + first));
    test::killAll(test::processesWith("FIXTURE_MARK=" + second));
}

// A build that succeeds and leaves a worker: done at once, the worker stopped after the grace
// and reaped, no zombie left anywhere; the runner then says nothing is being stopped.
TEST(BuildKeeper, StopsAndReapsTheLeftoversOfAnEndedBuild)
{
    const std::string mark = "leftovers-" + std::to_string(getpid());
    test::TestMainQueue queue;
    BuildRunner runner(queue);
    runner.start(treeBuilder(), environmentWith("leaves_worker", mark));
    ASSERT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning(); }, 5s));
    EXPECT_EQ(runner.phase(), Phase::done());

    EXPECT_TRUE(queue.runUntil([&] { return !runner.stopping(); }, 5s));
    EXPECT_TRUE(test::processesWith("FIXTURE_MARK=" + mark).empty());
    EXPECT_TRUE(test::zombieChildren(getpid()).empty())
        << ::testing::PrintToString(test::zombieChildren(getpid()));
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

// A stand-in desktop opener that starts a long-lived viewer and exits at once, as xdg-open does.
struct StandInOpener {
    test::TempFolder temp;
    fs::path viewerPid = temp.path() / "viewer.pid";
    fs::path opener = temp.path() / "opener";

    StandInOpener()
    {
        std::ofstream(opener) << "#!/bin/sh\n( sleep 600 & echo $! > '" << viewerPid.string()
                              << ".part'; mv '" << viewerPid.string() << ".part' '" << viewerPid.string()
                              << "' )\nexit 0\n";
        fs::permissions(opener, fs::perms::owner_all);
    }

    pid_t viewer() const
    {
        std::ifstream file(viewerPid);
        pid_t pid = -1;
        file >> pid;
        return pid;
    }
};

// What is launched for the user before, during and after a build, a cancelled one and one stopped
// for the program's end included, runs on and was never ours.
TEST(BuildKeeper, WhatIsLaunchedForTheUserIsNeverStopped)
{
    const std::string mark = "user-launch-" + std::to_string(getpid());
    test::TestMainQueue queue;
    BuildRunner runner(queue);
    std::vector<pid_t> viewers;
    std::vector<std::unique_ptr<StandInOpener>> openers;
    auto launch = [&] {
        openers.push_back(std::make_unique<StandInOpener>());
        ASSERT_TRUE(launchForUser(openers.back()->opener.string(), openers.back()->temp.path().string()));
        ASSERT_TRUE(test::holds([&] { return openers.back()->viewer() > 0; }, 5s));
        viewers.push_back(openers.back()->viewer());
    };

    launch();  // before any build
    runner.start(treeBuilder(), environmentWith("term_handler", mark));
    ASSERT_TRUE(queue.runUntil([&] { return saidReady(runner); }));
    launch();  // during one
    runner.cancel();
    launch();  // while it is being stopped
    ASSERT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning() && !runner.stopping(); }, 10s));
    runner.start(treeBuilder(), environmentWith("leaves_worker", mark));
    ASSERT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning(); }, 5s));
    launch();  // after a finished build, its leftovers still being stopped
    bool stopped = false;
    runner.stopBeforeExit(300ms, [&] { stopped = true; });
    ASSERT_TRUE(queue.runUntil([&] { return stopped; }, 10s));

    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(test::processesWith("FIXTURE_MARK=" + mark).empty());
    for (pid_t viewer : viewers) {
        EXPECT_FALSE(test::isGone(viewer)) << viewer;
        EXPECT_NE(parentOf(viewer), getpid()) << viewer;
        kill(viewer, SIGKILL);
    }
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

// Too few processes for the build (an ordinary user's `ulimit -u`, which does not bind root, so
// run as nobody): whatever could not be started, the monitor still ends with its JSON, no abort.
TEST(BuildKeeper, TooFewProcessesEndTheBuildWithItsOutcome)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the monitor as nobody under a process limit";
    test::TempFolder home;
    fs::permissions(home.path(), fs::perms::all);
    const std::string asNobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups -- ";
    if (std::system((asNobody + "test -x " + KESTRUNE_BUILD_MONITOR + " -a -r " + treeBuilder()).c_str()) !=
        0)
        GTEST_SKIP() << "nobody cannot run the monitor from this build folder (or there is no setpriv)";
    for (const int limit : {4, 6, 8, 12}) {
        const std::string command = asNobody + "bash -c 'ulimit -u " + std::to_string(limit) +
            "; exec env -i PATH=/usr/bin:/bin HOME=" + home.path().string() + " FIXTURE_MODE=workers " +
            // A leak check at exit needs a thread of its own, which this limit does not leave.
            "ASAN_OPTIONS=detect_leaks=0 " + KESTRUNE_BUILD_MONITOR + " --cancel-after 1 " + treeBuilder() +
            "' 2>/dev/null";
        FILE* monitor = popen(command.c_str(), "r");
        ASSERT_NE(monitor, nullptr);
        std::string output;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, monitor)) > 0;) output.append(buffer, n);
        const int status = pclose(monitor);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ulimit -u " << limit << ": " << status;
        EXPECT_TRUE(output.starts_with("{\"phase\":")) << "ulimit -u " << limit << ": " << output;
        if (output.find("\"failed\"") != std::string::npos) {
            EXPECT_NE(
                output.find("could not start a process: Resource temporarily unavailable"), std::string::npos)
                << output;
        }
    }
}

// ---- Nothing of the build is left, whatever it does and whatever happens to its keeper -------

// What looks after the build: a cgroup of its own (where this process may make one: as root), one
// in a transient scope from the user's service manager (a stand-in here, since none runs), or the
// keeper alone, forced by the switch that exists for this.
enum class Guard { cgroup, userScope, keeperAlone };

std::string fakeScopeRunner()
{
    return std::string(KESTRUNE_TEST_SCRIPTS) + "/fake_systemd_run.sh";
}

// The stand-in scopes the keeper ran in, removed once empty, as the service manager would.
void removeFakeScopes()
{
    const auto own = ownCgroup();
    if (!own) return;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(*own, ignored))
        if (entry.path().filename().string().starts_with("fake-run-")) rmdir(entry.path().c_str());
}

enum class Trouble {
    cancel,         // the user cancels
    success,        // the script succeeds, leaving the rest running
    keeperKilled,   // SIGKILL to the keeper mid-build
    keeperStopped,  // SIGSTOP to the keeper, then the installer quits
};

struct TreeCase {
    const char* name;
    const char* mode;  // the builder's FIXTURE_MODE
    Trouble trouble;
};

constexpr TreeCase treeCases[] = {
    {"ForkChainOnCancel", "fork_chain", Trouble::cancel},
    {"ForkChainAfterSuccess", "fork_chain_done", Trouble::success},
    // Not every_kind: without a cgroup, a process that left the group by setsid and lost its
    // keeper is beyond anyone's reach (the README says so).
    {"KeeperKilled", "in_group", Trouble::keeperKilled},
    {"KeeperKilledDuringAForkChain", "fork_chain", Trouble::keeperKilled},
    {"KeeperStopped", "fork_chain", Trouble::keeperStopped},
    {"WorkerIgnoresTerm", "worker_ignores_term", Trouble::cancel},
};

// The keeper: this process's child named after it.
pid_t keeperOf(pid_t parent)
{
    const std::string children = test::readProcFile(
        "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    std::istringstream list(children);
    for (pid_t child; list >> child;)
        if (test::readProcFile("/proc/" + std::to_string(child) + "/comm").starts_with("kestrune-build"))
            return child;
    return -1;
}

// The build's process group, as the builder names it in its first line.
pid_t groupIn(const BuildRunner& runner)
{
    for (const std::string& line : runner.tail())
        if (line.starts_with("group ")) return static_cast<pid_t>(std::atoi(line.c_str() + 6));
    return -1;
}

// The read end of a FIFO that every process of the build holds open: it hangs up exactly when the
// last of them is gone, which no scan of /proc can promise against a chain that forks and exits.
class LastProcessWatch {
public:
    LastProcessWatch()
    {
        mkfifo(path().c_str(), 0600);
        fd_ = open(path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~LastProcessWatch() { close(fd_); }
    std::string path() const { return (temp_.path() / "held").string(); }
    bool allGone() const
    {
        char drained[256];
        while (read(fd_, drained, sizeof drained) > 0) { }
        pollfd hangUp {fd_, POLLIN, 0};
        return poll(&hangUp, 1, 0) == 1 && (hangUp.revents & POLLHUP) != 0;
    }

private:
    test::TempFolder temp_;
    int fd_ = -1;
};

class NothingOfTheBuildIsLeft : public ::testing::TestWithParam<std::tuple<TreeCase, Guard>> {
protected:
    void SetUp() override
    {
        if (std::get<1>(GetParam()) == Guard::keeperAlone) setenv(noCgroupVariable, "1", 1);
        if (std::get<1>(GetParam()) == Guard::userScope) setenv(noCgroupVariable, "scope", 1);
    }
    void TearDown() override
    {
        unsetenv(noCgroupVariable);
        removeFakeScopes();
    }
};

TEST_P(NothingOfTheBuildIsLeft, WithinFiveSeconds)
{
    const auto& [treeCase, guard] = GetParam();
    const std::string mark = std::string("tree-") + treeCase.name + "-" + std::to_string(getpid());
    LastProcessWatch watch;
    test::TestMainQueue queue;
    RunnerPrograms programs;
    programs.scopeRunner = fakeScopeRunner();
    BuildRunner runner(queue, {}, programs);
    // What holds the build lock lets it go only once nothing of the build runs.
    bool buildGone = false;
    bool goneTooSoon = false;
    runner.setOnBuildGone([&] {
        buildGone = true;
        goneTooSoon = goneTooSoon || !watch.allGone();
    });
    auto environment = environmentWith(treeCase.mode, mark);
    environment["FIXTURE_PIPE"] = watch.path();
    runner.start(treeBuilder(), environment);
    const std::string expectedGuard = guard == Guard::cgroup ? "a cgroup of its own"
        : guard == Guard::userScope                          ? "a cgroup of its own, in a transient scope"
                                                             : "the keeper alone";
    if (runner.treeGuard() != expectedGuard) {
        runner.stopBeforeExitNow(std::chrono::milliseconds(0));
        if (guard != Guard::keeperAlone)
            GTEST_SKIP() << "no cgroup v2 of this process's own here (as root there is)";
        FAIL() << "the build ran under " << runner.treeGuard();
    }
    const pid_t keeper = keeperOf(getpid());
    ASSERT_GT(keeper, 0);
    ASSERT_TRUE(queue.runUntil([&] { return saidReady(runner); }));
    const pid_t group = groupIn(runner);
    ASSERT_GT(group, 1);
    std::this_thread::sleep_for(200ms);  // the chain is at full speed by now
    if (treeCase.trouble != Trouble::success) {
        ASSERT_FALSE(watch.allGone());
    }

    bool quitDone = false;
    switch (treeCase.trouble) {
    case Trouble::cancel:
        runner.cancel();
        break;
    case Trouble::success:
        break;
    case Trouble::keeperKilled:
        kill(keeper, SIGKILL);
        break;
    case Trouble::keeperStopped:
        kill(keeper, SIGSTOP);
        runner.stopBeforeExit(300ms, [&] { quitDone = true; });
        break;
    }

    // The runner never says the build is over while a process of it still runs.
    const auto since = std::chrono::steady_clock::now();
    bool saidOverTooSoon = false;
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() - since < 5s + 300ms) {
        queue.runFor(10ms);
        gone = watch.allGone();
        const bool saysOver = !runner.phase().isRunning() && !runner.stopping();
        saidOverTooSoon = saidOverTooSoon || (saysOver && !gone);
    }
    const auto took = std::chrono::steady_clock::now() - since;
    EXPECT_TRUE(gone) << "the build still runs";
    EXPECT_FALSE(saidOverTooSoon);
    EXPECT_TRUE(queue.runUntil([&] { return buildGone; }, 5s));
    EXPECT_FALSE(goneTooSoon);
    EXPECT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning() && !runner.stopping(); }, 5s));
    std::cout << treeCase.name << " (" << expectedGuard << "): nothing left after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";

    switch (treeCase.trouble) {
    case Trouble::cancel:
        EXPECT_EQ(runner.phase(), Phase::idle());
        break;
    case Trouble::success:
        EXPECT_EQ(runner.phase(), Phase::done());
        break;
    case Trouble::keeperKilled:
        ASSERT_TRUE(runner.phase().isFailed());
        EXPECT_NE(runner.phase().message().find("supervisor"), std::string::npos) << runner.phase().message();
        EXPECT_EQ(runner.phase().message().find("stopped"), std::string::npos) << runner.phase().message();
        break;
    case Trouble::keeperStopped:
        EXPECT_TRUE(queue.runUntil([&] { return quitDone; }, 5s));
        break;
    }
    EXPECT_TRUE(test::holds([&] { return test::isGone(keeper); }, 2s));

    // What a failure left is not left to the next test.
    kill(keeper, SIGKILL);
    for (int i = 0; i < 100 && kill(-group, SIGKILL) == 0; ++i) std::this_thread::sleep_for(10ms);
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

INSTANTIATE_TEST_SUITE_P(BuildKeeper, NothingOfTheBuildIsLeft,
    ::testing::Combine(::testing::ValuesIn(treeCases),
        ::testing::Values(Guard::cgroup, Guard::userScope, Guard::keeperAlone)),
    [](const auto& info) {
        const Guard guard = std::get<1>(info.param);
        const char* where = guard == Guard::cgroup ? "InACgroup"
            : guard == Guard::userScope            ? "InAUserScope"
                                                   : "UnderTheKeeperAlone";
        return std::string(std::get<0>(info.param).name) + where;
    });

}  // namespace
}  // namespace kestrune
