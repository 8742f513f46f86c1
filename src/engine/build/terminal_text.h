// What a terminal would show of the build's output, as plain text for the details box and the
// failed screen: escape sequences removed, a line overwritten by '\r' shown in its latest state,
// and directional overrides shown as visible marks instead of being obeyed.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// For valid UTF-8 text of one or more lines ('\n' between them), each line in turn:
// - text up to the last '\r' goes (a '\r' at the end, as in "\r\n", overwrites nothing);
// - CSI (ESC [ or U+009B), OSC (ESC ] or U+009D, up to BEL or ESC \), DCS, SOS, PM and APC
//   strings (up to ESC \), other two- and three-byte escapes, and control characters but the
//   tab go; an escape cut short ends where its bytes stop fitting;
// - U+202A–U+202E and U+2066–U+2069 become visible marks such as "<RLO>".
// The log keeps the bytes as they came; this is only what shows.
std::string terminalText(std::string_view text);

}  // namespace kestrune
