// One very long output line, through the real Installer, runner and Qt main queue in the whole
// window: the longest gap between two turns of a 10 ms timer (how long the window stops answering)
// from "Install" until the outcome has shown for half a second, with the details box open or
// closed. The line either passes as ordinary output of a build that ends well, or stands in the
// failure report, so that the failed screen shows it.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <string>

#include "wizard/failed_page.h"
#include "wizard/finished_page.h"
#include "wizard_bench_window.h"

namespace kestrune {
namespace {

// A builder that prints a progress line, then `bytes` of "x" with no line break on the way, then
// another progress line; in the failure report when `inReport` is set.
std::string longLineBuilder(std::int64_t bytes, bool inReport)
{
    const std::string longLine = "head -c " + std::to_string(bytes) + " /dev/zero | tr '\\0' x\n";
    if (inReport)
        return "echo '[1/2] x'\n"
               "echo 'The build stopped at step 1 of 2: x'\n" +
            longLine +
            "printf '\\n  The line above is long.\\n'\n"
            "exit 1\n";
    return "echo '[1/2] x'\n" + longLine + "printf '\\n[2/2] after\\n'\nsleep 1\nexit 0\n";
}

void longLine(benchmark::State& state)
{
    const bool details = state.range(0) != 0;
    const std::int64_t bytes = state.range(1);
    const bool inReport = state.range(2) != 0;
    Builder builder(longLineBuilder(bytes, inReport));

    for (auto _ : state) {
        Window window(builder);
        window.walkToComponents(details);
        LoopProbe probe;
        const auto begun = Clock::now();
        window.install();
        auto outcomeShows = [&] {
            QWidget* screen = window.view().shownPage();
            return inReport ? qobject_cast<FailedPage*>(screen) != nullptr
                            : qobject_cast<FinishedPage*>(screen) != nullptr;
        };
        runLoop(std::chrono::minutes(10), outcomeShows);
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        runLoop(std::chrono::milliseconds(500));
        probe.stop();
        if (!outcomeShows()) return state.SkipWithError("the outcome did not show");
        state.SetIterationTime(seconds);
        state.counters["loop_longest_gap_ms"] = ms(probe.worstGap);
    }
}
BENCHMARK(longLine)
    ->ArgNames({"details", "bytes", "report"})
    ->Args({0, 4 << 20, 0})
    ->Args({1, 4 << 20, 0})
    ->Args({0, 4 << 20, 1})
    ->Args({1, 4 << 20, 1})
    ->Args({1, 256 << 10, 0})
    ->Args({1, 256 << 10, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrune
