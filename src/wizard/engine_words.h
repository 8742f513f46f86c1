// The words for what the engine reports as kinds and values, in the user's language: the one
// place where the engine's failures become sentences on screen.
#pragma once

#include <QString>

#include "engine/phase.h"

namespace kestrune {

// The failed phase as the failed page says it; the builder's own report comes as it came.
QString failureText(const Phase& phase);

}  // namespace kestrune
