// Which screen the page area shows for a page and a build phase, and the making of each.
#pragma once

#include "engine/phase.h"
#include "wizard/wizard_screen.h"
#include "wizard/wizard_state.h"

namespace kestrune {

enum class ScreenKind { welcome, license, select, components, installing, finished, failed };

// The install page shows the installing screen while idle or running, then the outcome.
ScreenKind screenKindFor(Page page, Phase::Kind phase);

// A new screen of that kind, drawn from the state; the caller takes ownership.
WizardScreen* makeScreen(ScreenKind kind, WizardState& state, const ScreenServices& services);

}  // namespace kestrune
