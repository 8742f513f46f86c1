// The locations under the home folder that the test program's main made: for tests that look
// there, and for the installers they make.
#pragma once

#include "engine/installer/locations.h"

namespace kestrune::test {

inline Locations homeLocations()
{
    return locationsFor(homeFolder());
}

}  // namespace kestrune::test
