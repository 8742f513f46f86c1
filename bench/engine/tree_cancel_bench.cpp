// Cancel of a build whose script has 1,000 processes running: how long until the last of them
// is gone, and the longest the main loop went without running a task meanwhile (a task is
// posted every 5 ms and notes how long it waited for its turn).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/build/build_runner.h"
#include "process_probe.h"
#include "test_main_queue.h"

namespace {

using namespace kestrune;
using Clock = std::chrono::steady_clock;

constexpr int workerCount = 1000;

// The shell prints "ready" only after it has started every sleep, and "wait" then keeps it alive,
// so the build is still running when the cancel comes. The 1000 here must stay equal to
// workerCount.
constexpr const char* treeScript = "for i in $(seq 1000); do sleep 600 & done\n"
                                   "echo ready\n"
                                   "wait\n";

void BM_CancelLargeTree(benchmark::State& state)
{
    test::TestMainQueue queue;
    const std::string script = "/tmp/kestrune-tree-bench-" + std::to_string(getpid()) + ".sh";
    {
        FILE* file = std::fopen(script.c_str(), "w");
        std::fputs(treeScript, file);
        std::fclose(file);
    }
    double worstGoneMs = 0;
    double worstWaitMs = 0;
    bool allGone = true;

    for (auto _ : state) {
        // The sleeps inherit this variable from the script, which is how they are found again.
        // "BENCH_MARK=" is 11 characters, so with process id 4321 substr(11) passes on "tree-4321"
        // as the value.
        const std::string mark = "BENCH_MARK=tree-" + std::to_string(getpid());
        BuildRunner runner(queue);
        runner.start(script, {{"PATH", "/usr/bin:/bin"}, {"BENCH_MARK", mark.substr(11)}});
        queue.runUntil(
            [&] {
                return !runner.tail().empty() && runner.tail().back() == "ready" &&
                    test::processesWith(mark).size() >= workerCount;
            },
            std::chrono::minutes(1));

        std::atomic<bool> probing = true;
        std::atomic<double> worstWait = 0;
        std::thread prober([&] {
            while (probing) {
                const auto posted = Clock::now();
                // The time is captured by value because the prober's loop pass may be over before
                // the task runs.
                queue.post([&, posted] {
                    const double waited =
                        std::chrono::duration<double, std::milli>(Clock::now() - posted).count();
                    if (waited > worstWait) worstWait = waited;
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });

        const auto begun = Clock::now();
        runner.cancel();
        // The main loop runs its tasks while a second thread watches for the last process.
        std::atomic<bool> gone = false;
        // Looking through the processes happens off the main loop, or the search itself would
        // count as a wait. The watcher gives up after 20 s, before the loop's own limit of 25 s,
        // and its last look then leaves gone false.
        std::thread watcher([&] {
            while (!test::processesWith(mark).empty() && Clock::now() - begun < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            gone = test::processesWith(mark).empty();
            queue.post([] {});  // wakes the loop
        });
        while (!gone || runner.phase().isRunning()) {
            // The 20 ms deadline lets the conditions be checked again even when no task arrives.
            queue.runOne(Clock::now() + std::chrono::milliseconds(20));
            if (Clock::now() - begun > std::chrono::seconds(25)) break;
        }
        watcher.join();
        const double goneMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        // The prober must end before the drain, so that no task holding references to this pass's
        // locals is left in the queue.
        probing = false;
        prober.join();
        queue.drain();

        allGone = allGone && gone && runner.phase() == Phase::idle();
        // Every pass uses the same mark, so leftovers would be counted in the next one.
        test::killAll(test::processesWith(mark));
        worstGoneMs = std::max(worstGoneMs, goneMs);
        worstWaitMs = std::max(worstWaitMs, worstWait.load());
        state.SetIterationTime(goneMs / 1000);
    }
    std::remove(script.c_str());

    if (!allGone) state.SkipWithError("processes of the build were left, or the build did not end idle");
    state.counters["all_gone_ms_worst"] = worstGoneMs;
    state.counters["main_loop_gap_ms_worst"] = worstWaitMs;
}

// Manual time keeps the start of the 1,000 processes out of the result.
BENCHMARK(BM_CancelLargeTree)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
