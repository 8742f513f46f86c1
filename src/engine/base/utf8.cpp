// ASCII, by far the most common output, is passed through; anything else goes through ICU.
#include "engine/base/utf8.h"

#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace kestrune {

namespace {

bool isAscii(std::string_view bytes)
{
    unsigned char any = 0;
    for (char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

}  // namespace

std::string decodeUtf8Lossy(std::string_view bytes)
{
    if (isAscii(bytes)) return std::string(bytes);
    std::string text;
    icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())))
        .toUTF8String(text);
    return text;
}

bool isValidUtf8(std::string_view bytes)
{
    if (isAscii(bytes)) return true;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // Preflighting alone (no destination) still checks every sequence.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

}  // namespace kestrune
