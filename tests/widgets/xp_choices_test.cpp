/*
 * Checks the radio button, check box and link in two ways: by rendering them to images and reading
 * pixels back, and by sending them synthetic clicks and keys. Pixel tests take their scale from a
 * parameterised fixture and give positions in points, which the counting helpers turn into device
 * pixels. Check boxes are bound to local variables through a getter and a setter, so a test can
 * watch the writes and also change the value itself. The moc include at the end is needed because
 * a class with Q_OBJECT is declared in this source file.
 */
#include "widgets/xp_choices.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QTest>
#include <gtest/gtest.h>

#include <QLayout>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/xp_static.h"

using namespace kestrune;
using test::pixelAt;
using test::renderWidget;

namespace {

const QColor green(0x21, 0xA1, 0x21);

// How many pixels of the image, inside rect (in points), have exactly this colour.
int countColour(const QImage& image, const QColor& colour, QRectF rect = {})
{
    const qreal scale = image.devicePixelRatio();
    // A default QRectF is null and selects the whole image. A QRect built from two corners
    // includes both, hence the minus 1: 13 points at 2x become pixels 0 to 25.
    const QRect area = rect.isNull() ? image.rect()
                                     : QRect(QPoint(rect.left() * scale, rect.top() * scale),
                                           QPoint(rect.right() * scale - 1, rect.bottom() * scale - 1));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

// Compares channel by channel and ignores alpha, which lets countInk match a partly covered pixel
// by its colour alone.
bool sameRgb(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of mostly covered ink in rect whose colour (coverage aside) is the given one.
int countInk(const QImage& image, const QColor& colour, QRectF rect)
{
    const qreal scale = image.devicePixelRatio();
    int count = 0;
    for (int y = rect.top() * scale; y < rect.bottom() * scale; ++y)
        for (int x = rect.left() * scale; x < rect.right() * scale; ++x) {
            // pixelColor returns the colour with premultiplication undone, so an edge pixel of
            // black text still reads as nearly black, only with a lower alpha. The tolerance of 3
            // absorbs small rounding.
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.alpha() >= 128 && sameRgb(pixel, colour, 3);
        }
    return count;
}

class ChoicePixels : public ::testing::TestWithParam<qreal> { };

TEST_P(ChoicePixels, RadioShowsItsDotOnlyWhenOn)
{
    const qreal scale = GetParam();
    XPRadio radio("I accept the terms of this notice", false, {});
    radio.resize(radio.sizeHint());
    // The pixel positions below assume a 13-point circle, so any other height ends the test here.
    ASSERT_EQ(radio.height(), 13);
    const QImage off = renderWidget(radio, scale);
    EXPECT_EQ(countColour(off, green), 0);
    // The circle's border at the midpoint of its left side: solid at 2x, where a device pixel
    // lies wholly inside the 1-point ring; blended with the face at 1x.
    const QColor border = pixelAt(off, 0.75, 6.25);
    EXPECT_TRUE(sameRgb(border, QColor(0x1C, 0x51, 0x80), scale == 2 ? 0 : 48))
        << border.name().toStdString();
    radio.setOn(true);
    const QImage on = renderWidget(radio, scale);
    EXPECT_EQ(pixelAt(on, 6.5, 6.5), green);
}

TEST_P(ChoicePixels, CheckBoxLooks)
{
    struct Case {
        bool on, locked;
        // An invalid tick colour means that no tick is expected.
        QColor fill, border, tick, label;
    };
    const QColor none;
    const Case cases[] = {
        {true, false, Qt::white, QColor(0x1C, 0x51, 0x80), green, Qt::black},
        {false, false, Qt::white, QColor(0x1C, 0x51, 0x80), none, Qt::black},
        {true, true, QColor(0xEC, 0xE9, 0xD8), QColor(0xAC, 0xA8, 0x99), QColor(0x8A, 0x8A, 0x8A),
            QColor(0x80, 0x80, 0x80)},
        {false, true, QColor(0xEC, 0xE9, 0xD8), QColor(0xAC, 0xA8, 0x99), none, QColor(0x80, 0x80, 0x80)},
    };
    const qreal scale = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on " << c.on << " locked " << c.locked);
        // The binding captures flag by reference, so it is declared before the check box and
        // outlives it.
        bool flag = c.on;
        XPCheck check("Intro movies", {[&] { return flag; }, [&](bool v) { flag = v; }}, c.locked);
        check.resize(check.sizeHint());
        const QImage image = renderWidget(check, scale);
        const QRectF box(0, 0, 13, 13);
        EXPECT_EQ(pixelAt(image, 0.25, 6.5), c.border);
        EXPECT_EQ(pixelAt(image, 6.5, 12.75), c.border);
        EXPECT_EQ(pixelAt(image, 1.5, 1.5), c.fill);
        // Without an expected tick the search falls back to green and must find none; comparing
        // with isValid covers both outcomes.
        const QColor tickColour = c.tick.isValid() ? c.tick : green;
        EXPECT_EQ(countColour(image, tickColour, box) > 0, c.tick.isValid());
        // The label is drawn in the label colour (on a transparent ground, so coverage aside).
        EXPECT_GT(countInk(image, c.label, QRectF(19, 0, check.width() - 19, 13)), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ChoicePixels, ::testing::Values(1.0, 2.0));

// Clicks on the circle and on the label both run the callback. It only counts and does not call
// setOn, so on() stays false.
TEST(XPRadio, ClickRunsTheActionButLeavesTheStateToItsCreator)
{
    int clicks = 0;
    XPRadio radio("I do not accept the terms of this notice", false, [&] { ++clicks; });
    radio.resize(radio.sizeHint());
    QTest::mouseClick(&radio, Qt::LeftButton, {}, {4, 6});   // on the circle
    QTest::mouseClick(&radio, Qt::LeftButton, {}, {60, 6});  // on the label
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(radio.on());
}

TEST(XPCheck, ClickWritesTheNegationThroughTheBinding)
{
    bool movies = true;
    // Counted apart from the value, since a second write of the same value by one click would
    // otherwise go unnoticed.
    int writes = 0;
    XPCheck check("Intro movies: download ffmpeg (about 28 MB)",
        {[&] { return movies; }, [&](bool v) { movies = v, ++writes; }});
    check.resize(check.sizeHint());
    QTest::mouseClick(&check, Qt::LeftButton, {}, {6, 6});
    EXPECT_FALSE(movies);
    // The second click lands on the label and starts from false, so the flag goes true, false,
    // true.
    QTest::mouseClick(&check, Qt::LeftButton, {}, {80, 6});
    EXPECT_TRUE(movies);
    EXPECT_EQ(writes, 2);
    // The creator's own changes show: the check box holds no copy of the flag.
    movies = false;
    EXPECT_FALSE(check.on());
}

TEST(XPCheck, LockedCheckBoxKeepsItsFlag)
{
    bool flag = true;
    XPCheck check("Build tools", {[&] { return flag; }, [&](bool v) { flag = v; }}, true);
    check.resize(check.sizeHint());
    QTest::mouseClick(&check, Qt::LeftButton, {}, {6, 6});
    // click() arrives without a mouse event, so the lock has to hold on this path as well.
    check.click();
    EXPECT_TRUE(flag);
}

TEST(XPCheck, PressAndReleaseOutsideDoesNotToggle)
{
    bool flag = false;
    XPCheck check("Launch Kestrune Native", {[&] { return flag; }, [&](bool v) { flag = v; }});
    check.resize(check.sizeHint());
    QTest::mousePress(&check, Qt::LeftButton, {}, {6, 6});
    // The press began on the check box, but y 40 lies below it, so the pair does not make a click.
    QTest::mouseRelease(&check, Qt::LeftButton, {}, {6, 40});
    EXPECT_FALSE(flag);
    // Space toggles it; Return does not.
    QTest::keyClick(&check, Qt::Key_Return);
    EXPECT_FALSE(flag);
    QTest::keyClick(&check, Qt::Key_Space);
    EXPECT_TRUE(flag);
}

TEST(Choices, TellAssistiveTechnologyTheirRoleTitleAndState)
{
    bool flag = true;
    XPCheck check("Launch Kestrune Native", {[&] { return flag; }, [&](bool v) { flag = v; }});
    QAccessibleInterface* checkFace = QAccessible::queryAccessibleInterface(&check);
    ASSERT_NE(checkFace, nullptr);
    EXPECT_EQ(checkFace->role(), QAccessible::CheckBox);
    EXPECT_EQ(checkFace->text(QAccessible::Name), "Launch Kestrune Native");
    EXPECT_TRUE(checkFace->state().checked);
    // Changed directly, with no click in between: the accessible state has to be read through the
    // binding at the time of asking.
    flag = false;
    EXPECT_FALSE(checkFace->state().checked);

    XPRadio radio("I accept the terms of this notice", true, {});
    QAccessibleInterface* radioFace = QAccessible::queryAccessibleInterface(&radio);
    ASSERT_NE(radioFace, nullptr);
    EXPECT_EQ(radioFace->role(), QAccessible::RadioButton);
    EXPECT_TRUE(radioFace->state().checked);
}

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by its method name and passes
    // the URL.
    void open(const QUrl& url) { opened.append(url); }
};

TEST(XPLink, ClickOpensTheAddressUnlessStatic)
{
    UrlCatcher browser;
    // The handler is registered for the whole process, so the end of the test takes it off again.
    // Without it a click would go to the real desktop.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    const QUrl url("https://github.com/kestrune/kestrune-native");
    QWidget page;
    // The page owns the link and is what gets made static below, so the link has to follow its
    // parent.
    auto* link = new XPLink(url, "github.com/kestrune/kestrune-native", 10, &page);
    link->resize(link->sizeHint());
    QTest::mouseClick(link, Qt::LeftButton, {}, {10, 5});
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.front(), url);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->role(), QAccessible::Link);

    setXpStatic(&page, true);
    QTest::mouseClick(link, Qt::LeftButton, {}, {10, 5});
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->role(), QAccessible::StaticText);
    QDesktopServices::unsetUrlHandler("https");
}

