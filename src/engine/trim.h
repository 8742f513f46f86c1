// Trimming of output lines: tabs and Unicode space separators go, line breaks stay.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// `text` must be valid UTF-8.
std::string trimmed(std::string_view text);

}  // namespace kestrune
