// The gallery: every element of the widget kit in each of its states, rendered at 2x for review.
// Each family of elements contributes its shots from its own file.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "widgets/palette.h"

namespace kestrune::gallery {

struct Shot {
    QString name;  // file name without extension, e.g. "button-default-pressed"
    QImage image;
};
using Shots = std::vector<Shot>;

constexpr qreal scale = 2;

// Renders a widget at its current size onto a transparent image at the gallery's scale.
QImage render(QWidget& widget);

// A theme's name as shot file names spell it: "blue", "olive" or "red".
const char* themeName(XPTheme theme);

// Draws in `theme` while it lives, and restores the theme it found.
struct ThemeScope {
    XPTheme saved = xpTheme;
    explicit ThemeScope(XPTheme theme) { xpTheme = theme; }
    ~ThemeScope() { xpTheme = saved; }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;
};

// Controls: buttons, choices and links, frames, status rows, symbols.
Shots controlShots();
// Pictures: progress bar, title bar and page frame, artwork.
Shots pictureShots();

}  // namespace kestrune::gallery
