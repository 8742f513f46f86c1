// The built game in the desktop's applications menu: a desktop entry in the user's data folder
// that starts the application folder's AppRun, with the folder's icon in the user's icon theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/environment.h"

namespace kestrune {

// The entry's file name without ".desktop", and the icon's name in the theme.
inline constexpr std::string_view gameEntryId = "io.github.kestrune.KestruneNative";

// `path` as one argument of a desktop entry's Exec key, quoted and escaped as freedesktop.org's
// desktop entry rules demand: inside double quotes a backslash goes before ", `, $ and \, a % is
// doubled, and the value as a whole escapes its backslashes (and line breaks) once more.
std::string execArgument(std::string_view path);

// A string value of a desktop entry: backslash, line feed, tab and carriage return escaped.
std::string desktopString(std::string_view text);

// A text in one language, `language` as desktop entries name it ("de", "pt_BR").
struct TranslatedText {
    std::string language;
    std::string text;
    std::string removeAction = {};  // the name of the entry's action that removes the game
};

// The entry's text for the application folder `appFolder`: Exec runs its AppRun (through env when
// the path holds a %), TryExec hides the entry once the game is gone, Icon names the game's icon
// when there is one, and the Comment is given in `comment`'s language too, when there is one.
// With a `remover` (the installer's own path), the entry also offers the action that removes the
// game.
std::string gameDesktopEntry(std::string_view appFolder, bool withIcon,
    const std::optional<TranslatedText>& comment = std::nullopt, std::string_view remover = {});

// Where desktop entries and icons of this user go: $XDG_DATA_HOME when it is an absolute path,
// else `home` + "/.local/share".
std::string dataHomeFor(const Environment& environment, const std::string& home);

struct MenuEntryOutcome {
    enum class Kind { written, noAppRun, failed };
    Kind kind = Kind::failed;
    std::string entryPath;  // where the entry is, or would have been
    std::string reason;     // for failed: what went wrong
    std::string appFolder;  // the application folder the entry is for
};

// Why the game is not in the menu, in English for the tools and logs of our own; empty when the
// entry was written.
std::string englishNote(const MenuEntryOutcome& outcome);

// Writes (or replaces) the game's entry under `dataHome`/applications when `appFolder` holds an
// executable AppRun, and copies the folder's .DirIcon into `dataHome`/icons/hicolor when it is
// a square PNG of one of the theme's sizes. Nothing is written without AppRun.
MenuEntryOutcome addGameToMenu(const std::string& appFolder, const std::string& dataHome,
    const std::optional<TranslatedText>& comment = std::nullopt, std::string_view remover = {});

}  // namespace kestrune
