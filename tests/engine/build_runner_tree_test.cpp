// Cancelling a real three-level process tree: every process gets SIGTERM and is gone,
// and the build ends idle.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/build_runner.h"
#include "engine/locations.h"
#include "process_probe.h"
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
    const std::string marks = home() + "/tree-marks";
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

}  // namespace
}  // namespace kestrune
