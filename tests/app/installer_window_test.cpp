// The installer's window in-process, offscreen: its fixed frameless shape, the close action
// run once whichever way it closes, minimising, and moving where no window manager helps.
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/installer_window.h"
#include "home_locations.h"
#include "support/test_main_queue.h"
#include "widgets/title_bar.h"
#include "widgets/xp_button.h"
#include "wizard/wizard_model.h"

namespace kestrune {
namespace {

class InstallerWindowTest : public ::testing::Test {
protected:
    test::TestMainQueue queue;
    int terminated = 0;
    // What the wizard's terminate hook does; counts by default.
    std::function<void()> onTerminate = [this] { ++terminated; };
    WizardModel model {queue, {}, {[] { return true; }, [] { return 100.0; }, [this] { onTerminate(); }},
        test::homeLocations(), {Environment {{"HOME", std::getenv("HOME")}}}};
    ProgramEnd end {model.installer()};
    PageServices screens;
};

TEST_F(InstallerWindowTest, IsAFixedFramelessTranslucentWindowOfTheWizardsSize)
{
    InstallerWindow window(model.state(), screens, end);
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.windowTitle(), "Kestrune Native Installer");
    EXPECT_EQ(window.size(), QSize(520, 400));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_EQ(window.content().geometry(), QRect(0, 0, 520, 400));
}

TEST_F(InstallerWindowTest, ClosingTheWindowRunsTheCloseAction)
{
    InstallerWindow window(model.state(), screens, end);
    window.show();
    window.close();  // as the window manager's close does
    EXPECT_EQ(terminated, 1);
}

// The close button ends the program, whose quit closes the window, and a quit signal may come
// too: the close action (which cancels a running build) runs only the first time.
TEST_F(InstallerWindowTest, TheCloseActionRunsOnceOnTheWayOut)
{
    InstallerWindow* shown = nullptr;
    onTerminate = [&] {
        ++terminated;
        shown->terminate();
    };
    InstallerWindow window(model.state(), screens, end);
    shown = &window;
    window.show();
    QTest::mouseClick(window.content().titleBar()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(terminated, 1);
    window.close();
    window.runCloseAction();
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InstallerWindowTest, MinimiseButtonMinimisesThisWindow)
{
    InstallerWindow window(model.state(), screens, end);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.content().titleBar()->minimizeButton(), Qt::LeftButton);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// Offscreen, as on a bare X server, the platform cannot move the window: it moves itself.
TEST_F(InstallerWindowTest, DraggingTheTitleBarMovesTheWindow)
{
    InstallerWindow window(model.state(), screens, end);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(window.windowHandle()->startSystemMove());

    QWidget* bar = window.content().titleBar();
    const QPoint grab(200, 15);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grab + QPoint(40, 25)),
        bar->mapToGlobal(QPointF(grab + QPoint(40, 25))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(40, 25));
    EXPECT_EQ(window.pos(), QPoint(140, 125));
}

// Cancel during a build of 300 workers, as the wizard's Cancel button gives it: the window's
// loop keeps answering (a timer keeps ticking) while the whole tree is stopped.
TEST_F(InstallerWindowTest, CancelDuringALargeBuildKeepsTheLoopAnswering)
{
    QTemporaryDir resources;
    QDir(resources.path()).mkpath("builder/src");
    QFile builder(resources.path() + "/builder/src/build.sh");
    ASSERT_TRUE(builder.open(QIODevice::WriteOnly));
    builder.write("for i in $(seq 300); do sleep 600 & done\necho forked\nwait\n");
    builder.close();
    Installer::Options options {Environment {{"HOME", std::getenv("HOME")}, {"KSTI_PAGE", "components"}}};
    options.resources = resources.path().toStdString();
    WizardModel large {queue, {}, {[] { return true; }, [] { return 100.0; }, [this] { onTerminate(); }},
        test::homeLocations(), options};
    ProgramEnd largeEnd {large.installer()};
    InstallerWindow window(large.state(), screens, largeEnd);
    window.show();
    const auto rowButton = [&](const QString& title) -> QWidget* {
        for (QWidget* widget : window.content().rowButtons())
            if (auto* shown = qobject_cast<XPButton*>(widget); shown && shown->title() == title) return shown;
        return nullptr;
    };
    ASSERT_NE(rowButton("Install"), nullptr);
    QTest::mouseClick(rowButton("Install"), Qt::LeftButton);
    Installer& installer = large.installer();
    const auto pump = [&] {
        queue.runOne(test::TestMainQueue::Clock::now() + std::chrono::milliseconds(5));
        QCoreApplication::processEvents();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Cancelled once all the workers are there, however long the forks take.
    while (installer.tail().empty() && std::chrono::steady_clock::now() < deadline) pump();
    ASSERT_TRUE(installer.phase().isRunning());
    ASSERT_FALSE(installer.tail().empty()) << "the workers were not all started in 20 s";

    using Clock = std::chrono::steady_clock;
    Clock::duration longestGap {};
    auto lastTick = Clock::now();
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, Clock::now() - lastTick);
        lastTick = Clock::now();
    });
    ticker.start();
    QCoreApplication::processEvents();  // the installing screen's buttons
    ASSERT_NE(rowButton("Cancel"), nullptr);
    QTest::mouseClick(rowButton("Cancel"), Qt::LeftButton);
    while (installer.phase().isRunning() && std::chrono::steady_clock::now() < deadline) pump();
    ticker.stop();

    EXPECT_EQ(installer.phase(), Phase::idle());
    // A generous bound for a busy machine; walking the tree on this thread took seconds.
    EXPECT_LT(longestGap, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace kestrune
