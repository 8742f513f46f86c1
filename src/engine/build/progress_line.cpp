// A hand-written reader of the progress pattern: each character is looked at once, where a
// backtracking regular-expression engine runs out of stack on a line with a huge number.
#include "engine/build/progress_line.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <limits>

#include "engine/base/trim.h"

namespace kestrune {

namespace {

// The line's characters, decoded one at a time; a malformed sequence reads as U+FFFD.
class Characters {
public:
    explicit Characters(std::string_view line)
        : bytes_(reinterpret_cast<const std::uint8_t*>(line.data())),
          length_(static_cast<std::int32_t>(line.size()))
    {
    }

    bool atEnd() const { return offset_ == length_; }
    std::size_t offset() const { return static_cast<std::size_t>(offset_); }
    UChar32 peek() const
    {
        std::int32_t at = offset_;
        UChar32 c = 0;
        U8_NEXT(bytes_, at, length_, c);
        return c < 0 ? 0xFFFD : c;
    }
    void skip()
    {
        UChar32 ignored = 0;
        U8_NEXT(bytes_, offset_, length_, ignored);
    }
    bool skipIf(UChar32 wanted)
    {
        if (atEnd() || peek() != wanted) return false;
        skip();
        return true;
    }
    // Skips a run of decimal digits (any script's); false when there is none.
    bool skipDigits()
    {
        const std::int32_t start = offset_;
        while (!atEnd() && u_isdigit(peek())) skip();
        return offset_ != start;
    }

private:
    const std::uint8_t* bytes_;
    std::int32_t length_;
    std::int32_t offset_ = 0;
};

// The line terminators of ICU's "." and "$".
bool isLineTerminator(UChar32 c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// True when what is left is nothing, or one line terminator ("\r\n" counts as one).
bool onlyAFinalTerminator(Characters rest)
{
    if (rest.atEnd()) return true;
    const UChar32 first = rest.peek();
    rest.skip();
    if (first == '\r') rest.skipIf('\n');
    return rest.atEnd();
}

std::optional<std::int64_t> readNumber(std::string_view digits)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ProgressLine> readProgressLine(std::string_view line)
{
    // The reader counts in 32 bits; output lines are cut far shorter than that.
    if (line.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    Characters at(line);
    if (!at.skipIf('[')) return std::nullopt;
    const std::size_t stepStart = at.offset();
    if (!at.skipDigits()) return std::nullopt;
    const std::size_t stepEnd = at.offset();
    if (!at.skipIf('/')) return std::nullopt;
    const std::size_t stepsStart = at.offset();
    if (!at.skipDigits()) return std::nullopt;
    const std::size_t stepsEnd = at.offset();
    if (!at.skipIf(']') || !at.skipIf(' ')) return std::nullopt;
    const std::size_t titleStart = at.offset();
    while (!at.atEnd() && !isLineTerminator(at.peek())) at.skip();
    if (!onlyAFinalTerminator(at)) return std::nullopt;

    ProgressLine progress;
    progress.step = readNumber(line.substr(stepStart, stepEnd - stepStart));
    progress.steps = readNumber(line.substr(stepsStart, stepsEnd - stepsStart));
    // The title keeps the space after "]" until it is trimmed, as the matched text read so.
    progress.title = std::string(
        trimmed(line.substr(titleStart - 1, at.offset() - titleStart + 1), TrimRule::spacesInLine));
    return progress;
}

}  // namespace kestrune
