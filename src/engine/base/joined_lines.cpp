/*
 * Puts the break before each line but the first: {"a", ""} gives "a\n".
 */
#include "engine/base/joined_lines.h"

namespace kestrune {

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace kestrune
