#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Debian's fonts-wine installs Tahoma where fontconfig does not look.
constexpr const char* tahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

// Each face with its substitutes for computers that lack it, closest first. Substitutes for faces
// no Debian package ships were chosen by their advance widths against the named faces' own
// (string widths in em, bold):
// - Trebuchet MS Bold: PT Sans (fonts-paratype) is 7 % narrower, a humanist sans like it; Open
//   Sans 8 % wider; DejaVu Sans, the last resort, 21 % wider.
// - Georgia Bold: Noto Serif (fonts-noto-core) within 2 %; PT Serif 7 % narrower; DejaVu Serif,
//   the last resort, a 10 % wider slab.
// DejaVu Sans Mono stands in for the monospaced system face, DejaVu Sans for the system face and
// for Tahoma where Wine's file is missing.
const QStringList tahomaFaces = {"Tahoma", "DejaVu Sans"};
const QStringList trebuchetFaces = {"Trebuchet MS", "PT Sans", "Open Sans", "DejaVu Sans"};
const QStringList georgiaFaces = {"Georgia", "Noto Serif", "PT Serif", "DejaVu Serif"};
const QStringList monospacedFaces = {"DejaVu Sans Mono"};
const QStringList systemFaces = {"DejaVu Sans"};

// For the scripts the faces above lack, the face the classic desktop of that language used or
// the closest Debian has, then a wider one: IPA P Gothic for MS UI Gothic, Nanum Gothic for
// Gulim, WenQuanYi Micro Hei for the simplified Chinese UI faces, Noto Sans CJK TC for the
// traditional ones, Noto Sans Hebrew where Wine's Tahoma has no Hebrew. Arabic is Tahoma's own.
struct ScriptFaces {
    QLocale::Script script;
    QStringList faces;
};
const ScriptFaces scriptFaces[] = {
    {QLocale::JapaneseScript, {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"}},
    {QLocale::KoreanScript, {"NanumGothic", "Noto Sans CJK KR"}},
    {QLocale::SimplifiedHanScript, {"WenQuanYi Micro Hei", "Noto Sans CJK SC"}},
    {QLocale::TraditionalHanScript, {"Noto Sans CJK TC", "WenQuanYi Micro Hei"}},
    {QLocale::ArabicScript, {"Noto Sans Arabic UI", "Noto Sans Arabic"}},
    {QLocale::HebrewScript, {"Noto Sans Hebrew", "DejaVu Sans"}},
};

// The first of faces that is among the installed families (or the first, for Qt's own fallback
// to resolve).
QString installedFace(const QStringList& faces, const QStringList& installed)
{
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive)) return face;
    return faces.first();
}

// The face each kind of text uses on this computer, found once, after Tahoma is registered.
// A font named by one installed family, not by the whole list, spares Qt a fontconfig
// fallback sort for every face it loads, a good part of the start-up's font work: Qt sorts a
// family's fallbacks (DejaVu Sans first on Debian) only once a glyph is missing from it.
struct KitFaces {
    QString tahoma, trebuchet, georgia, monospaced, system;
    QString script;  // the language's own face, after each of the others; empty when none is needed
};

// The installed face for the script of the language the program speaks (QLocale's default).
QString scriptFace(const QStringList& installed)
{
    const QLocale::Script script = QLocale().script();
    for (const ScriptFaces& entry : scriptFaces)
        if (entry.script == script) {
            for (const QString& face : entry.faces)
                if (installed.contains(face, Qt::CaseInsensitive)) return face;
            return {};
        }
    return {};
}

const KitFaces& kitFaces()
{
    static const KitFaces faces = [] {
        // Only the regular file: Wine's "bold" file has regular outlines with wider advances,
        // while Qt's synthesised bold keeps Tahoma's widths and really looks bold.
        QFontDatabase::addApplicationFont(tahomaFile);
        // One list for all (asking hasFamily would run fontconfig's substitution for each name).
        const QStringList installed = QFontDatabase::families();
        return KitFaces {installedFace(tahomaFaces, installed), installedFace(trebuchetFaces, installed),
            installedFace(georgiaFaces, installed), installedFace(monospacedFaces, installed),
            installedFace(systemFaces, installed), scriptFace(installed)};
    }();
    return faces;
}

QFont sizedFont(const QString& family, double size, int weight)
{
    QFont font;
    const QString& script = kitFaces().script;
    font.setFamilies(script.isEmpty() ? QStringList {family} : QStringList {family, script});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

void loadKitFonts()
{
    (void)kitFaces();
}

QFont tahoma(double size, bool bold)
{
    return sizedFont(kitFaces().tahoma, size, bold ? QFont::Bold : QFont::Normal);
}

QFont trebuchet(double size)
{
    return sizedFont(kitFaces().trebuchet, size, QFont::Bold);
}

QFont georgiaBold(double size)
{
    return sizedFont(kitFaces().georgia, size, QFont::Bold);
}

QFont monospaced(double size)
{
    return sizedFont(kitFaces().monospaced, size, QFont::Normal);
}

QFont systemHeavy(double size)
{
    return sizedFont(kitFaces().system, size, QFont::Black);
}

double lineHeight(const QFont& font)
{
    return std::round(font.pixelSize() * 1.21);
}

}  // namespace kestrune
