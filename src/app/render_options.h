// The two render options of the command line: "--render-page PATH" draws the wizard's first
// screen, "--render-icon PATH" the application icon. The page wins when both are given.
#pragma once

#include <string>
#include <vector>

namespace kestrune {

struct RenderRequest {
    enum class Kind { none, page, icon };
    Kind kind = Kind::none;
    std::string path;  // taken literally: no "~", no folders made
    friend bool operator==(const RenderRequest&, const RenderRequest&) = default;
};

// The first exact "--render-page" with an argument after it; else the first exact
// "--render-icon" with one after it; else none. An option as the last argument is ignored,
// and so is everything else. `arguments` includes the program path at index 0.
RenderRequest renderRequestFor(const std::vector<std::string>& arguments);

}  // namespace kestrune
