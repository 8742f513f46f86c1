// A script that cats a file of 1,000,000 lines of 60 bytes, through the real runner until the
// build has ended with every line handled. Reports lines per second, the ratio to `wc -l` on
// the same file, the longest wait of a task posted every 10 ms meanwhile, and the peak memory
// above the idle process. The file is made at run time in a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/build/build_runner.h"
#include "engine/process/child_processes.h"
#include "process_figures.h"
#include "test_main_queue.h"

namespace {

using namespace kestrune;
using namespace kestrune::bench;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int lineCount = 1'000'000;

struct Flood {
    fs::path folder;
    fs::path data;
    fs::path script;

    Flood()
    {
        std::string pattern = (fs::temp_directory_path() / "kestrune-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        data = folder / "lines.txt";
        script = folder / "flood.sh";
        std::ofstream out(data, std::ios::binary);
        char line[64];
        for (int i = 0; i < lineCount; ++i) {
            // 59 characters and the newline.
            std::snprintf(
                line, sizeof line, "%07d compiling module object.lto unit %07d of 1000000 ok\n", i, i);
            out << line;
        }
        std::ofstream(script) << "exec cat \"$BENCH_FILE\"\n";
    }
    ~Flood() { fs::remove_all(folder); }
};

double secondsOfWcL(const fs::path& file)
{
    const auto begun = Clock::now();
    runTool("/usr/bin/wc", {"-l", file.string()});
    return std::chrono::duration<double>(Clock::now() - begun).count();
}

void BM_OutputFlood(benchmark::State& state)
{
    Flood flood;
    test::TestMainQueue queue;
    double worstWaitMs = 0;
    double worstPeakAboveIdleMb = 0;
    double totalRunnerSeconds = 0;
    double totalWcSeconds = 0;
    bool allHandled = true;

    for (auto _ : state) {
        BuildRunner runner(queue);
        std::uint64_t notifications = 0;
        auto subscription = runner.subscribe([&] { ++notifications; });  // as the wizard's model would

        const long idleKb = statusKilobytes("VmRSS:");
        resetPeakMemory();

        // A task every 10 ms that notes how long it waited for its turn.
        std::atomic<bool> flooding = true;
        std::atomic<double> worstWait = 0;
        std::thread prober([&] {
            while (flooding) {
                const auto posted = Clock::now();
                queue.post([&, posted] {
                    const double waited =
                        std::chrono::duration<double, std::milli>(Clock::now() - posted).count();
                    if (waited > worstWait) worstWait = waited;
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });

        const auto begun = Clock::now();
        runner.start(flood.script.string(), {{"PATH", "/usr/bin:/bin"}, {"BENCH_FILE", flood.data.string()}});
        queue.runUntil([&] { return !runner.phase().isRunning(); }, std::chrono::minutes(5));
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        flooding = false;
        prober.join();
        queue.drain();

        const long peakKb = statusKilobytes("VmHWM:");
        allHandled = allHandled && runner.handledLines() == lineCount && runner.phase().isDone();
        totalRunnerSeconds += seconds;
        totalWcSeconds += secondsOfWcL(flood.data);
        worstWaitMs = std::max(worstWaitMs, worstWait.load());
        worstPeakAboveIdleMb = std::max(worstPeakAboveIdleMb, (peakKb - idleKb) / 1024.0);
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(notifications);
    }

    if (!allHandled) state.SkipWithError("not every line was handled, or the build did not end as done");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["lines_per_second"] = lineCount * iterations / totalRunnerSeconds;
    state.counters["times_wc_l"] = totalRunnerSeconds / totalWcSeconds;
    state.counters["worst_task_wait_ms"] = worstWaitMs;
    state.counters["peak_mb_above_idle"] = worstPeakAboveIdleMb;
}

BENCHMARK(BM_OutputFlood)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A failure report followed by a flood, as a tool that goes on printing after the script's
// report: 2,000,000 lines after the report's first line. The counter is the peak memory above
// the idle process, which must not grow with the flood.
void BM_ReportFlood(benchmark::State& state)
{
    constexpr int floodLines = 2'000'000;
    Flood flood;
    const auto script = flood.folder / "report_flood.sh";
    std::ofstream(script) << "echo 'The build stopped at step 2 of 2: Linking'\n"
                             "yes 'ld: still printing after the report, line after line' | head -n "
                          << floodLines << "\nexit 1\n";
    test::TestMainQueue queue;
    double worstPeakAboveIdleMb = 0;
    std::size_t messageBytes = 0;
    for (auto _ : state) {
        BuildRunner runner(queue);
        const long idleKb = statusKilobytes("VmRSS:");
        resetPeakMemory();
        const auto begun = Clock::now();
        runner.start(script.string(), {{"PATH", "/usr/bin:/bin"}});
        queue.runUntil([&] { return !runner.phase().isRunning(); }, std::chrono::minutes(5));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
        queue.drain();
        if (!runner.phase().isFailed() || runner.handledLines() != floodLines + 1)
            state.SkipWithError("the report or some lines were lost");
        messageBytes = runner.phase().message().size();
        worstPeakAboveIdleMb = std::max(worstPeakAboveIdleMb, (statusKilobytes("VmHWM:") - idleKb) / 1024.0);
    }
    state.counters["peak_mb_above_idle"] = worstPeakAboveIdleMb;
    state.counters["message_kb"] = static_cast<double>(messageBytes) / 1024.0;
}

BENCHMARK(BM_ReportFlood)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
