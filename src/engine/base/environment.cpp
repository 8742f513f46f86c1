/*
 * Copies the `environ` array into a map, splitting each entry at its first '='.
 */
#include "engine/base/environment.h"

extern char** environ;

namespace kestrune {

Environment processEnvironment()
{
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // "A=b=c" gives "A" and "b=c"; of a repeated name, the first entry stays.
        if (equals != std::string::npos) environment.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return environment;
}

}  // namespace kestrune
