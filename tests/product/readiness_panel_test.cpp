/*
 * Checks the panel that reports whether the compiler tools and enough disk space are there, from
 * the plain functions diskLevel and diskText up to the assembled widget. Findings go in through
 * the constructor or setFindings; the tests then read back the shown items, row levels, texts and
 * accessible names. The item order matters: heading, tools row, disk row and, only while tools are
 * to be installed, the hint. Several tests change the findings on a living panel, because it has
 * to update in place, without stale items, gaps or lost focus.
 */
#include "product/readiness_panel.h"

#include <QAccessible>
#include <QLayout>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "product/platform_words.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"

using namespace kestrune;

namespace {

// The level comes from the unrounded figure and the text from the rounded one, so 3.96 reads "4
// GB" and is still bad, while 4.0 reads the same and is ok. The half in 1234.5 goes to the even
// 1234, and no thousands separator appears.
TEST(DiskRow, LevelIsDecidedOnTheExactFigureTextShowsItRounded)
{
    struct Case {
        double freeGB;
        Level level;
        const char* text;
    };
    const Case cases[] = {
        {3.96, Level::bad, "Free disk space: 4 GB (about 4 GB are needed)."},
        {4.0, Level::ok, "Free disk space: 4 GB (about 4 GB are needed)."},
        {0, Level::bad, "Free disk space: 0 GB (about 4 GB are needed)."},
        {1234.5, Level::ok, "Free disk space: 1234 GB (about 4 GB are needed)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeGB);
        EXPECT_EQ(diskLevel(c.freeGB), c.level);
        EXPECT_EQ(diskText(c.freeGB), c.text);
    }
    // Ordered comparisons with NaN are false, so a check written as "bad when below 4" would let
    // an unknown figure pass as ok.
    EXPECT_EQ(diskLevel(std::nan("")), Level::bad);
}

TEST(ReadinessPanel, ToolsMissingShowsButtonAndHintLast)
{
    // Declared before the panel because the callback holds a reference to it and must not outlive
    // it.
    int installs = 0;
    ReadinessPanel panel(false, 52, [&] { ++installs; });
    const QList<QWidget*> items = panel.shownItems();
    ASSERT_EQ(items.size(), 4);
    auto* hint = dynamic_cast<TextBlock*>(items.last());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), platformText(PlatformWord::toolsHint));
    QAccessibleInterface* hintFace = QAccessible::queryAccessibleInterface(hint);
    EXPECT_EQ(hintFace->role(), QAccessible::StaticText);
    EXPECT_EQ(hintFace->text(QAccessible::Name), hint->text());
    auto* toolsRow = dynamic_cast<XPStatusRow*>(items[1]);
    ASSERT_NE(toolsRow, nullptr);
    EXPECT_EQ(toolsRow->level(), Level::bad);
    EXPECT_EQ(toolsRow->text(), platformText(PlatformWord::toolsMissing));

