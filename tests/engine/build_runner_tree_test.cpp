// Cancelling a real three-level process tree: every process gets SIGTERM and is gone, and the
// build ends idle. Then a table of builders that make stopping hard, cancelled and stopped for exit.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/build/build_runner.h"
#include "engine/installer/locations.h"
#include "home_locations.h"
#include "process_probe.h"
#include "temp_folder.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using test::isGone;

std::vector<pid_t> readyPids(const std::vector<std::string>& tail)
{
    std::vector<pid_t> pids;
    for (const auto& line : tail) {
        if (!line.starts_with("ready ")) continue;
        std::istringstream words(line.substr(std::string("ready level1").size()));
        pid_t pid;
        while (words >> pid) pids.push_back(pid);
    }
    return pids;
}

TEST(BuildRunnerCancel, StopsTheWholeTreeAndEndsIdle)
{
    const std::string marks = test::homeLocations().home + "/tree-marks";
    std::filesystem::remove(marks);
    test::TestMainQueue queue;
    BuildRunner runner(queue);

    runner.start(std::string(KESTRUNE_TEST_SCRIPTS) + "/process_tree.sh",
        {{"PATH", "/usr/bin:/bin"}, {"FIXTURE_MARKS", marks}});
    ASSERT_TRUE(queue.runUntil([&] { return readyPids(runner.tail()).size() == 4; }))
        << ::testing::PrintToString(runner.tail());
    const std::vector<pid_t> tree = readyPids(runner.tail());  // level1, level2, level3, sleep

    runner.cancel();
    ASSERT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning(); }));
    EXPECT_EQ(runner.phase(), Phase::idle());

    const auto deadline = std::chrono::steady_clock::now() + 20s;
    auto allGone = [&] {
        for (pid_t pid : tree)
            if (!isGone(pid)) return false;
        return true;
    };
    while (!allGone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
    for (pid_t pid : tree) {
        EXPECT_TRUE(isGone(pid)) << pid;
        if (!isGone(pid)) kill(pid, SIGKILL);
    }

    std::set<std::string> noted;
    std::ifstream file(marks);
    for (std::string line; std::getline(file, line);) noted.insert(line);
    EXPECT_EQ(noted, (std::set<std::string> {"level1", "level2", "level3"}));
}

// How a stop comes: Cancel, or the program's end (closing the window, a quit signal).
enum class Way { cancel, exit };

struct TreeCase {
    const char* mode;  // FIXTURE_MODE of tree_builder.sh
    Way way;
};

void PrintTo(const TreeCase& tree, std::ostream* out)
{
    *out << tree.mode << (tree.way == Way::cancel ? " by Cancel" : " by the program's end");
}

std::string caseName(const ::testing::TestParamInfo<TreeCase>& info)
{
    return std::string(info.param.mode) + (info.param.way == Way::cancel ? "_cancel" : "_exit");
}

class StoppingABuild : public ::testing::TestWithParam<TreeCase> { };

// After each: nothing of the build runs, no zombie is left under us, the build ends idle, and
// a clean-up handler ran to its end with its output read.
TEST_P(StoppingABuild, LeavesNothingOfTheBuild)
{
    const TreeCase& tree = GetParam();
    test::TempFolder temp;
    const std::string cleanedFile = (temp.path() / "cleaned").string();
    const std::string mark = "FIXTURE_MARK=" + caseName({tree, 0}) + "-" + std::to_string(getpid());
    test::TestMainQueue queue;
    BuildRunner runner(queue);
    runner.start(std::string(KESTRUNE_TEST_SCRIPTS) + "/tree_builder.sh",
        {{"PATH", "/usr/bin:/bin"}, {"FIXTURE_MODE", tree.mode},
            {mark.substr(0, mark.find('=')), mark.substr(mark.find('=') + 1)},
            {"FIXTURE_FILE", cleanedFile}});
    ASSERT_TRUE(queue.runUntil([&] {
        return std::find(runner.tail().begin(), runner.tail().end(), "ready") != runner.tail().end();
    }));
    queue.runFor(100ms);  // the fork modes are forking now

    const bool ignoresTerm = std::string_view(tree.mode) == "ignores_term";
    bool stopped = false;
    if (tree.way == Way::cancel) {
        runner.cancel();
        if (ignoresTerm) {
            // The build goes on, as the script chose; the program's end then kills it.
            queue.runFor(300ms);
            EXPECT_TRUE(runner.phase().isRunning());
            runner.stopBeforeExit(500ms, [&] { stopped = true; });
        } else {
            stopped = true;
        }
    } else {
        runner.stopBeforeExit(1000ms, [&] { stopped = true; });
    }
    EXPECT_TRUE(queue.runUntil([&] { return stopped && !runner.phase().isRunning(); }, 10s));
    // A build stopped on request ends as a stop, whatever its status (SIGKILL's included).
    EXPECT_EQ(runner.phase(), Phase::idle());

    EXPECT_TRUE(test::holds([&] { return test::processesWith(mark).empty(); }, 5s))
        << ::testing::PrintToString(test::processesWith(mark));
    test::killAll(test::processesWith(mark));
    EXPECT_TRUE(test::holds([&] { return test::zombieChildren(getpid()).empty(); }, 2s))
        << ::testing::PrintToString(test::zombieChildren(getpid()));

    if (std::string_view(tree.mode) == "term_handler") {
        std::ifstream file(cleanedFile);
        std::string content;
        std::getline(file, content);
        EXPECT_EQ(content, "cleaned");
        EXPECT_NE(std::find(runner.tail().begin(), runner.tail().end(), "cleaning up"), runner.tail().end());
    }
}

INSTANTIATE_TEST_SUITE_P(Builders, StoppingABuild,
    ::testing::Values(TreeCase {"workers", Way::cancel}, TreeCase {"fork_loop", Way::cancel},
        TreeCase {"double_fork", Way::cancel}, TreeCase {"setsid_double_fork", Way::cancel},
        TreeCase {"ignores_term", Way::cancel}, TreeCase {"term_handler", Way::cancel},
        TreeCase {"workers", Way::exit}, TreeCase {"setsid_double_fork", Way::exit},
        TreeCase {"ignores_term", Way::exit}, TreeCase {"term_handler", Way::exit}),
    caseName);

// The program may end, the runner and its queue gone, while a stop for its exit still runs:
// the stop goes on to the end, and its word of completion goes nowhere.
TEST(StopBeforeExit, GoesOnWhenTheRunnerAndItsQueueAreGone)
{
    const std::string mark = "FIXTURE_MARK=outlived-" + std::to_string(getpid());
    auto queue = std::make_unique<test::TestMainQueue>();
    auto runner = std::make_unique<BuildRunner>(*queue);
    runner->start(std::string(KESTRUNE_TEST_SCRIPTS) + "/tree_builder.sh",
        {{"PATH", "/usr/bin:/bin"}, {"FIXTURE_MODE", "ignores_term"},
            {mark.substr(0, mark.find('=')), mark.substr(mark.find('=') + 1)}});
    ASSERT_TRUE(queue->runUntil([&] {
        return std::find(runner->tail().begin(), runner->tail().end(), "ready") != runner->tail().end();
    }));

    std::atomic<bool> told = false;
    runner->stopBeforeExit(300ms, [&] { told = true; });
    runner.reset();
    queue.reset();

    EXPECT_TRUE(test::holds([&] { return test::processesWith(mark).empty(); }, 5s))
        << ::testing::PrintToString(test::processesWith(mark));
    test::killAll(test::processesWith(mark));
    std::this_thread::sleep_for(300ms);  // the stop's last word is due by now
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace kestrune
