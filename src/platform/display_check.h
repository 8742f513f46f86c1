// Whether a display that Qt would open for the window can be opened at all, asked before Qt
// starts: Qt itself aborts when none can, with advice that does not fit.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// None when some platform that Qt would try (QT_QPA_PLATFORM's list; else Wayland where the
// session names it, then X11) can be reached, or is one that needs no display server. Else the
// displays that were tried, as the user would name them, for example ":77".
std::optional<std::string> unopenableDisplay();

}  // namespace kestrune
