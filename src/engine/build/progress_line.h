// Recognises the script's progress lines, "[7/13] Analysing the code", and reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The format of a progress line, as a regular expression in ICU's dialect: "\d" is any
// decimal digit, "." any character but a line terminator, and "$" also matches before one
// line terminator that ends the line. readProgressLine recognises exactly what it matches.
inline constexpr std::u16string_view progressLinePattern = u"^\\[(\\d+)/(\\d+)\\] (.*)$";

// What a progress line says. A number or a title that cannot be read is none: the runner
// keeps its present value for it.
struct ProgressLine {
    std::optional<std::int64_t> step;
    std::optional<std::int64_t> steps;
    std::optional<std::string> title;  // trimmed

    friend bool operator==(const ProgressLine&, const ProgressLine&) = default;
};

// A step count of 0, or a step beyond its count, is not progress however the line reads: such a
// line is only output, and the step shown stays as it was.
constexpr bool isProgress(std::int64_t step, std::int64_t steps)
{
    return steps > 0 && step >= 0 && step <= steps;
}

// None when the line is not a progress line. One pass over the line, so that no length of
// line or number costs more than its reading.
std::optional<ProgressLine> readProgressLine(std::string_view line);

}  // namespace kestrune
