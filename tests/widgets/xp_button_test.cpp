/*
 * Checks XPButton's size, its painted look and its answers to mouse, keyboard and accessibility
 * actions. The ButtonPixels tests render the button at 1x and 2x and sample it in points, exactly
 * where a flat colour is expected and with a tolerance on gradients. The behaviour tests hand the
 * button an action that counts its calls, so a click that is missing, doubled or unwanted shows up
 * as a wrong number. Both the look and the behaviour are also tried with the button disabled.
 */
#include "widgets/xp_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QTest>
#include <gtest/gtest.h>

#include <QLayout>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"

using namespace kestrune;
using test::pixelAt;
using test::renderWidget;

namespace {

// Colours that went through anti-aliasing or a gradient are compared with a small tolerance.
::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 6)
{
    // The largest difference of the three channels decides. Against EC EB E5, a pixel of F0 EB E5
    // differs by 4 and passes at the default tolerance of 6. The pixel must also be opaque: a
    // translucent one fails however close its colour is.
    const int worst = std::max({std::abs(actual.red() - expected.red()),
        std::abs(actual.green() - expected.green()), std::abs(actual.blue() - expected.blue())});
    if (worst <= tolerance && actual.alpha() == 255) return ::testing::AssertionSuccess();
    // The actual colour is printed with its alpha, so a failure caused by transparency can be told
    // from one caused by colour.
    return ::testing::AssertionFailure()
        << actual.name(QColor::HexArgb).toStdString() << " is not near " << expected.name().toStdString();
}

class ButtonPixels : public ::testing::TestWithParam<qreal> { };

TEST(XPButton, ShortTitleIs87By23AndLongTitleGrowsBy12)
{
    XPButton next("Next >", true);
    EXPECT_EQ(next.sizeHint(), QSize(87, 23));

    const QString title = "Play Kestrune Native, a rather long title";
    XPButton wide(title);
    const double text = QFontMetricsF(tahoma()).horizontalAdvance(title);
    // The two width rules meet at 75 points of text, where 75 + 12 gives the minimum of 87. The
    // title must be longer than that, in whatever font is found, or the growth would not be
    // tested.
    ASSERT_GT(text, 75);
    EXPECT_EQ(wide.sizeHint().width(), static_cast<int>(std::ceil(text)) + 12);
    EXPECT_EQ(wide.sizeHint().height(), 23);
}

TEST(XPButton, NeverStretchesInAWideRow)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* button = new XPButton("Back");
    layout->addWidget(button);
    // The row is both wider and higher than the button, so stretching in either direction would
    // show.
    row.resize(500, 60);
    layout->activate();
    EXPECT_EQ(button->size(), QSize(87, 23));
}

TEST_P(ButtonPixels, DefaultButtonShowsBorderRingAndFaceGradient)
{
    const qreal scale = GetParam();
    XPButton button("Next >", true);
    button.resize(button.sizeHint());
    const QImage image = renderWidget(button, scale);
    // Border at the midpoints of the left and top edges.
    EXPECT_EQ(pixelAt(image, 0, 11.5), QColor(0x00, 0x3C, 0x74));
    EXPECT_EQ(pixelAt(image, 43.5, 0), QColor(0x00, 0x3C, 0x74));
    EXPECT_EQ(pixelAt(image, 86.75, 11.5), QColor(0x00, 0x3C, 0x74));
    // The default ring just inside the border.
    EXPECT_EQ(pixelAt(image, 1.25, 11.5), QColor(0x6E, 0xA1, 0xF1));
    // The ring is sampled at 1.25 and 21.75, a quarter point inside the 1-point border. Both
    // places lie just within the border at either scale.
    EXPECT_EQ(pixelAt(image, 43.5, 22 - 0.25), QColor(0x6E, 0xA1, 0xF1));
}

