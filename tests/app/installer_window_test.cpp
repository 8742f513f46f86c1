// The installer's window in-process, offscreen: its fixed frameless shape, the close action
// run once whichever way it closes, minimising, and moving where no window manager helps.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/installer_window.h"
#include "support/test_main_queue.h"
#include "widgets/title_bar.h"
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
        {Environment {{"HOME", std::getenv("HOME")}}}};
    ScreenServices screens;
};

TEST_F(InstallerWindowTest, IsAFixedFramelessTranslucentWindowOfTheWizardsSize)
{
    InstallerWindow window(model.state(), screens);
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
    InstallerWindow window(model.state(), screens);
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
    InstallerWindow window(model.state(), screens);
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
    InstallerWindow window(model.state(), screens);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.content().titleBar()->minimizeButton(), Qt::LeftButton);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// Offscreen, as on a bare X server, the platform cannot move the window: it moves itself.
TEST_F(InstallerWindowTest, DraggingTheTitleBarMovesTheWindow)
{
    InstallerWindow window(model.state(), screens);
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

}  // namespace
}  // namespace kestrune
