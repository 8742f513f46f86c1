// A scrolling area that follows its content's end, as a log view does, until the user scrolls up.
#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "widgets/fonts.h"
#include "widgets/text_block.h"
#include "widgets/xp_scroll.h"
#include "widgets/xp_static.h"

using namespace kestrune;

namespace {

// Joined without a trailing newline, so the text has exactly `count` lines and a larger count only
// adds lines below the old ones.
QString lines(int count)
{
    QStringList all;
    for (int i = 1; i <= count; ++i) all << QStringLiteral("output line %1").arg(i);
    return all.join('\n');
}

// The text grows to `count` lines and the window takes its turn.
void grow(TextBlock* text, int count)
{
    text->setText(lines(count));
    QApplication::processEvents();
}

void wheelUp(XPScroll& scroll)
{
    // The event goes straight to the inner QScrollArea's viewport, the widget that receives wheel
    // input there. The pixel delta is empty, so the angle delta of 120, one notch away from the
    // user, does the scrolling.
    QWidget* viewport = scroll.findChild<QScrollArea*>()->viewport();
    QWheelEvent event(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

struct Area {
    explicit Area(bool follows, bool isStatic = false)
    {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        text = new TextBlock(lines(2), tahoma(), Qt::black);
        scroll = new XPScroll(text);
        scroll->setFollowsEnd(follows);
        layout->addWidget(scroll);
        // Set before the page is first shown, so the first layout already runs with the flag in
        // place.
        setXpStatic(&page, isStatic);
        page.resize(300, 100);
        page.show();
        // Lets the first show and layout finish, so a test starts from settled geometry.
        QApplication::processEvents();
    }
    QWidget page;
    TextBlock* text;
    XPScroll* scroll;
};

TEST(XPScrollEnd, FollowsTheGrowingContentUntilTheUserScrollsUp)
{
    Area area(true);
    EXPECT_TRUE(area.scroll->isAtEnd()) << "nothing to scroll is at its end";
    grow(area.text, 30);
    EXPECT_GT(area.scroll->scrollPosition(), 0);
    EXPECT_TRUE(area.scroll->isAtEnd());
    grow(area.text, 60);
    EXPECT_TRUE(area.scroll->isAtEnd());

    wheelUp(*area.scroll);
    const int put = area.scroll->scrollPosition();
    EXPECT_FALSE(area.scroll->isAtEnd());
    grow(area.text, 90);
    // The 30 lines added below must not move the view by even one step.
    EXPECT_EQ(area.scroll->scrollPosition(), put);

    // Going back to the end takes up following again: the next growth, to 120 lines, is followed
    // without another call.
    area.scroll->scrollToEnd();
    EXPECT_TRUE(area.scroll->isAtEnd());
    grow(area.text, 120);
    EXPECT_TRUE(area.scroll->isAtEnd());
}

TEST(XPScrollEnd, WithoutFollowingOrInAPictureTheTopStays)
{
    Area plain(false);
    grow(plain.text, 60);
    EXPECT_EQ(plain.scroll->scrollPosition(), 0);
    // Not being at the end proves that the 60 lines overflow the view, so the position of 0 above
    // means something.
    EXPECT_FALSE(plain.scroll->isAtEnd());

    // A rendered picture shows the content's beginning, following or not.
    Area picture(true, true);
    grow(picture.text, 60);
    EXPECT_EQ(picture.scroll->scrollPosition(), 0);
}

}  // namespace