TEST_P(ButtonPixels, FaceGradientEndsAndPressedFace)
{
    const qreal scale = GetParam();
    XPButton button("OK");
    button.resize(button.sizeHint());
    const QImage normal = renderWidget(button, scale);
    EXPECT_TRUE(near(pixelAt(normal, 10, 1.25), QColor(0xFF, 0xFF, 0xFF)));
    // 11.5 is half of the 23-point height, so this samples the middle of the gradient; the lines
    // around it take places near its two ends.
    EXPECT_TRUE(near(pixelAt(normal, 10, 11.5), QColor(0xEC, 0xEB, 0xE5)));
    EXPECT_TRUE(near(pixelAt(normal, 10, 21.5), QColor(0xD6, 0xD0, 0xC5)));
    // No ring on a button that is not the default: the face shows there.
    EXPECT_TRUE(near(pixelAt(normal, 1.25, 11.5), QColor(0xEC, 0xEB, 0xE5)));

    // setDown() gives the pressed look without a click, so no action or mouse event is involved in
    // the picture.
    button.setDown(true);
    const QImage pressed = renderWidget(button, scale);
    EXPECT_TRUE(near(pixelAt(pressed, 10, 1.25), QColor(0xCE, 0xCA, 0xB8)));
    EXPECT_TRUE(near(pixelAt(pressed, 10, 21.5), QColor(0xE3, 0xE0, 0xD0)));
    // Pressing changes the face only: the border stays.
    EXPECT_EQ(pixelAt(pressed, 0, 11.5), QColor(0x00, 0x3C, 0x74));
}

TEST_P(ButtonPixels, PressingKeepsLabelAndRingWhereTheyAre)
{
    const qreal scale = GetParam();
    XPButton button("Next >", true);
    button.resize(button.sizeHint());
    const QImage normal = renderWidget(button, scale);
    button.setDown(true);
    const QImage pressed = renderWidget(button, scale);
    // The label's solid ink and the ring are the same in both pictures.
    int ink = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QColor a = normal.pixelColor(x, y), b = pressed.pixelColor(x, y);
            // Only fully black pixels are compared. The label's soft edges blend with the face
            // behind them, and the face does change when pressed.
            if (a == QColor(Qt::black)) {
                ++ink;
                ASSERT_EQ(b, a) << "label pixel moved at " << x << "," << y;
            }
            // The ring is recognised by its exact colour in the normal picture, and the pressed
            // one must have that colour in the same place.
            if (a == QColor(0x6E, 0xA1, 0xF1)) {
                ASSERT_EQ(b, a) << "ring changed at " << x << "," << y;
            }
        }
    // Without any black pixel the label comparison above would have passed without comparing
    // anything.
    EXPECT_GT(ink, 0);
}

TEST_P(ButtonPixels, DisabledButtonIsGreyWithoutRing)
{
    const qreal scale = GetParam();
    QWidget container;
    auto* button = new XPButton("Next >", true, {}, &container);
    button->resize(button->sizeHint());
    container.resize(button->size());
    container.setEnabled(false);  // disabled through its surroundings
    const QImage image = renderWidget(container, scale);
    EXPECT_EQ(pixelAt(image, 0, 11.5), QColor(0xC9, 0xC7, 0xBA));
    // This is where the ring would be on an enabled default button; the face's middle colour there
    // shows that the ring is gone.
    EXPECT_TRUE(near(pixelAt(image, 1.25, 11.5), QColor(0xEC, 0xEB, 0xE5)));
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255)  // not the transparent corners
                darkest = std::min(darkest, image.pixelColor(x, y).value());
    // The label's darkest ink is the disabled grey, never black.
    EXPECT_NEAR(darkest, QColor(0xAC, 0xA8, 0x99).value(), 4);
}

TEST_P(ButtonPixels, ThemeColoursAreReadOnEveryDraw)
{
    const qreal scale = GetParam();
    const XPTheme saved = xpTheme;
    XPButton button("Next >", true);
    button.resize(button.sizeHint());
    // The theme changes after the button is built, so colours stored by the constructor would show
    // up as the old theme's. The old theme is restored right after rendering, before any check.
    xpTheme = XPTheme::olive;
    const QImage image = renderWidget(button, scale);
    xpTheme = saved;
    EXPECT_EQ(pixelAt(image, 0, 11.5), QColor(0x3E, 0x5A, 0x1B));
    EXPECT_EQ(pixelAt(image, 1.25, 11.5), QColor(0xA7, 0xC4, 0x6A));
}

TEST_P(ButtonPixels, NothingShowsOutsideTheBorderAtTheCorners)
{
    // The border is a 1-point line on the box moved half a point in, corner radius 3: its outer
    // edge is the box with corners of radius 3.5. Every pixel wholly outside that edge stays
    // clear; the face must not poke out past the border there.
    const qreal scale = GetParam();
    QPainterPath outerEdge;
    outerEdge.addRoundedRect(QRectF(0, 0, 87, 23), 3.5, 3.5);
    for (bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        XPButton button("Next >", true);
        button.resize(button.sizeHint());
        button.setDown(pressed);
        const QImage image = renderWidget(button, scale);
        int checked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The device pixel as a square in points, to match the path. At 2x, pixel (3, 0)
                // covers x from 1.5 to 2.
                const QRectF pixel(x / scale, y / scale, 1 / scale, 1 / scale);
                if (outerEdge.intersects(pixel)) continue;
                ++checked;
                EXPECT_EQ(image.pixelColor(x, y).alpha(), 0) << "at device pixel " << x << "," << y;
            }
        // Guards against a loop that skips everything. At 1x just the outermost pixel of each
        // corner is clear: its inner corner (1, 1) is about 3.54 from the arc's centre at (3.5,
        // 3.5), beyond the radius of 3.5. That makes four.
        EXPECT_GE(checked, 4);  // some in each corner
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonPixels, ::testing::Values(1.0, 2.0));

