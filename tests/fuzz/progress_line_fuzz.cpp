// Fuzzes the progress-line reader against ICU's regular expression for the same pattern, which
// is simple and trusted on short lines; titles read from valid text must be valid text.
#include <unicode/regex.h>
#include <unicode/utext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/trim.h"
#include "engine/base/utf8.h"
#include "engine/build/progress_line.h"

namespace {

using kestrune::ProgressLine;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

icu::RegexMatcher& referenceMatcher()
{
    // Compiled at the first call and kept for later inputs, since compiling the pattern for each
    // one would slow the fuzzing. The matcher therefore carries state from call to call, and
    // reference() must reset it to the new text before matching.
    static const std::unique_ptr<icu::RegexMatcher> matcher = [] {
        UErrorCode status = U_ZERO_ERROR;
        // With false as its first argument this constructor refers to the pattern's characters
        // without copying them and expects no terminating zero, hence the explicit length.
        const icu::UnicodeString pattern(false, kestrune::progressLinePattern.data(),
            static_cast<int32_t>(kestrune::progressLinePattern.size()));
        auto compiled = std::make_unique<icu::RegexMatcher>(pattern, 0, status);
        if (U_FAILURE(status)) fail("the progress pattern does not compile");
        return compiled;
    }();
    return *matcher;
}

std::optional<std::int64_t> referenceNumber(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // Tests for overflow before it can happen. With value 922337203685477580, a next digit 7
        // passes and gives exactly INT64_MAX, while 8 lowers the bound to 922337203685477579 and
        // yields no number.
        if (value > (INT64_MAX - (c - '0')) / 10) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The pattern's match, read as the runner reads it: numbers between "[" "/" "]", then the rest.
std::optional<ProgressLine> reference(std::string_view line)
{
    UErrorCode status = U_ZERO_ERROR;
    // A UText on the stack must start from this initializer before it is opened. It then refers to
    // the bytes of line, which have to stay in place until utext_close.
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, line.data(), static_cast<int64_t>(line.size()), &status);
    icu::RegexMatcher& matcher = referenceMatcher();
    matcher.reset(&text);
    std::optional<ProgressLine> result;
    if (matcher.find(status) && U_SUCCESS(status)) {
        const auto numbersOf = [&](int group) {
            // Over UTF-8 text the 64-bit positions are byte offsets, so they can cut line directly
            // even after multi-byte characters.
            const int64_t from = matcher.start64(group, status);
            return line.substr(static_cast<std::size_t>(from),
                static_cast<std::size_t>(matcher.end64(group, status) - from));
        };
        const int64_t titleFrom = matcher.start64(3, status);
        const int64_t titleTo = matcher.end64(3, status);
        result = ProgressLine {referenceNumber(numbersOf(1)), referenceNumber(numbersOf(2)),
            std::string(kestrune::trimmed(line.substr(static_cast<std::size_t>(titleFrom),
                                              static_cast<std::size_t>(titleTo - titleFrom)),
                kestrune::TrimRule::spacesInLine))};
    }
    // ICU calls do nothing once status holds a failure, so a failed open or find ends up here
    // instead of passing for a line that does not match.
    if (U_FAILURE(status)) fail("the reference match failed");
    utext_close(&text);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::optional<ProgressLine> read = kestrune::readProgressLine(line);
    if (read != reference(line)) fail("the reader and the pattern disagree");
    // Checked only for lines that are valid as a whole, because a broken line may rightly pass its
    // broken bytes on to the title.
    if (read && read->title && kestrune::isValidUtf8(line) && !kestrune::isValidUtf8(*read->title))
        fail("a title read from valid text is not valid text");
    return 0;
}