TEST(XPLink, DrawsBlueUnderlinedTextTheSameWhenStatic)
{
    QWidget page;
    auto* link = new XPLink(QUrl("https://example.org"), "example.org", 11, &page);
    link->resize(link->sizeHint());
    page.resize(link->size());
    const QImage live = renderWidget(page, 2);
    setXpStatic(&page, true);
    const QImage still = renderWidget(page, 2);
    EXPECT_EQ(live, still);
    // The underline: a run of solid #0000CC below the baseline across most of the width.
    const QColor blue(0x00, 0x00, 0xCC);
    int longest = 0;
    for (int y = live.height() / 2; y < live.height(); ++y) {
        int run = 0;
        for (int x = 0; x < live.width(); ++x) {
            // Any other colour resets the run, so letters with gaps between them cannot add up to
            // a long one. In an image 100 pixels wide the run must exceed 75.
            run = live.pixelColor(x, y) == blue ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GT(longest, live.width() * 3 / 4);
}

TEST(XPLink, DefaultSizeIs11Points)
{
    XPLink plain(QUrl("https://example.org"), "example.org");
    XPLink small(QUrl("https://example.org"), "example.org", 10);
    EXPECT_EQ(plain.textSize(), 11);
    // The hint rounds the text's advance up to a whole point, so 60.2 would give 61.
    EXPECT_EQ(
        plain.sizeHint().width(), std::ceil(QFontMetricsF(tahoma(11)).horizontalAdvance("example.org")));
    EXPECT_LT(small.sizeHint().width(), plain.sizeHint().width());
}

}  // namespace

#include "xp_choices_test.moc"
