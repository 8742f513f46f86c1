// Tab plus the space-separator category (space, no-break space, the em space, ...).
#include "engine/base/trim.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kestrune {

namespace {

bool isTrimmable(UChar32 c)
{
    return c == '\t' || (c >= 0 && u_charType(c) == U_SPACE_SEPARATOR);
}

}  // namespace

std::string_view trimmed(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());

    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (!isTrimmable(c)) break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (!isTrimmable(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace kestrune
