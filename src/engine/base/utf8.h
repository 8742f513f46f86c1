// UTF-8 checks and repair for bytes that come from outside (script output, the build log).
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// The bytes as UTF-8 text, each malformed sequence replaced by U+FFFD; never fails.
std::string decodeUtf8Lossy(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);

}  // namespace kestrune
