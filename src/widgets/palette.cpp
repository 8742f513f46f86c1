/*
 * Turns 24-bit values into colours; the themed ones look up xpTheme on every call, so a colour
 * kept by the caller does not follow a later theme change.
 */
#include "widgets/palette.h"

namespace kestrune {

XPTheme xpTheme = XPTheme::blue;

QColor colorFromHex(std::uint32_t hex)
{
    return QColor::fromRgb((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

QColor themed(const ThemeColors& values)
{
    // The enum's value is the column: olive is 1 and picks the second entry, so XPTheme and every
    // table must keep one order.
    return colorFromHex(values[static_cast<std::size_t>(xpTheme)]);
}

const QColor& xpBeige()
{
    static const QColor beige = colorFromHex(0xECE9D8);
    return beige;
}

QColor xpBorder()
{
    return themed({0x0831D9, 0x5E7B2C, 0xA3170B});
}
QColor xpEdge()
{
    return themed({0x003C74, 0x3E5A1B, 0x6E1008});
}
QColor xpFocus()
{
    return themed({0x6EA1F1, 0xA7C46A, 0xF09A8A});
}
QColor xpControlEdge()
{
    return themed({0x1C5180, 0x4F6B22, 0x8A2016});
}
QColor xpListEdge()
{
    return themed({0x7F9DB9, 0xA2AE7E, 0xBF9893});
}
QColor xpSelect()
{
    return themed({0x316AC5, 0x8DA85A, 0xC8381A});
}

}  // namespace kestrune
