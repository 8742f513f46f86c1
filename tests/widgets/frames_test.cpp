/*
 * Renders the kit's frames and scroll area off screen and checks them pixel by pixel, then drives
 * the scroll area and its text with synthetic input. The frame tests run at two scales and sample
 * positions given in points, so one set of expectations serves both. The scroll tests share a
 * forty-line text taller than their 160-point area and send events straight to the widgets,
 * reading position, selection or clipboard right after. The last tests cover the text block alone:
 * no selection unless asked for, and heights in whole lines.
 */
#include "widgets/frames.h"
#include "widgets/xp_scroll.h"

#include <QClipboard>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/xp_static.h"

using namespace kestrune;
using test::pixelAt;
using test::renderWidget;

namespace {

// The parameter is the scale handed to the renderer. Sample points stay in points, so a one-point
// border is one pixel wide at 1x and two at 2x.
class FramePixels : public ::testing::TestWithParam<qreal> { };

TEST_P(FramePixels, EtchedIsOneGreyRowOverOneWhiteRow)
{
    const qreal scale = GetParam();
    QWidget container;
    // The layout and the widget added to it become children of the container, which deletes them;
    // that is why they are made with new and never freed here.
    auto* layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* etched = new Etched;
    layout->addWidget(etched);
    container.resize(520, 2);
    // A layout does its work lazily for a widget that is not shown. Activating it by hand gives
    // the child its geometry before the size is checked.
    layout->activate();
    EXPECT_EQ(etched->size(), QSize(520, 2));
    const QImage image = renderWidget(container, scale);
    // Quarter-point offsets fall inside a pixel rather than on its border. At 2x, 0.25 and 0.75
    // become 0.5 and 1.5, so both pixel rows of the grey point are sampled.
    for (double x : {0.25, 260.0, 519.75}) {
        EXPECT_EQ(pixelAt(image, x, 0.25), QColor(0xAC, 0xA8, 0x99));
        EXPECT_EQ(pixelAt(image, x, 0.75), QColor(0xAC, 0xA8, 0x99));
        EXPECT_EQ(pixelAt(image, x, 1.25), QColor(Qt::white));
        EXPECT_EQ(pixelAt(image, x, 1.75), QColor(Qt::white));
    }
}

// A widget filled with the TopRounded outline, as the window clips itself.
class Clipped : public QWidget {
protected:
    // Fills just the outline, so what lies outside the curve keeps the picture's transparent
    // ground, which the alpha checks rely on.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(TopRounded().path(rect()), xpBeige());
    }
};

TEST_P(FramePixels, TopRoundedLeavesTheTopCornersTransparent)
{
    const qreal scale = GetParam();
    Clipped window;
    window.resize(520, 400);
    const QImage image = renderWidget(window, scale);
    EXPECT_EQ(pixelAt(image, 0, 0).alpha(), 0);
    // x = 519.5 lies in the last column at both scales: pixel 519 at 1x, pixel 1039 at 2x.
    EXPECT_EQ(pixelAt(image, 519.5, 0).alpha(), 0);
    // At 1x this pixel spans 1 to 2 both ways and just touches the curve's midpoint at (2, 2), so
    // even antialiasing leaves it empty.
    EXPECT_EQ(pixelAt(image, 1, 1).alpha(), 0);
    EXPECT_EQ(pixelAt(image, 4, 4), xpBeige());
    // The curve meets the top edge at x = 8, so this is the first half point past the corner and
    // must be fully covered.
    EXPECT_EQ(pixelAt(image, 8.5, 0.5), xpBeige());
    // The bottom corners stay square.
    EXPECT_EQ(pixelAt(image, 0, 399.5), xpBeige());
    EXPECT_EQ(pixelAt(image, 519.5, 399.5), xpBeige());
}

TEST(TopRounded, OutlineRunsAsDrawnByHand)
{
    const QPainterPath path = TopRounded().path(QRectF(0, 0, 520, 400));
    // moveTo, lineTo, quad (stored as a cubic: 3 elements), lineTo, quad, lineTo, close.
    EXPECT_EQ(path.elementAt(0).type, QPainterPath::MoveToElement);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 400));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(0, 8));
    EXPECT_EQ(path.elementAt(2).type, QPainterPath::CurveToElement);
    // A cubic takes three elements, two control points and then its end. The first corner fills
    // indices 2 to 4 and the second 6 to 8, so the ends are read at 4 and 8.
    EXPECT_EQ(QPointF(path.elementAt(4)), QPointF(8, 0));
    EXPECT_EQ(QPointF(path.elementAt(5)), QPointF(512, 0));
    EXPECT_EQ(QPointF(path.elementAt(8)), QPointF(520, 8));
    EXPECT_EQ(QPointF(path.elementAt(9)), QPointF(520, 400));
    EXPECT_EQ(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(0, 400));
    // The corner is a quadratic curve through (0,0)'s pull: its midpoint lies at (2, 2).
    EXPECT_TRUE(path.contains(QPointF(2.2, 2.2)));
    // The midpoint is a quarter of (0, 8) plus a quarter of (8, 0), the control point at the
    // origin adding nothing: (2, 2). Probes 0.2 to either side of it pin the curve closely.
    EXPECT_FALSE(path.contains(QPointF(1.8, 1.8)));
    // A wider rectangle keeps the 8-point corners.
    const QPainterPath wide = TopRounded().path(QRectF(0, 0, 1000, 50));
    // Element 5 ends the top edge: 1000 - 8 = 992.
    EXPECT_EQ(QPointF(wide.elementAt(5)), QPointF(992, 0));
}

