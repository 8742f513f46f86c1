/*
 * Checks which symbol and colour stand for each status level, then lays out one status row at a
 * narrow width and measures where its symbol, text and button end up. The geometry is read only
 * after the row has been sized and shown, because its children get their places from the layout.
 */
#include "widgets/status_rows.h"

#include <QAccessible>
#include <QLayout>
#include <QTest>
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

TEST(XPStatusRow, LongTextWrapsAndTheSymbolStaysCentredOnIt)
{
    XPStatusRow row(Level::bad,
        "Apple Command Line Tools are missing. They are free and need no Apple ID. "
        "This sentence makes the text long enough to need a third line in a narrow row.",
        new XPButton(QStringLiteral("Install\u2026")));
    // The row has no parent layout to size it, so the test asks for the height that the wrapped
    // text needs at 320 and sets it.
    row.resize(320, row.heightForWidth(320));
    row.show();
    auto* text = row.findChild<TextBlock*>();
    auto* symbol = row.findChild<SymbolView*>();
    // Exactly one text block makes sure that the one found is the row's text and not part of the
    // button.
    ASSERT_EQ(row.findChildren<TextBlock*>().size(), 1);
    ASSERT_TRUE(text && symbol);
    EXPECT_GE(text->height(), 3 * 13) << "the text keeps its full wrapped height";
    EXPECT_EQ(row.height(), text->height());
    // QRect::center() rounds down to whole pixels, so centred boxes may differ by one: 39 high
    // from 0 gives 19, 16 high from 11 gives 18.
    EXPECT_NEAR(symbol->geometry().center().y(), text->geometry().center().y(), 1);
    auto* button = row.findChild<XPButton*>();
    // QRect::right() is the last column inside, so a button that ends flush in a row 320 wide has
    // 319.
    EXPECT_EQ(button->geometry().right(), row.width() - 1) << "the action stands at the trailing end";
}

}  // namespace
