// The kit's controls with the keyboard: Space, the arrow keys in a radio group, the focus cue
// that only keyboard use brings, and what assistive technology hears of their changes.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/keyboard_cues.h"
#include "widgets/keyboard_order.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_scroll.h"
#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace kestrune;

namespace {

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A small dialog: a check box, a button and a second button, and the cue tracker.
struct Dialog {
    Dialog()
    {
        auto* column = new QVBoxLayout(&window);
        check = new XPCheck("Show details", {[this] { return on; }, [this](bool v) { on = v; }});
        button = new XPButton("Copy log", false, [this] { ++presses; });
        other = new XPButton("Show log", true);
        column->addWidget(check);
        column->addWidget(button);
        column->addWidget(other);
        new KeyboardCues(&window);
        window.resize(200, 120);
    }
    QImage picture() { return window.grab().toImage(); }

    QWidget window;
    bool on = false;
    int presses = 0;
    XPCheck* check;
    XPButton* button;
    XPButton* other;
};

TEST(Keyboard, SpaceAndReturnPressAFocusedButtonOnceAndNoOtherKeyDoes)
{
    Dialog dialog;
    ASSERT_TRUE(showActive(dialog.window));
    dialog.button->setFocus();
    for (Qt::Key key : {Qt::Key_Select, Qt::Key_Escape, Qt::Key_C}) QTest::keyClick(dialog.button, key);
    QTest::keyClick(dialog.button, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(dialog.presses, 0);
    QTest::keyPress(dialog.button, Qt::Key_Space);
    EXPECT_EQ(dialog.presses, 0) << "a press acts on release, as a click does";
    EXPECT_TRUE(dialog.button->isDown());
    QTest::keyRelease(dialog.button, Qt::Key_Space);
    EXPECT_EQ(dialog.presses, 1);
    QTest::keyClick(dialog.button, Qt::Key_Return);
    EXPECT_EQ(dialog.presses, 2);

    dialog.check->setFocus();
    QTest::keyClick(dialog.check, Qt::Key_Space);
    EXPECT_TRUE(dialog.on);
    QTest::keyClick(dialog.check, Qt::Key_Space);
    EXPECT_FALSE(dialog.on);
}

TEST(Keyboard, TabWalksTheControlsAndTheCaptionButtonsAreNoStop)
{
    Dialog dialog;
    ASSERT_TRUE(showActive(dialog.window));
    dialog.check->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (QList<QWidget*> {dialog.button, dialog.other, dialog.check}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.other);
}

// A mouse user never sees a cue: the pixels stay those of a window nobody has touched. From the
// first Tab the focused control shows its dotted rectangle; the next click takes it away.
TEST(FocusCue, ShowsOnlyFromAKeyUntilTheNextClick)
{
    Dialog dialog;
    ASSERT_TRUE(showActive(dialog.window));
    const QImage untouched = dialog.picture();

    QTest::mouseClick(dialog.check, Qt::LeftButton, {}, {6, 6});
    QTest::mouseClick(dialog.check, Qt::LeftButton, {}, {6, 6});
    QTest::mouseClick(dialog.button, Qt::LeftButton, {}, {20, 10});
    ASSERT_EQ(dialog.presses, 1);
    ASSERT_TRUE(dialog.button->hasFocus()) << "a click focuses the button, as on the classic desktop";
    EXPECT_EQ(dialog.picture(), untouched) << "mouse use must not change a pixel";

    QTest::keyClick(dialog.button, Qt::Key_Tab);
    ASSERT_TRUE(dialog.other->hasFocus());
    const QImage keyed = dialog.picture();
    const QRect cue = XPButtonStyle::focusCueBox(dialog.other->size()).translated(dialog.other->pos());
    int changed = 0, changedOutside = 0;
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (keyed.pixel(x, y) != untouched.pixel(x, y)) {
                ++changed;
                const bool onOutline = cue.contains(x, y) && !cue.adjusted(1, 1, -1, -1).contains(x, y);
                changedOutside += !onOutline;
            }
    EXPECT_GT(changed, cue.width() / 2) << "the dotted rectangle shows";
    EXPECT_EQ(changedOutside, 0) << "only the cue's outline changes";
    // Dotted: every other pixel of the top edge is black.
    EXPECT_EQ(QColor(keyed.pixel(cue.left(), cue.top())), QColor(Qt::black));
    EXPECT_NE(QColor(keyed.pixel(cue.left() + 1, cue.top())), QColor(Qt::black));
    EXPECT_EQ(QColor(keyed.pixel(cue.left() + 2, cue.top())), QColor(Qt::black));

    QTest::mouseClick(&dialog.window, Qt::LeftButton, {}, {190, 115});
    EXPECT_EQ(dialog.picture(), untouched) << "a click ends the keyboard's cue";
}

// A text to read in a scrolled view (a notice, a report) has no edge of its own in sight: its
// cue lies just inside the view's border, left of the bar, and stays there as the text scrolls.
TEST(FocusCue, AScrolledTextShowsItOnTheViewsEdge)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QStringList lines;
    for (int i = 1; i <= 30; ++i) lines.append(QStringLiteral("Line %1 of a notice to read").arg(i));
    auto* text = new TextBlock(lines.join('\n'), tahoma(), Qt::black);
    text->setFocusPolicy(Qt::StrongFocus);
    auto* holder = new QWidget;
    auto* margin = new QVBoxLayout(holder);
    margin->setContentsMargins(8, 8, 8, 8);
    margin->addWidget(text);
    auto* scroll = new XPScroll(holder);
    scroll->setFocusCueFor(text);
    auto* box = new SunkenBox(scroll);
    box->setFixedHeight(80);
    auto* button = new XPButton("Next >", true);
    column->addWidget(box);
    column->addWidget(button);
    new KeyboardCues(&window);
    window.resize(260, 140);
    ASSERT_TRUE(showActive(window));
    ASSERT_NE(scroll->scrollBar(), nullptr) << "the text is taller than its view";
    const QImage untouched = window.grab().toImage();

    QTest::mouseClick(text, Qt::LeftButton, {}, {20, 5});
    ASSERT_TRUE(text->hasFocus());
    EXPECT_EQ(window.grab().toImage(), untouched) << "a click on the text shows no cue";

    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_TRUE(text->hasFocus());
    EXPECT_EQ(scroll->scrollPosition(), 0) << "Tab out of the text and back leaves it where it was";
    const QRect cue = scroll->focusCueBox().translated(scroll->mapTo(&window, QPoint()));
    EXPECT_LT(cue.right(), scroll->mapTo(&window, QPoint()).x() + scroll->width() - 8) << "left of the bar";
    const auto blackDotsOnTheEdge = [&](const QImage& picture) {
        int dots = 0;
        for (int y = cue.top(); y <= cue.bottom(); ++y)
            dots += QColor(picture.pixel(cue.left(), y)) == QColor(Qt::black);
        for (int x = cue.left(); x <= cue.right(); ++x)
            dots += QColor(picture.pixel(x, cue.top())) == QColor(Qt::black);
        return dots;
    };
    const QImage keyed = window.grab().toImage();
    const int dots = blackDotsOnTheEdge(keyed);
    EXPECT_GE(dots, (cue.width() + cue.height()) / 2 - 2) << "dotted: every other pixel";
    EXPECT_EQ(blackDotsOnTheEdge(untouched), 0);
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x) {
            const bool onOutline = cue.contains(x, y) && !cue.adjusted(1, 1, -1, -1).contains(x, y);
            if (!onOutline) {
                ASSERT_EQ(keyed.pixel(x, y), untouched.pixel(x, y)) << x << "," << y;
            }
        }