// Counts how often a button runs its action. The function returned holds a pointer to this object,
// so the counter has to outlive the button; the tests declare it first, which makes it the last to
// be destroyed.
struct ClickCounter {
    int clicks = 0;
    std::function<void()> action()
    {
        return [this] { ++clicks; };
    }
};

TEST(XPButton, ActsOnceOnReleaseInside)
{
    ClickCounter counter;
    XPButton button("Next >", true, counter.action());
    button.resize(button.sizeHint());
    // The point (20, 10) is well inside the 87 x 23 button. Press and release are sent separately
    // so that the state between them can be checked.
    QTest::mousePress(&button, Qt::LeftButton, {}, {20, 10});
    EXPECT_EQ(counter.clicks, 0) << "a press alone must not act";
    EXPECT_TRUE(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {20, 10});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FALSE(button.isDown());
}

TEST(XPButton, ReleaseOutsideDoesNotAct)
{
    ClickCounter counter;
    XPButton button("Next >", false, counter.action());
    button.resize(button.sizeHint());
    QTest::mousePress(&button, Qt::LeftButton, {}, {20, 10});
    // A drag built by hand: no button changes during the move, but the left one is listed as held.
    // Without that the event would be a mere hover, not a pointer leaving during a press. x = 200
    // is far outside the 87-point width.
    QMouseEvent away(QEvent::MouseMove, QPointF(200, 10), button.mapToGlobal(QPointF(200, 10)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &away);
    EXPECT_FALSE(button.isDown()) << "the pressed look ends when the pointer leaves";
    // The release is still delivered to the button although it lies outside, so the button has to
    // decide by position not to act.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {200, 10});
    EXPECT_EQ(counter.clicks, 0);
}

TEST(XPButton, DisabledButtonDoesNothing)
{
    ClickCounter counter;
    XPButton button("Next >", true, counter.action());
    button.resize(button.sizeHint());
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {20, 10});
    // click() is the route without a mouse event, and it must be refused when disabled as well.
    button.click();
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_FALSE(button.isDown());
}

TEST(XPButton, OnlySpaceAndReturnPressItAndNoTitleMakesAShortcut)
{
    ClickCounter counter;
    XPButton button("Next >", true, counter.action());
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&button, Qt::Key_Select);
    QTest::keyClick(&button, Qt::Key_Return, Qt::ControlModifier);
    // A title with an ampersand must not become a keyboard shortcut either.
    XPButton ampersand("Copy & paste", false, counter.action());
    QTest::keyClick(&ampersand, Qt::Key_P, Qt::AltModifier);
    // Both buttons share the counter, so this one zero covers all the keys sent so far.
    EXPECT_EQ(counter.clicks, 0);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(counter.clicks, 1);
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    // Space made the first click, Return the second and the keypad's Enter the third. Enter comes
    // with a modifier of its own, so it must be accepted where Return with Control was refused.
    EXPECT_EQ(counter.clicks, 3);
    button.setEnabled(false);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(counter.clicks, 3);
}

TEST(XPButton, SpeechHearsTheLabelWithoutItsArrows)
{
    XPButton next("Next >"), back("< Back");
    // Only the spoken name loses the arrow, whether it stands after the word or before it; title()
    // must still return the full text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&next)->text(QAccessible::Name), "Next");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&back)->text(QAccessible::Name), "Back");
    EXPECT_EQ(next.title(), "Next >") << "the painted label keeps its arrow";
}

TEST(XPButton, TellsAssistiveTechnologyItsRoleAndTitle)
{
    ClickCounter counter;
    XPButton button("Next >", true, counter.action());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "Next");
    EXPECT_TRUE(face->state().focusable);
    // The second constructor argument, which draws the ring, must also reach assistive technology
    // as the default-button state.
    EXPECT_TRUE(face->state().defaultButton);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();  // the press is queued
    EXPECT_EQ(counter.clicks, 1);
    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Events are processed here too: a press wrongly queued by the disabled button would otherwise
    // run after the check and go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
