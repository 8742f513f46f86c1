// The installer's end with a real build running: the loop lets go only once the build's own
// clean-up has run, and a later ask changes nothing.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "app/program_end.h"
#include "platform/qt_main_queue.h"

namespace kestrune {
namespace {

bool tailHas(const BuildRunner& runner, const std::string& line)
{
    return std::ranges::find(runner.tail(), line) != runner.tail().end();
}

TEST(ProgramEnd, TheLoopEndsOnceTheBuildsCleanUpHasRun)
{
    QTemporaryDir folder;
    const std::string script = folder.filePath("build.sh").toStdString();
    std::ofstream(script) << "trap 'echo cleaned up; exit 0' TERM\necho started\nsleep 600 &\nwait\n";

    QtMainQueue queue;
    BuildRunner runner(queue);
    runner.start(script, {{"PATH", std::getenv("PATH")}, {"HOME", std::getenv("HOME")}});
    // Bounds for a broken build only: each waits for its event.
    QTimer broken;
    broken.setSingleShot(true);
    QObject::connect(&broken, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    broken.start(30000);
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, [&] {
        if (tailHas(runner, "started") || !runner.phase().isRunning()) QCoreApplication::exit(0);
    });
    started.start(5);
    ASSERT_EQ(QCoreApplication::exec(), 0);
    started.stop();
    ASSERT_TRUE(runner.phase().isRunning()) << "the build ended by itself";

    ProgramEnd end(runner);
    EXPECT_FALSE(end.underWay());
    end.afterBuildStops();
    end.afterBuildStops();
    EXPECT_TRUE(end.underWay());
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(tailHas(runner, "cleaned up")) << "the loop ended before the script's clean-up";
    EXPECT_FALSE(runner.phase().isRunning());
}

}  // namespace
}  // namespace kestrune
