// Gallery shots of the kit's controls.
#include "gallery.h"

namespace kestrune::gallery {

Shots controlShots()
{
    return {};
}

}  // namespace kestrune::gallery
