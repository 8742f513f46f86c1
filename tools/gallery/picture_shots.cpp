// Gallery shots of the kit's pictures.
#include "gallery.h"

namespace kestrune::gallery {

Shots pictureShots()
{
    return {};
}

}  // namespace kestrune::gallery