TEST_P(FramePixels, SunkenBoxIsAWhiteFieldWithABlueGreyBorder)
{
    const qreal scale = GetParam();
    auto* content = new QWidget;
    content->setFixedSize(100, 50);
    SunkenBox box(content);
    box.adjustSize();
    EXPECT_EQ(box.size(), QSize(100, 50)) << "the box adds no margin";
    const QImage image = renderWidget(box, scale);
    const QColor edge(0x7F, 0x9D, 0xB9);
    EXPECT_EQ(pixelAt(image, 0.25, 25), edge);
    EXPECT_EQ(pixelAt(image, 99.75, 25), edge);
    EXPECT_EQ(pixelAt(image, 50, 0.25), edge);
    EXPECT_EQ(pixelAt(image, 50, 49.75), edge);
    // 0.25 is inside the border and 1.25 just past it, which together fix the border at one point
    // wide.
    EXPECT_EQ(pixelAt(image, 1.25, 25), QColor(Qt::white));
    EXPECT_EQ(pixelAt(image, 50, 25), QColor(Qt::white));
}

TEST_P(FramePixels, SunkenBorderLiesOverContentThatPaintsItsOwnGround)
{
    const qreal scale = GetParam();
    auto* content = new QWidget;
    content->setFixedSize(100, 50);
    // The content now paints its whole 100 by 50 area, edge included, since the box adds no
    // margin. The border can show only if it is drawn after the content.
    content->setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    content->setPalette(red);
    SunkenBox box(content);
    box.adjustSize();
    const QImage image = renderWidget(box, scale);
    EXPECT_EQ(pixelAt(image, 0.25, 25), QColor(0x7F, 0x9D, 0xB9));
    EXPECT_EQ(pixelAt(image, 50, 25), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Scales, FramePixels, ::testing::Values(1.0, 2.0));

// Forty lines of 13 points make 520, well over the 160-point area. Joining leaves no newline at
// the end, so selecting the whole text must give back exactly this string.
QString longText()
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << QStringLiteral("Line %1 of a long notice.").arg(i);
    return lines.join('\n');
}

TEST(XPScroll, ShortContentStandsAtTheTopWithNothingToScroll)
{
    auto* text = new TextBlock("One short line.", tahoma(), Qt::black);
    XPScroll scroll(text);
    scroll.resize(300, 160);
    scroll.show();
    EXPECT_EQ(scroll.scrollBar(), nullptr);
    EXPECT_EQ(text->mapTo(&scroll, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(text->width(), 300) << "the content gets the area's width";
}

// Sends one notch of the wheel to the widget at the point: downwards for -120, upwards for 120.
void wheel(QWidget* widget, QPoint at, int delta = -120)
{
    // Qt counts 120 units of angle delta as one wheel notch. The pixel delta stays empty, as for
    // an ordinary mouse wheel.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so callers can check the scroll position at once, with
    // no event loop running.
    QApplication::sendEvent(widget, &event);
}

TEST(XPScroll, LongContentScrollsWithTheWheelAndTheBar)
{
    auto* text = new TextBlock(longText(), tahoma(), Qt::black);
    XPScroll scroll(text);
    scroll.resize(300, 160);
    scroll.show();
    // An assertion rather than an expectation, because the bar is dereferenced below.
    ASSERT_NE(scroll.scrollBar(), nullptr);
    EXPECT_EQ(scroll.scrollPosition(), 0) << "it starts at the top";
    EXPECT_GT(text->height(), 160) << "the content keeps its natural height";

    // Dragging the thumb (at the top of the bar) to the bottom reaches the end.
    QWidget* bar = scroll.scrollBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, {bar->width() - 4, 8});
    // A move reports no changed button but the left one as held, which is what marks it as a drag.
    // Its y of 400 is far past the 160-point area, so the position has to be clamped to the end.
    QMouseEvent drag(QEvent::MouseMove, QPointF(bar->width() - 4, 400), bar->mapToGlobal(QPointF(0, 400)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drag);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {bar->width() - 4, 400});
    // The furthest position is the content's height less the area's: 520 - 160 = 360 when no line
    // wraps.
    const int end = text->height() - 160;
    EXPECT_EQ(scroll.scrollPosition(), end);

    auto* viewport = scroll.findChild<QScrollArea*>()->viewport();
    // One notch up from the end must move the text, but not all the way back to the top.
    wheel(viewport, {100, 80}, 120);
    EXPECT_LT(scroll.scrollPosition(), end);
    EXPECT_GT(scroll.scrollPosition(), 0);
}

TEST(XPScroll, StaticFormIsAPlainClipWithoutBarOrScrolling)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new TextBlock(longText(), tahoma(), Qt::black);
    auto* scroll = new XPScroll(text);
    layout->addWidget(scroll);
    page.resize(300, 160);
    // The static form is set on the page, not on the scroll area, so this also checks that it
    // reaches a widget nested inside.
    setXpStatic(&page, true);
    page.show();
    EXPECT_EQ(scroll->scrollBar(), nullptr);
    // The notch goes downwards because the position is already 0; an upward one could not move it
    // in either form.
    wheel(scroll->findChild<QScrollArea*>()->viewport(), {100, 80});
    EXPECT_EQ(scroll->scrollPosition(), 0);

    // The picture shows the first line at the top-left and nothing of a bar at the right edge.
    const QImage image = renderWidget(page, 2);
    // At 2x, 60 by 26 pixels is 30 by 13 points: the start of the first line, one line high.
    bool inkAtTop = false;
    for (int x = 0; x < 60 && !inkAtTop; ++x)
        for (int y = 0; y < 26; ++y) inkAtTop |= image.pixelColor(x, y).alpha() > 128;
    EXPECT_TRUE(inkAtTop);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - 20; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

TEST(XPScroll, InteractiveFormDrawsItsBar)
{
    auto* text = new TextBlock(longText(), tahoma(), Qt::black);
    XPScroll scroll(text);
    scroll.resize(300, 160);
    scroll.show();
    const QImage image = renderWidget(scroll, 2);
    // Counts painted pixels in the rightmost 8 points. The lines of text are too short to reach
    // there, so what is found belongs to the bar.
    int thumb = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - 16; x < image.width(); ++x) thumb += image.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(thumb, 100);
}