    XPButton* install = panel.installButton();
    EXPECT_EQ(install->title(), QStringLiteral("Install\u2026"));
    EXPECT_FALSE(install->isDefault());
    // The panel is never shown here, so the button gets its preferred size by hand to make sure
    // that the clicks at (10, 10) land on it.
    install->resize(install->sizeHint());
    QTest::mouseClick(install, Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(install, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(installs, 2) << "each press asks again";
}

TEST(ReadinessPanel, ToolsInstalledLeavesThreeItemsAndNoGap)
{
    ReadinessPanel panel(false, 3.96, {});
    panel.setFixedWidth(488);
    // Taken while the hint and button still count, as the height that the shorter panel must stay
    // below at the end.
    const int heightMissing = panel.heightForWidth(488);
    panel.setFindings(true, 3.96);
    const QList<QWidget*> items = panel.shownItems();
    ASSERT_EQ(items.size(), 3);
    auto* toolsRow = dynamic_cast<XPStatusRow*>(items[1]);
    auto* diskRow = dynamic_cast<XPStatusRow*>(items[2]);
    ASSERT_TRUE(toolsRow && diskRow);
    EXPECT_EQ(toolsRow->level(), Level::ok);
    EXPECT_EQ(toolsRow->text(), platformText(PlatformWord::toolsInstalled));
    EXPECT_EQ(diskRow->level(), Level::bad);
    // isHidden is used because isVisible would be false for every widget of a panel that was never
    // shown, and so would prove nothing.
    EXPECT_TRUE(panel.installButton()->isHidden());
    // Heading and two rows: 13 + 9 + row + 9 + row, with no room kept for the hint.
    panel.adjustSize();
    EXPECT_EQ(panel.sizeHint().height(),
        13 + 9 + items[1]->sizeHint().height() + 9 + items[2]->sizeHint().height());
    EXPECT_LT(panel.sizeHint().height(), heightMissing);
}

// A part of the installer that is missing is the true cause: named, without an offer to install tools.
TEST(ReadinessPanel, AMissingPartOfTheInstallerIsNamedInTheToolsRow)
{
    ReadinessPanel panel(false, 100, {});
    // The missing path outranks the tools finding: although the tools are reported as absent,
    // there is no hint and no button. The path appears as given, with its ".." unresolved.
    panel.setFindings(false, 100, QStringLiteral("/opt/kestrune/bin/../Resources"));
    const QList<QWidget*> items = panel.shownItems();
    ASSERT_EQ(items.size(), 3);
    auto* toolsRow = dynamic_cast<XPStatusRow*>(items[1]);
    ASSERT_NE(toolsRow, nullptr);
    EXPECT_EQ(toolsRow->level(), Level::bad);
    EXPECT_EQ(toolsRow->text(), "The installer is incomplete: /opt/kestrune/bin/../Resources is missing.");
    EXPECT_TRUE(panel.installButton()->isHidden());

    // Leaving out the path clears the earlier one, so the panel must not remember it between
    // calls.
    panel.setFindings(false, 100);
    EXPECT_EQ(panel.shownItems().size(), 4) << "the tools' own finding comes back";
}

TEST(ReadinessPanel, ShownPanelFollowsNewFindings)
{
    ReadinessPanel panel(false, 52, {});
    panel.setFixedWidth(488);
    panel.show();
    panel.setFindings(true, 2.5);
    EXPECT_EQ(panel.shownItems().size(), 3);
    // The row's symbol is fetched once and read again after the second setFindings, so the panel
    // has to update its rows in place. Replacing them would leave this pointer dangling.
    auto* diskRow = dynamic_cast<XPStatusRow*>(panel.shownItems()[2]);
    ASSERT_NE(diskRow, nullptr);
    auto* symbol = diskRow->findChild<SymbolView*>();
    EXPECT_TRUE(symbol->isVisible());
    EXPECT_EQ(symbol->symbol(), Symbol::xmarkCircleFill);
    EXPECT_EQ(symbol->color(), levelColor(Level::bad));
    panel.setFindings(false, 40);
    EXPECT_EQ(panel.shownItems().size(), 4);
    EXPECT_TRUE(panel.installButton()->isVisible());
    EXPECT_EQ(symbol->symbol(), Symbol::checkmarkCircleFill);
}

TEST(ReadinessPanel, HeadingNamesThisComputer)
{
    ReadinessPanel panel(true, 52, {});
    auto* heading = dynamic_cast<TextBlock*>(panel.shownItems().first());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), platformText(PlatformWord::checksHeading));
}

}  // namespace

// The accessible name has to carry what sighted users get from the symbol and its colour. In the
// last case the rounded "4 GB" against "about 4 GB" would sound sufficient, and only "not enough"
// tells the listener otherwise.
TEST(ReadinessPanel, EachFindingIsATabStopThatSaysItsStateInWords)
{
    struct Case {
        bool compilerToolsReady;
        double freeGB;
        const char* tools;
        const char* disk;
    };
    for (const Case& c :
        {Case {false, 0, "are missing", "Free disk space: 0 GB, about 4 GB are needed: not enough"},
            Case {true, 4.0, "are installed", "Free disk space: 4 GB, about 4 GB are needed: enough"},
            Case {true, 3.96, "are installed", "Free disk space: 4 GB, about 4 GB are needed: not enough"}}) {
        ReadinessPanel panel(c.compilerToolsReady, c.freeGB, [] {});
        // Tests the TabFocus bit alone, so a wider policy such as StrongFocus passes as well.
        for (XPStatusRow* row : {panel.toolsRow(), panel.diskRow()})
            EXPECT_TRUE(row->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* tools = QAccessible::queryAccessibleInterface(panel.toolsRow());
        QAccessibleInterface* disk = QAccessible::queryAccessibleInterface(panel.diskRow());
        EXPECT_TRUE(tools->text(QAccessible::Name).contains(c.tools))
            << tools->text(QAccessible::Name).toStdString();
        EXPECT_EQ(disk->text(QAccessible::Name), c.disk);
        EXPECT_TRUE(disk->state().focusable);
    }
}

// Hiding a focused widget makes Qt move the focus along the tab chain, which would drop a keyboard
// user somewhere else. The panel must hand it to the row that the button belonged to.
TEST(ReadinessPanel, TheFocusStaysOnTheToolsRowWhenItsInstallButtonGoes)
{
    QWidget window;
    auto* panel = new ReadinessPanel(
        false, 100, [] {}, &window);
    window.show();
    // hasFocus is true only inside the active window, so the test cannot go on before the window
    // is activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    panel->installButton()->setFocus();
    panel->setFindings(true, 100);
    EXPECT_TRUE(panel->toolsRow()->hasFocus());
}
