// Trimming text at both ends, by one of two named rules: which characters count as blank.
#pragma once

#include <string_view>

namespace kestrune {

enum class TrimRule {
    // Tabs and Unicode space separators (space, no-break space, the em space, ...); line breaks
    // stay. The rule for a build's output lines, where a bare "\r" still means something.
    spacesInLine,
    // The C locale's blanks: space, tab, line feed, carriage return, vertical tab and form feed.
    // The rule for a tool's one-line answer, where the line break is not part of the answer.
    asciiWhitespace,
};

// The part of `text` (valid UTF-8) without the rule's blanks at either end.
std::string_view trimmed(std::string_view text, TrimRule rule);

}  // namespace kestrune
