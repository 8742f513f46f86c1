// The two trim rules: Unicode space separators by ICU's character types, ASCII blanks by bytes
// (none of them can be part of a longer UTF-8 sequence).
#include "engine/base/trim.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kestrune {

namespace {

bool isSpaceInLine(UChar32 c)
{
    // Tab is a control character to ICU, so it is named apart; ill-formed UTF-8 arrives as a
    // negative `c` and counts as no space.
    return c == '\t' || (c >= 0 && u_charType(c) == U_SPACE_SEPARATOR);
}

std::string_view withoutSpacesInLine(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());

    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (!isSpaceInLine(c)) break;
        // `begin` moves only past a character known to be a space, so the cut never falls inside a
        // UTF-8 sequence.
        begin = next;
    }
    int32_t end = length;
    // Text of spaces alone has `begin` at `length` already, so this loop is skipped and the result
    // is empty.
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (!isSpaceInLine(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::string_view withoutAsciiWhitespace(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return text.substr(text.size());
    const auto last = text.find_last_not_of(blanks);
    // For " ab\n", `first` is 1 and `last` is 2, so two bytes are kept.
    return text.substr(first, last - first + 1);
}

}  // namespace

// The result is a view into the caller's bytes and must not outlive them.
std::string_view trimmed(std::string_view text, TrimRule rule)
{
    switch (rule) {
    case TrimRule::spacesInLine:
        return withoutSpacesInLine(text);
    case TrimRule::asciiWhitespace:
        return withoutAsciiWhitespace(text);
    }
    return text;
}

}  // namespace kestrune
