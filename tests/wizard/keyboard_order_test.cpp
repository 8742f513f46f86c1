// The wizard with the keyboard, offscreen: where the focus lands as each page opens and the
// round Tab takes through the page and the button row, and a double click on "Next >" that
// must not reach the next page's "Install".
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "wizard/failed_page.h"
#include "wizard/license_page.h"
#include "wizard_builders.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

const QString link = "github.com/kestrune/kestrune-native";
const QString notice = "*notice*";  // the licence notice's whole text
const QString report = "*report*";  // the failure's whole report

QString nameOf(QWidget* widget)
{
    if (!widget) return "(nothing)";
    for (QWidget* up = widget; up; up = up->parentWidget())
        if (auto* failed = qobject_cast<FailedPage*>(up); failed && failed->message() == widget)
            return report;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const QString name = face ? face->text(QAccessible::Name) : widget->metaObject()->className();
    // The build page's progress bar is named after the step, whose title is the sample's.
    if (face && face->role() == QAccessible::ProgressBar) return name.section(QLatin1Char(':'), 0, 0) + ": *";
    return name == licenseNotice() ? notice : name;
}

struct OrderCase {
    const char* page;
    QStringList round;  // from the control focused on opening, Tab by Tab, back to it
};

class FocusOrder : public ::testing::TestWithParam<OrderCase> { };

TEST_P(FocusOrder, OpensOnTheFirstControlAndTabGoesRoundThePageThenTheRow)
{
    const OrderCase c = GetParam();
    TestBundle bundle("exit 0\n");
    WizardOptions options;
    options.environment = {{"KSTI_PAGE", c.page}};
    options.resources = bundle.resources().string();
    WizardFixture wizard(options);
    wizard.view->show();
    wizard.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.view.get()));
    wizard.settle();

    QStringList round {nameOf(QApplication::focusWidget())};
    for (int i = 0; i < c.round.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        round.append(nameOf(QApplication::focusWidget()));
    }
    QStringList expected = c.round;
    expected.append(c.round.front());
    EXPECT_EQ(round, expected) << round.join(" | ").toStdString();

    // Shift+Tab goes back the same way.
    QStringList back {nameOf(QApplication::focusWidget())};
    for (int i = 0; i < c.round.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.prepend(nameOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(back, expected) << back.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wizard, FocusOrder,
    ::testing::Values(OrderCase {"welcome", {link, "Next", "Cancel"}},
        OrderCase {"license", {notice, "I accept the terms of this notice", "Back", "Next", "Cancel"}},
        OrderCase {"select", {"Browse\u2026", "Back", "Cancel"}},
        OrderCase {"components",
            {"Intro movies: download ffmpeg (about 28 MB)", "The compiler tools (clang) are installed.",
                "Free disk space: 100 GB, about 4 GB are needed: enough", "Back", "Install", "Cancel"}},
        OrderCase {"install", {"Step 7 of 13: *", "Show details", "Cancel"}},
        OrderCase {"done", {"Launch Kestrune Native", link, "Finish"}},
        OrderCase {"failed", {report, "Copy log", "Show log", "Back", "Try Again", "Cancel"}}),
    [](const auto& info) { return std::string(info.param.page); });

// Qt's own double click, from presses on the window as the window system reports them.
void pressAndRelease(QWindow* window, QPoint at, int timestamp)
{
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp);
    qt_handleMouseEvent(
        window, at, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, timestamp + 20);
}

TEST(DoubleClick, OnNextOfTheSourcePageStopsAtTheComponentsPage)
{
    TestBundle bundle(threeStepBuilder("/nonexistent", 0));
    WizardOptions options;
    options.environment = {{"KSTI_PAGE", "select"}};
    options.resources = bundle.resources().string();
    WizardFixture wizard(options);
    wizard.state().sourceChosen("/some/setup.exe");
    wizard.view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.view.get()));
    wizard.settle();

    XPButton* next = nullptr;
    for (QWidget* widget : wizard.view->rowButtons())
        if (static_cast<XPButton*>(widget)->title() == "Next >") next = static_cast<XPButton*>(widget);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isEnabled());
    const QPoint centre = next->mapTo(wizard.view.get(), next->rect().center());
    QWindow* window = wizard.view->windowHandle();

    const int t = 50'000'000;
    pressAndRelease(window, centre, t);
    wizard.settle();  // the user's hand is slower than the page change
    ASSERT_EQ(wizard.state().page(), Page::components);
    auto* install = qobject_cast<XPButton*>(wizard.view->childAt(centre));
    ASSERT_NE(install, nullptr);
    ASSERT_EQ(install->title(), "Install") << "the next page's button stands under the pointer";
    pressAndRelease(window, centre, t + 150);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::components);
    EXPECT_TRUE(wizard.installer().phase().isIdle());

    // A click of its own, later, starts the build.
    pressAndRelease(window, centre, t + 10'000);
    wizard.settle();
    EXPECT_EQ(wizard.state().page(), Page::install);
    EXPECT_TRUE(wizard.waitFor([&] { return !wizard.installer().phase().isRunning(); }));
}

}  // namespace
}  // namespace kestrune::test
