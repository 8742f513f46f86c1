// The build's tree against what is hardest to stop: a fork chain at full speed, its keeper killed
// or stopped, a worker that ignores SIGTERM, too few processes; each with a cgroup and without.
// Run alone: a chain at full speed recycles pids fast enough to confuse other tests that watch a pid.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/build/build_runner.h"
#include "engine/process/build_cgroup.h"
#include "process_probe.h"
#include "temp_folder.h"
#include "test_main_queue.h"
#include "tree_builder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::environmentWith;
using test::saidReady;
using test::treeBuilder;

// Too few processes for the build (an ordinary user's `ulimit -u`, which does not bind root, so
// run as nobody): whatever could not be started, the monitor still ends with its JSON, no abort.
TEST(BuildTree, TooFewProcessesEndTheBuildWithItsOutcome)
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

INSTANTIATE_TEST_SUITE_P(BuildTree, NothingOfTheBuildIsLeft,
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
