// The progress pattern, anchored at both ends: "^\[(\d+)/(\d+)\] (.*)$".
#include "engine/progress_line.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <charconv>
#include <memory>
#include <string_view>

#include "engine/trim.h"

namespace kestrune {

namespace {

icu::RegexMatcher& progressMatcher()
{
    // One per thread: a matcher keeps state between uses.
    thread_local const std::unique_ptr<icu::RegexMatcher> matcher = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto m =
            std::make_unique<icu::RegexMatcher>(icu::UnicodeString(u"^\\[(\\d+)/(\\d+)\\] (.*)$"), 0, status);
        return U_SUCCESS(status) ? std::move(m) : nullptr;
    }();
    return *matcher;
}

// Length in bytes of the pattern's match at the start of the line, if any.
std::optional<std::size_t> matchedLength(std::string_view line)
{
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, line.data(), static_cast<int64_t>(line.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::RegexMatcher& matcher = progressMatcher();
    matcher.reset(&text);
    std::optional<std::size_t> length;
    if (matcher.find(status) && U_SUCCESS(status)) {
        const int64_t end = matcher.end64(status);  // a UTF-8 byte offset for UTF-8 text
        if (U_SUCCESS(status)) length = static_cast<std::size_t>(end);
    }
    utext_close(&text);
    return length;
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
    if (line.empty() || line.front() != '[') return std::nullopt;  // cannot match; skip the regex
    const auto length = matchedLength(line);
    if (!length) return std::nullopt;

    // The matched text without its "[", split at the first "]": numbers, then the title.
    const std::string_view matched = line.substr(1, *length - 1);
    const std::size_t bracket = matched.find(']');
    const std::string_view numbers = matched.substr(0, bracket);
    const std::string_view title = matched.substr(bracket + 1);
    const std::size_t slash = numbers.find('/');

    ProgressLine progress;
    progress.step = readNumber(numbers.substr(0, slash));
    progress.steps = readNumber(numbers.substr(slash + 1));
    if (!title.empty()) progress.title = std::string(trimmed(title));
    return progress;
}

}  // namespace kestrune
