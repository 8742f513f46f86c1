#include "widgets/xp_progress.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "picture_pixels.h"
#include "render.h"
#include "widgets/palette.h"

using namespace kestrune;

namespace {

// The indices of the blocks that are drawn.
std::vector<int> shownIndices(double width, double fraction, bool running, std::int64_t tick)
{
    std::vector<int> indices;
    const std::vector<bool> shown = progressBlocksShown(width, fraction, running, tick);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]) indices.push_back(static_cast<int>(i));
    return indices;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int i = first; i <= last; ++i) values.push_back(i);
    return values;
}

struct BlockCase {
    const char* name;
    double width;
    double fraction;
    bool running;
    std::int64_t tick;
    std::size_t blocks;
    std::vector<int> shown;
};

TEST(ProgressBlocks, FollowTheFillAndTheSweep)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<BlockCase> cases = {
        {"half, idle", 304, 0.5, false, 80, 30, range(0, 14)},
        {"full, idle", 304, 1, false, 5, 30, range(0, 29)},
        {"full, running", 304, 1, true, 80, 30, range(0, 29)},
        {"over full", 304, 1.7, true, 3, 30, range(0, 29)},
        {"empty, tick 80", 304, 0, true, 80, 30, range(9, 13)},
        {"empty, phase 0", 304, 0, true, 34 * 1000, 30, {0, 1}},
        {"empty, phase 3", 304, 0, true, 34 + 3, 30, range(0, 4)},
        {"empty, last phase", 304, 0, true, 34 * 7 + 33, 30, {}},
        {"empty, idle", 304, 0, false, 80, 30, {}},
        // With 15 filled, 15 empty: period 19, phase 80 mod 19 = 4, lit d = 1..5.
        {"half, running", 304, 0.5, true, 80, 30,
            [] {
                auto v = range(0, 14);
                for (int i : range(16, 20)) v.push_back(i);
                return v;
            }()},
        {"narrow, idle", 10, 0.99, false, 0, 1, {}},
        {"narrow, full", 10, 1, false, 0, 1, {0}},
        {"narrow, swept", 10, 0, true, 0, 1, {0}},
        {"narrow, between sweeps", 10, 0, true, 4, 1, {}},
        {"zero width", 0, 1, false, 0, 1, {0}},
        {"480 points", 480, 0.25, false, 0, 47, range(0, 10)},
        {"not a number", 304, nan, false, 80, 30, {}},
        {"infinite", 304, inf, false, 80, 30, {}},
        {"not a number, running", 304, nan, true, 80, 30, range(9, 13)},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progressBlocksShown(c.width, c.fraction, c.running, c.tick).size(), c.blocks);
        EXPECT_EQ(shownIndices(c.width, c.fraction, c.running, c.tick), c.shown);
    }
}

TEST(ProgressBlocks, SweepMovesOneBlockPerTick)
{
    // Phase 3 lights d = 0..4, phase 4 lights d = 1..5: the group steps right by one.
    EXPECT_EQ(shownIndices(304, 0, true, 3), range(0, 4));
    EXPECT_EQ(shownIndices(304, 0, true, 4), range(1, 5));
    EXPECT_EQ(shownIndices(304, 0, true, 32), std::vector<int> {29});
}

