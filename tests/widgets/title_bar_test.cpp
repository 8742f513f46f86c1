/*
 * Checks where XPTitleBar puts its caption, emblem and two caption buttons, what they paint in the
 * themes tried, and how the buttons answer to mouse, keys and accessibility queries. Two tests at
 * the end do the same for the header band of XPWizardPage. The widgets are mostly never shown: a
 * test resizes them, activates their layout by hand, then reads geometry or renders to an image
 * and samples pixels at 1x and 2x. The colours depend on the global xpTheme, so theme tests change
 * it through a guard that puts the old value back.
 */
#include "widgets/title_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "picture_pixels.h"
#include "render.h"
#include "widgets/palette.h"
#include "widgets/wizard_page.h"

using namespace kestrune;

namespace {

// Sets the global xpTheme for one scope. The saved value is taken by the member initialiser, which
// runs before the constructor body overwrites the global, and the destructor restores it even when
// an ASSERT returns early from the test.
struct ThemeGuard {
    XPTheme saved = xpTheme;
    explicit ThemeGuard(XPTheme theme) { xpTheme = theme; }
    ~ThemeGuard() { xpTheme = saved; }
};

QImage renderBar(XPTitleBar& bar, int width, qreal scale)
{
    // Only the width changes; the bar keeps the height it already has. The bar is not shown, so
    // without the explicit activate() the layout would wait for an event and the picture could
    // show stale positions.
    bar.resize(width, bar.height());
    bar.layout()->activate();
    return test::renderWidget(bar, scale);
}

TEST(XPTitleBar, IsThirtyHighWithButtonsAtTheRightEnd)
{
    // Empty, ordinary and overlong captions must all give the same button places: the title may
    // neither push the buttons out nor make the bar taller.
    for (const char* title :
        {"", "Kestrune Native Setup", "A title far, far too long to fit into a narrow title bar"}) {
        SCOPED_TRACE(title);
        XPTitleBar bar(title, [] {});
        bar.resize(260, 30);
        bar.layout()->activate();
        EXPECT_EQ(bar.height(), 30);
        // The 21-point squares, centred in the 30-point bar: at 4.5 points, not rounded to 4.
        const auto face = [](XPCaptionButton* button) {
            // faceRect() is in the button's own coordinates; adding pos() brings it into the
            // bar's. A widget's position is in whole points, so the half point has to come from
            // faceRect() itself.
            return button->faceRect().translated(button->pos());
        };
        // Counted from the right end: a 6-point margin, then the 21-point square, so the close
        // face starts at x = 233. Another gap of 6 and square of 21 put the minimise face at x =
        // 206.
        EXPECT_EQ(face(bar.closeButton()), QRectF(260 - 6 - 21, 4.5, 21, 21));
        EXPECT_EQ(face(bar.minimizeButton()), QRectF(260 - 6 - 21 - 6 - 21, 4.5, 21, 21));
    }
}

class TitleBarPixels : public ::testing::TestWithParam<qreal> { };

TEST_P(TitleBarPixels, GradientEndsFollowTheTheme)
{
    const struct {
        XPTheme theme;
        QColor top, bottom;
    } cases[] = {
        {XPTheme::blue, QColor(0x09, 0x97, 0xFF), QColor(0x00, 0x3D, 0xD7)},
        {XPTheme::olive, QColor(0xC3, 0xD4, 0x88), QColor(0x6A, 0x85, 0x32)},
        {XPTheme::red, QColor(0xF2, 0x82, 0x6E), QColor(0x8E, 0x12, 0x06)},
    };
    for (const auto& c : cases) {
        // The guard comes before the bar, so the bar is built and painted under the case's theme
        // and destroyed before the old theme returns.
        ThemeGuard guard(c.theme);
        XPTitleBar bar("Kestrune Native Setup", [] {});
        const QImage image = renderBar(bar, 520, GetParam());
        // One device pixel in points: 1 at 1x and 0.5 at 2x. Thus 30 - pixel is 29 or 29.5, the
        // start of the last device row, where the gradient is closest to its bottom colour.
        const qreal pixel = 1 / GetParam();
        // Rows at the very top and bottom, between the caption and the buttons.
        EXPECT_TRUE(test::colourNear(test::pixelAt(image, 300, 0), c.top, 30));
        EXPECT_TRUE(test::colourNear(test::pixelAt(image, 300, 30 - pixel), c.bottom, 12));
    }
}

TEST_P(TitleBarPixels, CloseButtonIsRedInEveryThemeAndMinimiseFollowsIt)
{
    // Only the minimise colour stands in the table. The close button is compared with the same two
    // reds in all three themes, which is how the test shows that it ignores the theme.
    const struct {
        XPTheme theme;
        QColor minimizeTop;
    } cases[] = {
        {XPTheme::blue, QColor(0x5C, 0x8E, 0xF5)},
        {XPTheme::olive, QColor(0xB4, 0xC8, 0x74)},
        {XPTheme::red, QColor(0xF4, 0xA0, 0x8E)},
    };
    for (const auto& c : cases) {
        ThemeGuard guard(c.theme);
        XPCaptionButton* close = XPTitleBar::captionButton("xmark", true, {});
        XPCaptionButton* minimize = XPTitleBar::captionButton("minus", false, {});
        const QImage closeImage = test::renderWidget(*close, GetParam());
        const QImage minimizeImage = test::renderWidget(*minimize, GetParam());
        // Just inside the white edge, at the top and the bottom of the face.
        EXPECT_TRUE(test::colourNear(test::pixelAt(closeImage, 4, 1.5), QColor(0xE9, 0x88, 0x6C), 16));
        EXPECT_TRUE(test::colourNear(test::pixelAt(closeImage, 4, 19.2), QColor(0xC8, 0x38, 0x1A), 16));
        EXPECT_TRUE(test::colourNear(test::pixelAt(minimizeImage, 4, 1.5), c.minimizeTop, 16));
        // The white edge at the midpoints of the sides.
        EXPECT_EQ(test::pixelAt(closeImage, 10.5, 0), QColor(Qt::white));
        EXPECT_EQ(test::pixelAt(closeImage, 0, 10.5), QColor(Qt::white));
        EXPECT_EQ(test::pixelAt(minimizeImage, 20.5, 10.5), QColor(Qt::white));
        // The symbols are white at their centre.
        EXPECT_EQ(test::pixelAt(closeImage, 10.5, 10.5), QColor(Qt::white));
        EXPECT_EQ(test::pixelAt(minimizeImage, 10.5, 10.5), QColor(Qt::white));
        // The buttons were made without a parent, so nothing else deletes them.
        delete close;
        delete minimize;
    }
}

TEST_P(TitleBarPixels, CaptionButtonsStandAtTheirExactHalfPointPlace)
{
    // Down a column through the close button's face (clear of its symbol), the rows that differ
    // from the bar's own gradient are exactly those of the square from 4.5 to 25.5 points.
    const qreal scale = GetParam();
    XPTitleBar bar("Kestrune Native Setup", [] {});
    const QImage image = renderBar(bar, 520, scale);
    // The close face begins at x = 493, so the sampled column is 4 points inside it: device column
    // 497 at 1x and 994 at 2x. The reference column at 300 points crosses the bar between caption
    // and buttons.
    const int column = static_cast<int>((520 - 6 - 21 + 4) * scale), clear = static_cast<int>(300 * scale);
    std::vector<int> differing;
    for (int y = 0; y < image.height(); ++y)
        if (!test::colourNear(image.pixelColor(column, y), image.pixelColor(clear, y), 2))
            differing.push_back(y);
    ASSERT_FALSE(differing.empty());
    // Partly covered rows count as differing, hence floor at the top and ceil at the bottom. At 1x
    // the rows run from 4 to 25, at 2x from 9 to 50.
    EXPECT_EQ(differing.front(), static_cast<int>(std::floor(4.5 * scale)));
    EXPECT_EQ(differing.back(), static_cast<int>(std::ceil(25.5 * scale)) - 1);
    // The count equals the span only when no row in between matches the bar: 22 rows at 1x, 42 at
    // 2x.
    EXPECT_EQ(static_cast<int>(differing.size()), differing.back() - differing.front() + 1);
    if (scale == 2) {
        // At 2x the white edge fills whole device rows: 9 and 10 at the top, 49 and 50 at the bottom.
        for (int row : {9, 10, 49, 50})
            EXPECT_EQ(image.pixelColor(column, row), QColor(Qt::white)) << "row " << row;
        // The edge is 1 point thick, so it ends after two device rows and the face must show in
        // the third.
        EXPECT_NE(image.pixelColor(column, 11), QColor(Qt::white));
    } else {
        // At 1x the edge straddles rows 4 and 5: half white over the bar, half over the face.
        const QColor edge = image.pixelColor(column, 4), bar = image.pixelColor(clear, 4);
        // Together the two bounds demand a blend: clearly lighter than the bar beside it, yet not
        // the full white that an edge rounded to whole rows would give.
        EXPECT_GT(edge.lightness(), bar.lightness() + 40);
        EXPECT_LT(edge.lightness(), 255);
    }
}

TEST(XPTitleBar, EmblemStandsBeforeTheTitle)
{
    XPTitleBar bar("Kestrune Native Setup", [] {});
    auto* emblem = new QWidget;
    emblem->setFixedSize(22, 22);
    bar.setEmblem(emblem);
    bar.resize(520, 30);
    bar.layout()->activate();
    // The emblem is 6 points in from the left and centred vertically: (30 - 22) / 2 = 4. The
    // caption then starts another 6 points after it, at x = 34.
    EXPECT_EQ(emblem->geometry(), QRect(6, 4, 22, 22));
    const QList<TextLine*> captions = bar.findChildren<TextLine*>();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.front()->x(), 6 + 22 + 6);

