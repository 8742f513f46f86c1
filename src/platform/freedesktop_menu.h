// The freedesktop.org applications menu: a desktop entry in the user's data folder that starts an
// application folder's AppRun, with the folder's icon in the user's hicolor icon theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/system_services.h"

namespace kestrune {

// What an entry says, and the name it goes by: the entry's file name without ".desktop", and
// its icon's name in the theme.
struct DesktopEntryWords {
    std::string_view id;
    std::string_view name;
    std::string_view comment;
    std::string_view removeAction;  // the name of the action that removes what the entry starts
};

// `path` as one argument of a desktop entry's Exec key, quoted and escaped as freedesktop.org's
// desktop entry rules demand: inside double quotes a backslash goes before ", `, $ and \, a % is
// doubled, and the value as a whole escapes its backslashes (and line breaks) once more.
std::string execArgument(std::string_view path);

// A string value of a desktop entry: backslash, line feed, tab and carriage return escaped.
std::string desktopString(std::string_view text);

// The entry's text for the application folder `appFolder`: Exec runs its AppRun (through env when
// the path holds a %), TryExec hides the entry once the application is gone, Icon names its icon
// when there is one, and the Comment is given in `comment`'s language too, when there is one.
// With a `remover` (the installer's own path), the entry also offers the action that removes it.
std::string desktopEntryText(const DesktopEntryWords& words, std::string_view appFolder, bool withIcon,
    const std::optional<TranslatedText>& comment = std::nullopt, std::string_view remover = {});

// Whether a desktop entry's text is the entry for `appPath`: the Exec of its [Desktop Entry]
// group runs that folder's AppRun, exactly as desktopEntryText writes it.
bool entryRunsApp(std::string_view entryText, const std::string& appPath);

// The menu in the user's data folder: the entry under applications/, and the .DirIcon copied into
// icons/hicolor when it is a square PNG of one of the theme's sizes. Nothing is written without an
// executable AppRun.
class FreedesktopMenu final : public ApplicationsMenu {
public:
    explicit FreedesktopMenu(DesktopEntryWords words)
        : words_(words)
    {
    }
    std::optional<MenuEntryOutcome> addGame(const std::string& appFolder, const std::string& dataHome,
        const std::optional<TranslatedText>& comment = std::nullopt, std::string_view remover = {}) override;
    std::vector<std::string> gameEntryFiles(
        const std::string& appFolder, const std::string& dataHome) const override;

private:
    DesktopEntryWords words_;
};

}  // namespace kestrune