    QTest::keyClick(text, Qt::Key_PageDown);
    ASSERT_GT(scroll->scrollPosition(), 0);
    EXPECT_EQ(blackDotsOnTheEdge(window.grab().toImage()), dots) << "the cue stays on the view's edge";

    QTest::mouseClick(&window, Qt::LeftButton, {}, {250, 135});
    EXPECT_EQ(blackDotsOnTheEdge(window.grab().toImage()), 0) << "a click ends the keyboard's cue";
}

// Radio buttons side by side are a group: an arrow key moves to the next shown, enabled one,
// round the ends, and chooses it.
struct ArrowCase {
    int from;
    Qt::Key key;
    int hidden;    // -1: all shown
    int disabled;  // -1: all enabled
    int expected;
};

class RadioArrows : public ::testing::TestWithParam<ArrowCase> { };

TEST_P(RadioArrows, MoveAndChoose)
{
    const ArrowCase c = GetParam();
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QList<XPRadio*> radios;
    int chosen = c.from;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new XPRadio(QString("Choice %1").arg(i), i == c.from, [&chosen, i] { chosen = i; });
        column->addWidget(radio);
        radios.append(radio);
    }
    // Like the wizard's pages, the creator shows the choice.
    for (XPRadio* radio : radios)
        QObject::connect(radio, &QAbstractButton::clicked, [&, radio] {
            for (XPRadio* r : radios) r->setOn(r == radio);
        });
    if (c.hidden >= 0) radios[c.hidden]->hide();
    if (c.disabled >= 0) radios[c.disabled]->setEnabled(false);
    ASSERT_TRUE(showActive(window));
    radios[c.from]->setFocus();
    QTest::keyClick(radios[c.from], c.key);
    EXPECT_EQ(chosen, c.expected);
    EXPECT_TRUE(radios[c.expected]->hasFocus());
    EXPECT_TRUE(radios[c.expected]->on());
    // Tab stops only at the chosen one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bool(radios[i]->focusPolicy() & Qt::TabFocus), i == c.expected) << i;
}