TEST(XPScroll, ContentTextCanBeSelectedAndCopied)
{
    auto* text = new TextBlock(longText(), tahoma(), Qt::black);
    text->setSelectable(true);
    XPScroll scroll(text);
    scroll.resize(300, 160);
    scroll.show();
    // Drag from the start of the first line to the middle of the second.
    QTest::mousePress(text, Qt::LeftButton, {}, {0, 6});
    // With 13-point lines, y = 6 is in the first and y = 19 in the second. Only the start of the
    // selection is compared, as where x = 40 falls among the letters depends on the glyph widths.
    QMouseEvent drag(QEvent::MouseMove, QPointF(40, 19), text->mapToGlobal(QPointF(40, 19)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &drag);
    QTest::mouseRelease(text, Qt::LeftButton, {}, {40, 19});
    EXPECT_TRUE(text->selectedText().startsWith("Line 1 of a long notice.\nLine"));
    EXPECT_EQ(text->focusPolicy(), Qt::ClickFocus);

    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text->selectedText());

    // Comes after the clipboard check, since it replaces the selection that the copy is compared
    // with.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text->selectedText(), longText());

    // Dragging below the area scrolls it.
    QTest::mousePress(text, Qt::LeftButton, {}, {0, 6});
    // The text is still at the top, so y = 200 in its own coordinates is 40 points below the
    // area's bottom edge.
    QMouseEvent below(QEvent::MouseMove, QPointF(40, 200), text->mapToGlobal(QPointF(40, 200)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &below);
    QTest::mouseRelease(text, Qt::LeftButton, {}, {40, 200});
    EXPECT_GT(scroll.scrollPosition(), 0);
}

TEST(TextBlock, PlainTextIsNotSelectable)
{
    TextBlock text("Checking this Mac", tahoma(11, true), Qt::black);
    text.resize(text.sizeHint());
    QTest::mousePress(&text, Qt::LeftButton, {}, {0, 6});
    QTest::mouseRelease(&text, Qt::LeftButton, {}, {60, 6});
    // Selecting from code must be refused as well, not just dragging with the mouse.
    text.selectAll();
    EXPECT_TRUE(text.selectedText().isEmpty());
    EXPECT_EQ(text.focusPolicy(), Qt::NoFocus);
}

TEST(TextBlock, LinesFollowTheKitsLineHeight)
{
    TextBlock text("one\ntwo\nthree", tahoma(), Qt::black);
    EXPECT_EQ(text.sizeHint().height(), 3 * 13);
    const QString sentence = "A status text that is long enough to wrap onto further lines in a narrow row.";
    TextBlock wrapped(sentence, tahoma(), Qt::black);
    // The width hint is that of the unwrapped sentence, so it stays on one line.
    EXPECT_EQ(wrapped.heightForWidth(wrapped.sizeHint().width()), 13);
    EXPECT_GE(wrapped.heightForWidth(150), 3 * 13);
    // No remainder means the wrapped height is a whole number of lines, with no extra spacing.
    EXPECT_EQ(wrapped.heightForWidth(150) % 13, 0);
}

}  // namespace
