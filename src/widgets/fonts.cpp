#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Debian's fonts-wine installs Tahoma where fontconfig does not look.
constexpr const char* tahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

// Substitutes for faces no Debian package ships, closest first, chosen by their advance widths
// against the named faces' own (string widths in em, bold):
// - Trebuchet MS Bold: PT Sans (fonts-paratype) is 7 % narrower, a humanist sans like it; Open
//   Sans 8 % wider; DejaVu Sans, the last resort, 21 % wider.
// - Georgia Bold: Noto Serif (fonts-noto-core) within 2 %; PT Serif 7 % narrower; DejaVu Serif,
//   the last resort, a 10 % wider slab.
// DejaVu Sans Mono stands in for the monospaced system face, DejaVu Sans for anything Tahoma lacks.
QFont sizedFont(const QStringList& families, double size, int weight)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

void loadKitFonts()
{
    static const bool loaded = [] {
        // Only the regular file: Wine's "bold" file has regular outlines with wider advances,
        // while Qt's synthesised bold keeps Tahoma's widths and really looks bold.
        return QFontDatabase::addApplicationFont(tahomaFile) >= 0;
    }();
    (void)loaded;
}

QFont tahoma(double size, bool bold)
{
    return sizedFont({"Tahoma", "DejaVu Sans"}, size, bold ? QFont::Bold : QFont::Normal);
}

QFont trebuchet(double size)
{
    return sizedFont({"Trebuchet MS", "PT Sans", "Open Sans", "DejaVu Sans"}, size, QFont::Bold);
}

QFont georgiaBold(double size)
{
    return sizedFont({"Georgia", "Noto Serif", "PT Serif", "DejaVu Serif"}, size, QFont::Bold);
}

QFont monospaced(double size)
{
    return sizedFont({"DejaVu Sans Mono"}, size, QFont::Normal);
}

QFont systemHeavy(double size)
{
    return sizedFont({"DejaVu Sans"}, size, QFont::Black);
}

double lineHeight(const QFont& font)
{
    return std::round(font.pixelSize() * 1.21);
}

}  // namespace kestrune
