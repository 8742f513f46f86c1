#include "widgets/status_rows.h"

#include <QAccessible>
#include <QLayout>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "widgets/text_block.h"
#include "widgets/xp_button.h"

using namespace kestrune;

namespace {

TEST(Level, SymbolsAndColours)
{
    struct Case {
        Level level;
        Symbol symbol;
        QColor colour;
    };
    const Case cases[] = {
        {Level::ok, Symbol::checkmarkCircleFill, QColor(0x21, 0xA1, 0x21)},
        {Level::bad, Symbol::xmarkCircleFill, QColor(0xC8, 0x38, 0x1A)},
        {Level::warn, Symbol::exclamationmarkCircleFill, QColor(0xE0, 0x8A, 0x00)},
        {Level::info, Symbol::infoCircleFill, QColor(0x8A, 0x8A, 0x8A)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelSymbol(c.level), c.symbol);
        EXPECT_EQ(levelColor(c.level), c.colour);
    }
}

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
    EXPECT_EQ(diskLevel(std::nan("")), Level::bad);
}

TEST(XPMacChecks, ToolsMissingShowsButtonAndHintLast)
{
    int installs = 0;
    XPMacChecks panel(false, 52, [&] { ++installs; });
    const QList<QWidget*> items = panel.shownItems();
    ASSERT_EQ(items.size(), 4);
    auto* hint = dynamic_cast<TextBlock*>(items.last());
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Click Install\u2026, follow Apple's window")));
    QAccessibleInterface* hintFace = QAccessible::queryAccessibleInterface(hint);
    EXPECT_EQ(hintFace->role(), QAccessible::StaticText);
    EXPECT_EQ(hintFace->text(QAccessible::Name), hint->text());
    auto* toolsRow = dynamic_cast<XPStatusRow*>(items[1]);
    ASSERT_NE(toolsRow, nullptr);
    EXPECT_EQ(toolsRow->level(), Level::bad);
    EXPECT_EQ(toolsRow->text(), "Apple Command Line Tools are missing. They are free and need no Apple ID.");

    XPButton* install = panel.installButton();
    EXPECT_EQ(install->title(), QStringLiteral("Install\u2026"));
    EXPECT_FALSE(install->isDefault());
    install->resize(install->sizeHint());
    QTest::mouseClick(install, Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(install, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(installs, 2) << "each press asks again";
}

TEST(XPMacChecks, ToolsInstalledLeavesThreeItemsAndNoGap)
{
    XPMacChecks panel(false, 3.96, {});
    panel.setFixedWidth(488);
    const int heightMissing = panel.heightForWidth(488);
    panel.setFindings(true, 3.96);
    const QList<QWidget*> items = panel.shownItems();
    ASSERT_EQ(items.size(), 3);
    auto* toolsRow = dynamic_cast<XPStatusRow*>(items[1]);
    auto* diskRow = dynamic_cast<XPStatusRow*>(items[2]);
    ASSERT_TRUE(toolsRow && diskRow);
    EXPECT_EQ(toolsRow->level(), Level::ok);
    EXPECT_EQ(toolsRow->text(), "Apple Command Line Tools are installed.");
    EXPECT_EQ(diskRow->level(), Level::bad);
    EXPECT_TRUE(panel.installButton()->isHidden());
    // Heading and two rows: 13 + 9 + row + 9 + row, with no room kept for the hint.
    panel.adjustSize();
    EXPECT_EQ(panel.sizeHint().height(),
        13 + 9 + items[1]->sizeHint().height() + 9 + items[2]->sizeHint().height());
    EXPECT_LT(panel.sizeHint().height(), heightMissing);
}

TEST(XPMacChecks, ShownPanelFollowsNewFindings)
{
    XPMacChecks panel(false, 52, {});
    panel.setFixedWidth(488);
    panel.show();
    panel.setFindings(true, 2.5);
    EXPECT_EQ(panel.shownItems().size(), 3);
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

TEST(XPStatusRow, LongTextWrapsAndTheSymbolStaysCentredOnIt)
{
    XPStatusRow row(Level::bad,
        "Apple Command Line Tools are missing. They are free and need no Apple ID. "
        "This sentence makes the text long enough to need a third line in a narrow row.",
        new XPButton(QStringLiteral("Install\u2026")));
    row.resize(320, row.heightForWidth(320));
    row.show();
    auto* text = row.findChild<TextBlock*>();
    auto* symbol = row.findChild<SymbolView*>();
    ASSERT_EQ(row.findChildren<TextBlock*>().size(), 1);
    ASSERT_TRUE(text && symbol);
    EXPECT_GE(text->height(), 3 * 13) << "the text keeps its full wrapped height";
    EXPECT_EQ(row.height(), text->height());
    EXPECT_NEAR(symbol->geometry().center().y(), text->geometry().center().y(), 1);
    auto* button = row.findChild<XPButton*>();
    EXPECT_EQ(button->geometry().right(), row.width() - 1) << "the action stands at the trailing end";
}

}  // namespace
