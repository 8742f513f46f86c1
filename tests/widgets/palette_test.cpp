/*
 * Checks the values that the kit's drawing rests on: theme colours, font sizes and the static flag
 * that widgets take from their containers. The colour functions read the global xpTheme at the
 * time of the call, so a test that sets it holds a ThemeGuard to keep the change from later tests.
 */
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/xp_static.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace kestrune;

namespace {

// Copies the global theme when constructed and puts it back when destroyed, also when a failed
// ASSERT leaves the test early. It has to be declared before the test assigns xpTheme, or it would
// save the changed value.
struct ThemeGuard {
    XPTheme saved = xpTheme;
    ~ThemeGuard() { xpTheme = saved; }
};

TEST(Palette, BlueThemeColours)
{
    ThemeGuard guard;
    xpTheme = XPTheme::blue;
    EXPECT_EQ(xpEdge(), QColor(0x00, 0x3C, 0x74));
    EXPECT_EQ(xpFocus(), QColor(0x6E, 0xA1, 0xF1));
    EXPECT_EQ(xpListEdge(), QColor(0x7F, 0x9D, 0xB9));
    EXPECT_EQ(xpBorder(), QColor(0x08, 0x31, 0xD9));
}

TEST(Palette, ThemeChangeTakesEffectOnNextRead)
{
    ThemeGuard guard;
    xpTheme = XPTheme::olive;
    EXPECT_EQ(xpBorder(), QColor(0x5E, 0x7B, 0x2C));
    EXPECT_EQ(xpBeige(), QColor(0xEC, 0xE9, 0xD8));
    xpTheme = XPTheme::red;
    EXPECT_EQ(xpControlEdge(), QColor(0x8A, 0x20, 0x16));
}

TEST(Palette, HexRuleIgnoresTopByte)
{
    // Both numbers share the low 24 bits, 0x123456. The result is opaque even where the top byte
    // is 0, so that byte is not taken as alpha.
    EXPECT_EQ(colorFromHex(0xFF123456), colorFromHex(0x00123456));
    EXPECT_EQ(colorFromHex(0x123456), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(colorFromHex(0x123456).alpha(), 255);
}

TEST(Fonts, SizesArePixelsNotTypographicPoints)
{
    const QFont regular = tahoma();
    // QFont::pixelSize() gives -1 for a font whose size was set in points, so this also tells
    // which unit was used.
    EXPECT_EQ(regular.pixelSize(), 11);
    EXPECT_FALSE(regular.bold());
    const QFont bold = tahoma(14, true);
    EXPECT_EQ(bold.pixelSize(), 14);
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(trebuchet(13).pixelSize(), 13);
}

TEST(Fonts, TahomaIsLoadedFromWinesFile)
{
    loadKitFonts();
    // QFontInfo names the font actually matched, not the one requested, so a substitute would show
    // here.
    EXPECT_EQ(QFontInfo(tahoma()).family(), "Tahoma");
}

TEST(XpStatic, NearestContainerWins)
{
    QWidget root;
    QWidget middle(&root);
    QWidget leaf(&middle);
    EXPECT_FALSE(xpStatic(&leaf));
    setXpStatic(&root, true);
    EXPECT_TRUE(xpStatic(&leaf));
    // An explicit false is an answer of its own: the search from leaf stops at middle and does not
    // reach root's true.
    setXpStatic(&middle, false);
    EXPECT_FALSE(xpStatic(&leaf));
    EXPECT_TRUE(xpStatic(&root));
}

}  // namespace
