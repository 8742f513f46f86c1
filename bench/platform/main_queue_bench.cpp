// What one task costs on the main queue, from post on another thread to its run on the loop;
// Qt's own queued call per task is measured beside it for comparison.
#include "platform/qt_main_queue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>

#include <benchmark/benchmark.h>

#include <thread>

namespace kestrune {
namespace {

// The loop needs an application object; one serves every benchmark of the run.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "kestrune_platform_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Posts `count` tasks from a second thread with `post` and runs the loop until all have run.
template <typename Post> void floodFromAThread(benchmark::State& state, Post post)
{
    ensureApplication();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int ran = 0;
        QEventLoop loop;
        std::thread poster([&] {
            for (int i = 0; i < count; ++i)
                post([&] {
                    if (++ran == count) loop.quit();
                });
        });
        loop.exec();
        poster.join();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_QtMainQueue(benchmark::State& state)
{
    QtMainQueue queue;
    floodFromAThread(state, [&](Task task) { queue.post(std::move(task)); });
}
BENCHMARK(BM_QtMainQueue)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QueuedInvokePerTask(benchmark::State& state)
{
    QObject receiver;
    floodFromAThread(state,
        [&](Task task) { QMetaObject::invokeMethod(&receiver, std::move(task), Qt::QueuedConnection); });
}
BENCHMARK(BM_QueuedInvokePerTask)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