    // QPointer becomes null when its widget is destroyed. No event loop runs between
    // setEmblem(nullptr) and the check, so the bar must delete the old emblem at once; a
    // deleteLater() would still leave it alive here.
    const QPointer<QWidget> first(emblem);
    bar.setEmblem(nullptr);
    bar.layout()->activate();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(captions.front()->x(), 6);
}

TEST(XPTitleBar, OnlyTheSquareOfACaptionButtonTakesClicks)
{
    // The two clicks differ only in y. At 2 the point is in the widget but above the square, at 5
    // it is just below the square's top edge at 4.5, so the count goes from 0 to 1.
    int closes = 0;
    XPTitleBar bar("Kestrune Native Setup", [&] { ++closes; });
    bar.resize(520, 30);
    bar.layout()->activate();
    XPCaptionButton* close = bar.closeButton();
    // Inside the button's widget but above its square (which starts 4.5 points down).
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(closes, 0);
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, TitleBarPixels, ::testing::Values(1.0, 2.0));

TEST(XPTitleBar, CloseActsOnceOnReleaseInside)
{
    // The click is split into press and release to show which half runs the action: the count must
    // still be 0 after the press.
    int closes = 0;
    XPTitleBar bar("Kestrune Native Setup", [&] { ++closes; });
    XPCaptionButton* close = bar.closeButton();

    QTest::mousePress(close, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(closes, 0);
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(closes, 1);

    // Pressed inside, released outside: nothing.
    QTest::mousePress(close, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(closes, 1);

    // A disabled button must leave the count where the first click put it.
    close->setEnabled(false);
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(closes, 1);
}

TEST(XPTitleBar, CaptionButtonsTakeNoFocusAndNoKeys)
{
    int closes = 0;
    XPTitleBar bar("Kestrune Native Setup", [&] { ++closes; });
    XPCaptionButton* close = bar.closeButton();
    EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar.minimizeButton()->focusPolicy(), Qt::NoFocus);
    // QTest sends the keys straight to the button, whether it has focus or not. This therefore
    // tests that the button itself ignores Space and Return, beyond the focus policy checked
    // above.
    QTest::keyClick(close, Qt::Key_Space);
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(closes, 0);
}

TEST(XPTitleBar, CaptionButtonsPresentThemselvesAsButtons)
{
    XPTitleBar bar("Kestrune Native Setup", [] {});
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(bar.closeButton());
    QAccessibleInterface* minimize = QAccessible::queryAccessibleInterface(bar.minimizeButton());
    ASSERT_NE(close, nullptr);
    ASSERT_NE(minimize, nullptr);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), "Close");
    EXPECT_EQ(minimize->text(QAccessible::Name), "Minimize");
}

