// The kit's typefaces. Sizes are in points where one point is one logical pixel,
// so every font here is sized in pixels, never in typographic points.
#pragma once

#include <QFont>

namespace kestrune {

// Registers the fonts the kit needs that fontconfig cannot see (Wine's Tahoma) and finds the face
// each kind of text uses, with a face for the script of the language shown (QLocale's default,
// set before this); the font functions below do it on first use too.
// Safe to call more than once; needs a QGuiApplication.
void loadKitFonts();

// "Tahoma", or "Tahoma Bold" when bold.
QFont tahoma(double size = 11, bool bold = false);
// "Trebuchet MS Bold": the title bar's caption.
QFont trebuchet(double size);
// "Georgia Bold": page headings.
QFont georgiaBold(double size);
// The system's monospaced face, for build output.
QFont monospaced(double size);
// The system face in heavy weight, for drawn text symbols.
QFont systemHeavy(double size);

// Wine's Tahoma reports a cramped line (10 px at 11 px); its design line is about 1.21 x size.
double lineHeight(const QFont& font);

}  // namespace kestrune
