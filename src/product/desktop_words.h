// The product's words the desktop shows outside our window: the built game's entry in the
// applications menu (its id, name, comment, the action that removes it) and why a build keeps the
// machine awake.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/freedesktop_menu.h"

namespace kestrune {

inline constexpr std::string_view gameEntryId = "io.github.kestrune.KestruneNative";

inline constexpr DesktopEntryWords gameEntryWords {
    gameEntryId,
    "Kestrune Native",
    "The game Kestrune, built for this computer by the Kestrune Native Installer",
    "Remove Kestrune Native",
};

// What the system is told keeps it awake while a build runs.
inline constexpr std::string_view keepAwakeReason = "Building Kestrune Native";

// The game's entry as the menu writes it, for the application folder `appFolder`.
inline std::string gameDesktopEntry(std::string_view appFolder, bool withIcon,
    const std::optional<TranslatedText>& comment = std::nullopt, std::string_view remover = {})
{
    return desktopEntryText(gameEntryWords, appFolder, withIcon, comment, remover);
}

}  // namespace kestrune
