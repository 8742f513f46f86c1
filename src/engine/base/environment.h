// A process environment as a map of names to values.
#pragma once

#include <map>
#include <string>

namespace kestrune {

using Environment = std::map<std::string, std::string>;

// This process's environment, every variable with its value.
Environment processEnvironment();

}  // namespace kestrune
