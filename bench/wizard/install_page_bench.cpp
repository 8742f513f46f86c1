// The installing page in the whole window, shown on the offscreen platform:
// - idle: a real build that prints nothing, 10 s of the real event loop, details closed and open:
//   the CPU time the process used (percent of one core) and how often the progress bar painted;
// - redraw: one paint into a 2x picture of the whole window, of the page alone, and of what one
//   frame repaints: the progress bar, the details box after a new line, the elapsed line after a
//   clock tick;
// - trickle: a line every 10 ms, as a compiler prints: the CPU time and the details repaints;
// - flood: a builder that prints a million lines through the real Installer, runner and Qt main
//   queue: the longest gap between two paints of the progress bar and between two turns of a
//   10 ms timer while the lines arrive, the lines per second, and the memory before and after.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/qt_main_queue.h"
#include "process_figures.h"
#include "product/artwork_logo.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/text_block.h"
#include "widgets/xp_progress.h"
#include "wizard/installing_page.h"
#include "wizard/wizard_frame.h"
#include "wizard_bench_window.h"

namespace kestrune {
namespace {
using namespace kestrune::bench;

constexpr qreal scale = 2;

// Notes when a widget paints, and the longest time between two paints.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget)
        : widget_(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        if (widget_) widget_->removeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && counting) {
            const auto now = Clock::now();
            if (paints > 0) longestGap = std::max(longestGap, now - last);
            last = now;
            ++paints;
        }
        return false;
    }

    bool counting = true;
    long paints = 0;
    Clock::duration longestGap {};

private:
    QPointer<QWidget> widget_;
    Clock::time_point last;
};

// ---- idle ----

void installingIdle(benchmark::State& state)
{
    const bool details = state.range(0) != 0;
    Builder builder("exec sleep 600\n");
    Window window(builder);
    window.startBuild(details);
    if (!window.installingPage() || !window.installer().phase().isRunning())
        return state.SkipWithError("the build did not start");
    PaintWatch bar(window.installingPage()->progress());
    PaintWatch page(window.installingPage());

    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        const auto begun = Clock::now();
        runLoop(std::chrono::seconds(10));
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        const double cpu = cpuSeconds() - cpuBefore;
        state.SetIterationTime(seconds);
        state.counters["cpu_percent_of_core"] = 100 * cpu / seconds;
        state.counters["bar_paints_per_s"] = bar.paints / seconds;
        state.counters["bar_longest_gap_ms"] = ms(bar.longestGap);
    }
}
BENCHMARK(installingIdle)
    ->ArgName("details")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// ---- redraw ----

// What a redraw paints: the whole window, or only what changed, as the window's repaints do.
enum Redraw { wholeWindow, wholePage, barFrame, newLine, clockTick };