INSTANTIATE_TEST_SUITE_P(Keyboard, RadioArrows,
    ::testing::Values(ArrowCase {0, Qt::Key_Down, -1, -1, 1}, ArrowCase {0, Qt::Key_Right, -1, -1, 1},
        ArrowCase {1, Qt::Key_Up, -1, -1, 0}, ArrowCase {1, Qt::Key_Left, -1, -1, 0},
        ArrowCase {2, Qt::Key_Down, -1, -1, 0}, ArrowCase {0, Qt::Key_Up, -1, -1, 2},
        ArrowCase {0, Qt::Key_Down, 1, -1, 2}, ArrowCase {0, Qt::Key_Down, -1, 1, 2}));

// Qt's own double click, from two presses on the window as the window system reports them.
void pressAndRelease(QWindow* window, QPoint at, int timestamp)
{
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp);
    qt_handleMouseEvent(
        window, at, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, timestamp + 20);
}

int nextTimestamp()
{
    // Far apart from one test to the next, so no two tests' clicks make a double click.
    static int last = 1'000'000;
    return last += 100'000;
}

TEST(DoubleClick, AButtonThatAppearsUnderThePointerDoesNotTakeTheSecondPress)
{
    QWidget window;
    window.resize(200, 100);
    int installs = 0;
    XPButton* install = nullptr;
    auto* next = new XPButton("Next >", true, {}, &window);
    next->move(50, 30);
    // As the wizard's row does: the next page's button is put in place once the loop runs.
    next->setAction([&] {
        QMetaObject::invokeMethod(
            &window,
            [&] {
                next->hide();
                next->deleteLater();
                install = new XPButton(
                    "Install", true, [&] { ++installs; }, &window);
                install->move(50, 30);
                install->show();
            },
            Qt::QueuedConnection);
    });
    ASSERT_TRUE(showActive(window));
    const QPoint onButton(60, 40);
    const int t = nextTimestamp();
    pressAndRelease(window.windowHandle(), onButton, t);
    QCoreApplication::processEvents();
    ASSERT_NE(install, nullptr);
    ASSERT_EQ(install->geometry(), QRect(QPoint(50, 30), install->sizeHint()));
    pressAndRelease(window.windowHandle(), onButton, t + 150);  // within the double-click time
    QCoreApplication::processEvents();
    EXPECT_EQ(installs, 0);

    // A separate click later presses it.
    pressAndRelease(window.windowHandle(), onButton, t + 5000);
    EXPECT_EQ(installs, 1);
}

TEST(DoubleClick, OnALastingButtonStillPressesTwice)
{
    QWidget window;
    window.resize(200, 100);
    int presses = 0;
    auto* button = new XPButton(
        "Copy log", false, [&] { ++presses; }, &window);
    button->move(50, 30);
    ASSERT_TRUE(showActive(window));
    const int t = nextTimestamp();
    pressAndRelease(window.windowHandle(), {60, 40}, t);
    pressAndRelease(window.windowHandle(), {60, 40}, t + 150);
    EXPECT_EQ(presses, 2);
}

// What a screen reader asks of the controls; the events they raise reach the desktop's bus only
// (offscreen Qt has no accessibility backend), so the window test on the bus checks those.
TEST(Accessibility, ControlsTellDefaultFocusAndCheckedStates)
{
    Dialog dialog;
    ASSERT_TRUE(showActive(dialog.window));
    const auto state = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->state(); };
    EXPECT_TRUE(state(dialog.other).defaultButton);
    EXPECT_FALSE(state(dialog.button).defaultButton);
    dialog.other->setDefault(false);
    dialog.button->setDefault(true);
    EXPECT_TRUE(state(dialog.button).defaultButton);
    EXPECT_FALSE(state(dialog.other).defaultButton);

    dialog.button->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(state(dialog.button).focusable);
    EXPECT_TRUE(state(dialog.button).focused);
    EXPECT_FALSE(state(dialog.check).focused);

    EXPECT_FALSE(state(dialog.check).checked);
    dialog.check->setFocus();
    QTest::keyClick(dialog.check, Qt::Key_Space);
    EXPECT_TRUE(state(dialog.check).checked);
}

// A press asked for through assistive technology runs after the request has returned, so a
// modal dialog it opens cannot hold the caller.
TEST(Accessibility, PressThroughTheBusReturnsAtOnce)
{
    int presses = 0;
    XPButton button("Browse\u2026", false, [&] { ++presses; });
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 1);
}

}  // namespace
