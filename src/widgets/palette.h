// The kit's colours: the three classic themes, the named colours every control draws with,
// and the rule that turns a 0x00RRGGBB value into a colour.
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace kestrune {

enum class XPTheme { blue, olive, red };

// The current theme. Nothing in the wizard changes it; the kit keeps all three columns anyway.
extern XPTheme xpTheme;

// 0x00RRGGBB to an opaque sRGB colour; the top byte is ignored.
QColor colorFromHex(std::uint32_t hex);

// One 24-bit value per theme, in the order blue, olive, red.
using ThemeColors = std::array<std::uint32_t, 3>;
QColor themed(const ThemeColors& values);

// The dialog face; the same in every theme.
const QColor& xpBeige();

// These follow xpTheme at the moment they are asked for.
QColor xpBorder();
QColor xpEdge();
QColor xpFocus();
QColor xpControlEdge();
QColor xpListEdge();
QColor xpSelect();

// Fixed colours that recur across the kit.
namespace fixed {
inline const QColor white {255, 255, 255};
inline const QColor black {0, 0, 0};
inline const QColor disabledGrey = QColor(0xAC, 0xA8, 0x99);  // #ACA899
inline const QColor checkGreen = QColor(0x21, 0xA1, 0x21);    // #21A121
inline const QColor noteGrey = QColor(0x55, 0x55, 0x55);      // #555555, for notes beside the main text
}  // namespace fixed

}  // namespace kestrune
