// The two render options of the command line: "--render-page PATH" draws the wizard's first
// screen, "--render-icon PATH" the application icon. The page wins when both are given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/command_line.h"

namespace kestrune {

// The edges, in pixels, that the icon can be drawn at; the largest is the art's own.
inline constexpr int smallestIconSize = 16;
inline constexpr int largestIconSize = 1024;

struct RenderRequest {
    enum class Kind { none, page, icon };
    Kind kind = Kind::none;
    std::string path;                // taken literally: no "~", no folders made
    int iconSize = largestIconSize;  // the icon's edge in pixels
    friend bool operator==(const RenderRequest&, const RenderRequest&) = default;
};

// The first "--render-page" with its argument; else the first "--render-icon" with its
// argument; else none. An option as the last word, without its argument, is ignored.
RenderRequest renderRequestFor(const CommandLine& line);
// The same for a list of words, each read against the installer's options (the first too).
RenderRequest renderRequestFor(const std::vector<std::string>& arguments);

// The icon's edge in pixels: the argument of the first "--icon-size", from the smallest to the
// largest size; the largest when there is none (or nothing after it). Nothing for any other text.
std::optional<int> iconSizeFor(const CommandLine& line);
std::optional<int> iconSizeFor(const std::vector<std::string>& arguments);

}  // namespace kestrune