TEST(ProgressTick, CountsEighthsOfASecondSince2001)
{
    const QDateTime start(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(progressTick(start), 0);
    EXPECT_EQ(progressTick(start.addSecs(10)), 80);
    EXPECT_EQ(progressTick(start.addMSecs(10'124)), 80);
    EXPECT_EQ(progressTick(start.addMSecs(10'125)), 81);
    EXPECT_GT(progressTick(QDateTime::currentDateTimeUtc()), 8LL * 60 * 60 * 24 * 365 * 25);
}

QImage renderProgress(double width, double fraction, bool running, std::int64_t tick, qreal scale)
{
    QImage image(QSize(int(width), XPProgress::barHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintProgress(painter, width, fraction, running, tick);
    return image;
}

class ProgressPixels : public ::testing::TestWithParam<qreal> { };

TEST_P(ProgressPixels, DrawsTroughBlocksAndBorder)
{
    const QImage image = renderProgress(304, 0.5, false, 0, GetParam());
    const QColor white(255, 255, 255), border(0x68, 0x68, 0x68), middle(0x2B, 0xC8, 0x27);
    // Border at the midpoints of the four edges.
    EXPECT_EQ(test::pixelAt(image, 152, 0), border);
    EXPECT_EQ(test::pixelAt(image, 152, 17.5), border);
    EXPECT_EQ(test::pixelAt(image, 0, 9), border);
    EXPECT_EQ(test::pixelAt(image, 303.5, 9), border);
    // Inside the margin, the trough is white.
    EXPECT_EQ(test::pixelAt(image, 152, 1.5), white);
    // Block 14 (x 142..150) is drawn, block 15 (x 152..160) is not, nor the gap between them.
    EXPECT_TRUE(test::colourNear(test::pixelAt(image, 146, 9), middle));
    EXPECT_EQ(test::pixelAt(image, 156, 9), white);
    EXPECT_EQ(test::pixelAt(image, 151, 9), white);
    // The corner outside the rounded border stays white, not border-coloured.
    EXPECT_EQ(test::pixelAt(image, 0, 0), white);
}

TEST_P(ProgressPixels, OliveBlocksRunLightDarkLight)
{
    const XPTheme saved = xpTheme;
    xpTheme = XPTheme::olive;
    const QImage image = renderProgress(304, 1, false, 0, GetParam());
    xpTheme = saved;
    const qreal row = 1 / GetParam();  // one pixel in points
    EXPECT_TRUE(test::colourNear(test::pixelAt(image, 6, 2), QColor(0xD6, 0xE3, 0x9A), 12));
    EXPECT_TRUE(test::colourNear(test::pixelAt(image, 6, 9 - row / 2), QColor(0x8F, 0xB1, 0x2E), 12));
    EXPECT_TRUE(test::colourNear(test::pixelAt(image, 6, 16 - row), QColor(0xD6, 0xE3, 0x9A), 12));
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, ProgressPixels, ::testing::Values(1.0, 2.0));

TEST(XPProgress, IsEighteenPointsHighAndTakesTheWidth)
{
    QWidget container;
    auto* layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new XPProgress(0.5, false);
    layout->addWidget(bar);
    layout->addStretch();
    container.resize(304, 100);
    layout->activate();
    EXPECT_EQ(bar->size(), QSize(304, 18));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST(XPProgress, RedrawsOnlyItselfWhileShownAndNeverAfterHidden)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new XPProgress(0.2, true);
    layout->addWidget(bar);
    window.resize(320, 60);
    PaintCounter barPaints, windowPaints;
    bar->installEventFilter(&barPaints);
    window.installEventFilter(&windowPaints);

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return barPaints.count >= 1 && windowPaints.count >= 1; }, 20'000));
    // Let the first exposure settle before counting.
    QTest::qWait(300);
    windowPaints.count = 0;
    barPaints.count = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return barPaints.count >= 3; }, 20'000));
    EXPECT_EQ(windowPaints.count, 0);

    // Hiding the bar (here with its window) ends the redraws.
    window.hide();
    QCoreApplication::processEvents();
    barPaints.count = 0;
    QTest::qWait(500);
    EXPECT_EQ(barPaints.count, 0);
}

TEST(XPProgress, PresentsItselfAsAProgressBar)
{
    XPProgress bar(0.25, true);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(accessible->valueInterface()->currentValue().toDouble(), 25.0);
}

// Named after the step it measures; a screen reader hears a change of step or value at once,
// then no more than one a second however fast the build runs, and the last one is never lost.
TEST(XPProgress, NamedAfterItsStepAndTellsChangesAtMostOnceASecond)
{
    XPProgress bar(0, true);
    QSignalSpy told(&bar, &XPProgress::changeAnnounced);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&bar);
    EXPECT_EQ(face->text(QAccessible::Name), "Progress");
    bar.show();
    QTest::qWait(XPProgress::announceIntervalMs + 100);  // what appearing told is a second old

    bar.setLabel("Step 1 of 13: Checking the source");
    EXPECT_EQ(face->text(QAccessible::Name), "Step 1 of 13: Checking the source");
    ASSERT_EQ(told.size(), 1);
    for (int step = 2; step <= 5; ++step) {
        bar.setLabel(QString("Step %1 of 13: Working").arg(step));
        bar.setFraction((step - 1) / 13.0);
    }
    EXPECT_EQ(face->text(QAccessible::Name), "Step 5 of 13: Working") << "asked, it answers the latest";
    EXPECT_EQ(told.size(), 1);

    // The held-back change comes about a second after the last, however late a loaded machine
    // runs the loop; a coarse timer may end 5% early, and a millisecond more in rounding.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 20'000));
    EXPECT_GE(sinceFirst.elapsed(), XPProgress::announceIntervalMs * 9 / 10);
    EXPECT_EQ(told[1][0].toString(), "Step 5 of 13: Working");
    EXPECT_NEAR(told[1][1].toDouble(), 400.0 / 13, 1e-9);

    // Nothing new, nothing told.
    bar.setFraction(4 / 13.0);
    QTest::qWait(XPProgress::announceIntervalMs + 200);
    EXPECT_EQ(told.size(), 2);
}

// The bar is told whole as it appears (the install page opens as the build's first step comes):
// a change just after that waits its second like any other, and nothing is told while hidden.
TEST(XPProgress, TellsNothingWhileHiddenAndWaitsASecondAfterAppearing)
{
    XPProgress bar(0, true);
    QSignalSpy told(&bar, &XPProgress::changeAnnounced);
    bar.setLabel("Step 0 of 13: Starting");
    EXPECT_EQ(told.size(), 0);

    QElapsedTimer sinceShown;
    sinceShown.start();
    bar.show();
    bar.setLabel("Step 1 of 13: Checking the source");
    EXPECT_EQ(told.size(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 1; }, 20'000));
    EXPECT_GE(sinceShown.elapsed(), XPProgress::announceIntervalMs * 9 / 10);
    EXPECT_EQ(told[0][0].toString(), "Step 1 of 13: Checking the source");
}

}  // namespace
