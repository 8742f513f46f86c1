#include "app/desktop_entry_words.h"

#include <QCoreApplication>
#include <string_view>

#include "product/desktop_words.h"

namespace kestrune {

namespace {

// The translators' tools read only a literal; the menu writes these same words untranslated.
constexpr const char* commentSource = QT_TRANSLATE_NOOP(
    "DesktopEntry", "The game Kestrune, built for this computer by the Kestrune Native Installer");
constexpr const char* removeActionSource = QT_TRANSLATE_NOOP("DesktopEntry", "Remove Kestrune Native");
static_assert(std::string_view(commentSource) == gameEntryWords.comment);
static_assert(std::string_view(removeActionSource) == gameEntryWords.removeAction);

// Each text as it stands in packaging/desktop-entry.desktop.in and packaging/metainfo.xml.in;
// the package's build merges their translations into those files. The Name is productName's.
[[maybe_unused]] constexpr const char* packagedTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Game Builder"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Build a native version of the game Kestrune from your own copy of it"),
    // Translators: keep the list form with its final ";", and Kestrune and GOG as they are.
    QT_TRANSLATE_NOOP("DesktopEntry", "Kestrune;installer;GOG;build;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Build a native version of Kestrune from your own copy of the game"),
    QT_TRANSLATE_NOOP("DesktopEntry",
        "A setup wizard that builds a native version of the game Kestrune from your own copy of it: the "
        "GOG installer file or an unpacked game folder. The wizard holds no game code; a build script "
        "shipped with it does the work, and the wizard leads you up to it and watches it."),
    QT_TRANSLATE_NOOP("DesktopEntry",
        "Choose the game source: a file, a folder, a drop onto the window, or the game already on this "
        "computer"),
    QT_TRANSLATE_NOOP(
        "DesktopEntry", "A check that the computer is ready: a compiler toolchain and at least 4 GB free"),
    QT_TRANSLATE_NOOP("DesktopEntry",
        "Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment"),
    QT_TRANSLATE_NOOP("DesktopEntry",
        "The built game lands in your applications menu; after a failure, the script's report and its log"),
};

}  // namespace

QString gameMenuRemoveAction()
{
    return QCoreApplication::translate("DesktopEntry", removeActionSource);
}

QString gameMenuComment()
{
    return QCoreApplication::translate("DesktopEntry", commentSource);
}

}  // namespace kestrune
