// Recognises the script's progress lines, "[7/13] Analysing the code", and reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// What a progress line says. A number or a title that cannot be read is none: the runner
// keeps its present value for it.
struct ProgressLine {
    std::optional<std::int64_t> step;
    std::optional<std::int64_t> steps;
    std::optional<std::string> title;  // trimmed

    friend bool operator==(const ProgressLine&, const ProgressLine&) = default;
};

// None when the line is not a progress line. Matched with ICU's regular expressions so
// that "\d" takes any decimal digit and "$" also matches before a final line terminator.
std::optional<ProgressLine> readProgressLine(std::string_view line);

}  // namespace kestrune
