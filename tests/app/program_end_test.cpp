// The installer's end with a real build running: the loop lets go only once the build's own
// clean-up has run, and a later ask changes nothing.
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/program_end.h"
#include "home_locations.h"
#include "platform/qt_main_queue.h"
#include "test_bundle.h"

namespace kestrune {
namespace {

bool tailHas(const Installer& installer, const std::string& line)
{
    return std::ranges::find(installer.tail(), line) != installer.tail().end();
}

TEST(ProgramEnd, TheLoopEndsOnceTheBuildsCleanUpHasRun)
{
    const test::TestBundle bundle("trap 'echo cleaned up; exit 0' TERM\necho started\nsleep 600 &\nwait\n");
    QtMainQueue queue;
    Installer installer(queue, SystemServices {}, test::homeLocations(),
        Installer::Options {Environment {{"PATH", std::getenv("PATH")}, {"HOME", std::getenv("HOME")}},
            bundle.resources().string()});
    installer.start(std::nullopt);
    // Bounds for a broken build only: each waits for its event.
    QTimer broken;
    broken.setSingleShot(true);
    QObject::connect(&broken, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    broken.start(30000);
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, [&] {
        if (tailHas(installer, "started") || !installer.phase().isRunning()) QCoreApplication::exit(0);
    });
    started.start(5);
    ASSERT_EQ(QCoreApplication::exec(), 0);
    started.stop();
    ASSERT_TRUE(installer.phase().isRunning()) << "the build ended by itself";

    ProgramEnd end(installer);
    EXPECT_FALSE(end.underWay());
    end.afterBuildStops();
    end.afterBuildStops();
    EXPECT_TRUE(end.underWay());
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(tailHas(installer, "cleaned up")) << "the loop ended before the script's clean-up";
    EXPECT_FALSE(installer.phase().isRunning());
}

}  // namespace
}  // namespace kestrune