TEST(XPTitleBar, MinimiseWithoutAnActiveWindowDoesNothing)
{
    // The minimise button works on the application's active window, so one left over from another
    // test would be minimised in place of doing nothing.
    if (QApplication::activeWindow()) GTEST_SKIP() << "another test left a window active";
    XPTitleBar bar("Kestrune Native Setup", [] {});
    QTest::mouseClick(bar.minimizeButton(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(bar.isMinimized());
}

TEST(XPTitleBar, MinimiseMinimisesTheActiveWindow)
{
    QWidget window;
    // The window is the bar's parent and deletes it, so the bar needs no delete of its own.
    auto* bar = new XPTitleBar(
        "Kestrune Native Setup", [] {}, &window);
    window.resize(520, 400);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 20'000))
        GTEST_SKIP() << "this platform does not activate windows";
    QTest::mouseClick(bar->minimizeButton(), Qt::LeftButton, {}, QPoint(10, 10));
    // The window system may apply the minimised state later, so the state is polled while events
    // are processed, for up to 20 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, 20'000));
}

TEST(XPTitleBar, CloseWithoutAnActionQuitsTheApplication)
{
    XPTitleBar bar("Kestrune Native Setup");
    // The click is queued with a zero timer so that it arrives inside exec(): a quit requested
    // before the event loop runs would have no effect, and exec() would then wait.
    QTimer::singleShot(
        0, &bar, [&] { QTest::mouseClick(bar.closeButton(), Qt::LeftButton, {}, QPoint(10, 10)); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // If the click does not quit the application, this ends the loop after 20 seconds with code 1,
    // so the test fails on the exit code instead of hanging.
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(20'000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(XPWizardPage, HeaderIsSixtyTwoHighOverAnEtchedLine)
{
    auto* content = new QWidget;
    content->setFixedSize(100, 40);
    XPWizardPage page("Select Components", "Choose what Setup should install on your Mac.", content);
    page.resize(520, 300);
    page.layout()->activate();
    EXPECT_EQ(page.header()->geometry(), QRect(0, 0, 520, 62));
    // Content 16 points in, under the band and the 2-point etched line.
    EXPECT_EQ(content->geometry().topLeft(), QPoint(16, 62 + 2 + 16));

    for (qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = test::renderWidget(page, scale);
        EXPECT_TRUE(test::colourNear(test::pixelAt(image, 4, 0), QColor(0xF8, 0xEF, 0xD0), 3));
        // The last device row of the band starts at 61 points at 1x and at 61.5 at 2x. Below it
        // the etched line is sampled in the middle of its two rows, dark at 62.5 and white at
        // 63.5.
        EXPECT_TRUE(test::colourNear(test::pixelAt(image, 4, 62 - 1 / scale), QColor(0xE6, 0xD4, 0xA2), 3));
        EXPECT_EQ(test::pixelAt(image, 260, 62.5), QColor(0xAC, 0xA8, 0x99));
        EXPECT_EQ(test::pixelAt(image, 260, 63.5), QColor(Qt::white));
    }
}

TEST(XPWizardPage, EmblemSitsAtTheRightOfTheBand)
{
    XPWizardPage page(
        "License Agreement", "Please read the following notice before continuing.", new QWidget);
    auto* emblem = new QWidget;
    emblem->setFixedSize(50, 50);
    page.setEmblem(emblem);
    page.resize(520, 300);
    page.layout()->activate();
    // The header has a layout of its own. It is activated after the page's, which first gives the
    // header the width that the emblem's place depends on.
    page.header()->layout()->activate();
    // The 50-point logo, 16 points from the right edge, 6 from the top: it fills the band's height.
    const QList<QWidget*> children = page.header()->findChildren<QWidget*>();
    // The emblem is looked up by its size among the header's descendants, which shows that it
    // really was put into the band and not merely stored by the page.
    const auto logo =
        std::find_if(children.begin(), children.end(), [](QWidget* w) { return w->size() == QSize(50, 50); });
    ASSERT_NE(logo, children.end());
    EXPECT_EQ(*logo, emblem);
    // From the right edge: 520 - 16 - 50 = 454. Vertically it is centred, (62 - 50) / 2 = 6.
    EXPECT_EQ((*logo)->geometry(), QRect(520 - 16 - 50, 6, 50, 50));

    // A new emblem takes the old one's place.
    const QPointer<QWidget> first(emblem);
    auto* other = new QWidget;
    other->setFixedSize(50, 50);
    page.setEmblem(other);
    page.header()->layout()->activate();
    EXPECT_EQ(page.emblem(), other);
    EXPECT_EQ(other->geometry(), QRect(520 - 16 - 50, 6, 50, 50));
    // Replacing the emblem must destroy the old one immediately, as no events are processed before
    // this check.
    EXPECT_TRUE(first.isNull());
}

}  // namespace
