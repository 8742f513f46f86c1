// Trimming of output lines: tabs and Unicode space separators go, line breaks stay.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// The part of `text` (valid UTF-8) without those characters at either end.
std::string_view trimmed(std::string_view text);

}  // namespace kestrune