// The preview build (step 7 of 13) with 400 lines of output, redrawn into a 2x picture.
void redraw(benchmark::State& state)
{
    const auto what = static_cast<Redraw>(state.range(0));
    const bool details = state.range(1) != 0;
    QtMainQueue queue;
    Installer::Options options;
    options.environment = Environment {{"KSTI_PAGE", "install"}};
    WizardModel model(
        queue, {}, {[] { return true; }, [] { return 100.0; }, [] {}}, locationsFor(homeFolder()), options);
    const PageServices pageServices;
    WizardFrame view(model.state(), pageServices);
    std::vector<std::string> tail;
    for (int i = 0; i < 400; ++i)
        tail.push_back(
            "[" + std::to_string(i) + "] cc -O2 -c module_" + std::to_string(i) + ".c -o module.o  ok");
    RunnerSample sample = view.installer().sample();
    sample.tail = tail;
    view.installer().showSample(sample);
    view.state().setShowDetails(details);
    QApplication::processEvents();
    auto* page = qobject_cast<InstallingPage*>(view.shownPage());
    if (!page) return state.SkipWithError("not the installing page");

    QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // lays the window out
    auto regionOf = [&](QWidget* widget) {
        return QRegion(QRect(widget->mapTo(&view, QPoint()), widget->size()));
    };
    int next = 400;
    auto tick = view.installer().started();
    for (auto _ : state) {
        QRegion region;
        switch (what) {
        case wholeWindow:
            break;
        case wholePage:
            region = regionOf(page);
            break;
        case barFrame:
            region = regionOf(page->progress());
            break;
        case newLine: {
            // One more line of sixty: the text the box takes at its pace, laid out and painted.
            tail.erase(tail.begin());
            tail.push_back("[" + std::to_string(next++) + "] cc -O2 -c module.c -o module.o  ok");
            QString text;
            for (auto line = tail.end() - InstallingPage::detailLines; line != tail.end(); ++line)
                text += QString::fromStdString(*line) + (line + 1 == tail.end() ? "" : "\n");
            page->detailsText()->setText(text);
            region = regionOf(page->detailsBox());
            break;
        }
        case clockTick:
            tick += std::chrono::seconds(1);
            view.state().timerTick(tick);
            page->refresh();
            region = regionOf(page->elapsedLine());
            break;
        }
        view.render(&image, QPoint(), region, QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(redraw)
    ->ArgNames({"what", "details"})
    ->Args({wholeWindow, 0})
    ->Args({wholeWindow, 1})
    ->Args({wholePage, 1})
    ->Args({barFrame, 1})
    ->Args({newLine, 1})
    ->Args({clockTick, 0})
    ->Unit(benchmark::kMicrosecond);

// ---- trickle ----

// A builder that prints a line every 10 ms for 4 s, as a compiler does: one refresh per line.
void installingTrickle(benchmark::State& state)
{
    const bool details = state.range(0) != 0;
    Builder builder(
        "for i in $(seq 1 400); do echo \"cc -O2 -c unit_$i.c -o unit_$i.o\"; sleep 0.01; done\n");

    for (auto _ : state) {
        Window window(builder);
        window.walkToComponents(details);
        window.install();
        if (!window.installingPage())
            return state.SkipWithError(
                ("not the installing page: " + window.installer().phase().message()).c_str());
        PaintWatch details(window.installingPage()->detailsText());
        const auto begun = Clock::now();
        const double cpuBefore = cpuSeconds();
        runLoop(std::chrono::minutes(1), [&] { return !window.installer().phase().isRunning(); });
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        const double cpu = cpuSeconds() - cpuBefore;
        state.SetIterationTime(seconds);
        state.counters["lines_per_s"] = window.installer().handledLines() / seconds;
        state.counters["cpu_percent_of_core"] = 100 * cpu / seconds;
        state.counters["details_paints_per_s"] = details.paints / seconds;
    }
}
BENCHMARK(installingTrickle)
    ->ArgName("details")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// ---- flood ----

void installingFlood(benchmark::State& state)
{
    const bool details = state.range(0) != 0;
    const std::int64_t lines = state.range(1);
    Builder builder("echo '[3/13] Flooding the window'\nseq " + std::to_string(lines) + "\n");

    for (auto _ : state) {
        Window window(builder);
        window.walkToComponents(details);
        const long rssBeforeKb = statusKilobytes("VmRSS:");
        resetPeakMemory();

        LoopProbe probe;
        const auto begun = Clock::now();
        const double cpuBefore = cpuSeconds();
        window.install();
        if (!window.installingPage())
            return state.SkipWithError(
                ("not the installing page: " + window.installer().phase().message()).c_str());
        PaintWatch bar(window.installingPage()->progress());
        runLoop(std::chrono::minutes(3), [&] {
            const bool running = window.installer().phase().isRunning();
            bar.counting = running;
            return !running;
        });
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        const double cpu = cpuSeconds() - cpuBefore;
        probe.stop();
        runLoop(std::chrono::milliseconds(300));

        if (!window.installer().phase().isDone() ||
            window.installer().handledLines() != std::uint64_t(lines) + 1)
            return state.SkipWithError("the build did not end as done with every line handled");
        state.SetIterationTime(seconds);
        state.counters["lines_per_s"] = lines / seconds;
        state.counters["cpu_percent_of_core"] = 100 * cpu / seconds;
        state.counters["bar_paints_per_s"] = bar.paints / seconds;
        state.counters["bar_longest_gap_ms"] = ms(bar.longestGap);
        state.counters["loop_longest_gap_ms"] = ms(probe.worstGap);
        state.counters["rss_before_mb"] = rssBeforeKb / 1024.0;
        state.counters["peak_mb"] = statusKilobytes("VmHWM:") / 1024.0;
        state.counters["rss_after_mb"] = statusKilobytes("VmRSS:") / 1024.0;
    }
}
BENCHMARK(installingFlood)
    ->ArgNames({"details", "lines"})
    ->Args({0, 1'000'000})
    ->Args({1, 1'000'000})
    ->Args({0, 20'000'000})
    ->Args({1, 20'000'000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrune
