// The build's keeper with real processes: the build dies with a killed monitor, one build's
// processes at a time, leftovers stopped and reaped, and what is launched for the user untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/build/build_keeper_link.h"
#include "engine/build/build_runner.h"
#include "engine/process/user_launch.h"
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

pid_t parentOf(pid_t pid)
{
    const std::string stat = test::readProcFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) return -1;
    return static_cast<pid_t>(std::atoi(stat.c_str() + close + 4));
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
    // Two signals sent before the first is taken would count as one: the second goes only once
    // the first has begun the script's clean-up (its "sleep 30").
    const auto cleaningUp = [&] {
        for (pid_t pid : test::processesWith("FIXTURE_MARK=" + mark))
            if (test::readProcFile("/proc/" + std::to_string(pid) + "/cmdline") ==
                std::string("sleep\0"
                            "30\0",
                    9))
                return true;
        return false;
    };
    ASSERT_TRUE(test::holds(cleaningUp, 10s)) << "the first SIGINT began no clean-up";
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

    EXPECT_TRUE(test::holds([&] { return test::processesWith("FIXTURE_MARK=" + mark).empty(); }, 5s))
        << ::testing::PrintToString(test::processesWith("FIXTURE_MARK=" + mark));
    for (pid_t viewer : viewers) {
        EXPECT_FALSE(test::isGone(viewer)) << viewer;
        EXPECT_NE(parentOf(viewer), getpid()) << viewer;
        kill(viewer, SIGKILL);
    }
    test::killAll(test::processesWith("FIXTURE_MARK=" + mark));
}

}  // namespace
}  // namespace kestrune
