/*
 * Chooses a screen in two steps: screenKindFor() reduces the page and the build's phase to a
 * ScreenKind, and makeScreen() builds the class for that kind. The kind is a plain value, so it
 * can be compared without creating a widget.
 */
#include "wizard/screens.h"

#include "wizard/components_screen.h"
#include "wizard/failed_screen.h"
#include "wizard/finished_screen.h"
#include "wizard/installing_screen.h"
#include "wizard/license_screen.h"
#include "wizard/select_screen.h"
#include "wizard/welcome_screen.h"

namespace kestrune {

ScreenKind screenKindFor(Page page, Phase::Kind phase)
{
    switch (page) {
    case Page::welcome:
        return ScreenKind::welcome;
    case Page::license:
        return ScreenKind::license;
    case Page::select:
        return ScreenKind::select;
    case Page::components:
        return ScreenKind::components;
    case Page::install:
        break;
    }
    // Only the install page gets this far, so the phase has no effect elsewhere: the select page
    // with a failed build still gives ScreenKind::select.
    switch (phase) {
    case Phase::Kind::done:
        return ScreenKind::finished;
    case Phase::Kind::failed:
        return ScreenKind::failed;
    case Phase::Kind::idle:
    case Phase::Kind::running:
        break;
    }
    return ScreenKind::installing;
}

WizardScreen* makeScreen(ScreenKind kind, WizardState& state, const ScreenServices& services)
{
    switch (kind) {
    case ScreenKind::welcome:
        return new WelcomeScreen(state, services);
    case ScreenKind::license:
        return new LicenseScreen(state, services);
    case ScreenKind::select:
        return new SelectScreen(state, services);
    case ScreenKind::components:
        return new ComponentsScreen(state, services);
    case ScreenKind::installing:
        return new InstallingScreen(state, services);
    case ScreenKind::finished:
        return new FinishedScreen(state, services);
    case ScreenKind::failed:
        return new FailedScreen(state, services);
    }
    // Each listed kind returns above, so only a value outside the enum ends here.
    return nullptr;
}

}  // namespace kestrune
