// The one rule for a line that '\r' overwrites, as a terminal shows it: what shows is the text
// after the last '\r', and a '\r' that ends the line (as in "\r\n") overwrites nothing.
#pragma once

#include <string_view>

namespace kestrune {

struct OverwrittenLine {
    std::string_view before;   // up to the last '\r', without it; empty when there is none
    std::string_view latest;   // after the last '\r', or the whole line when there is none
    bool overwritten = false;  // a '\r' came inside the line
};

// `lineEnds` false for a piece of a line still going on: a '\r' at its end may still be
// followed by more of the line, so it counts.
inline OverwrittenLine splitAtLastReturn(std::string_view line, bool lineEnds = true)
{
    while (lineEnds && line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t lastReturn = line.rfind('\r');
    if (lastReturn == std::string_view::npos) return {{}, line, false};
    return {line.substr(0, lastReturn), line.substr(lastReturn + 1), true};
}

}  // namespace kestrune
