// Lines as one text, a line break between each two and none after the last: how a failure report
// and the output's tail are shown and copied.
#pragma once

#include <string>
#include <vector>

namespace kestrune {

std::string joinedLines(const std::vector<std::string>& lines);

}  // namespace kestrune
