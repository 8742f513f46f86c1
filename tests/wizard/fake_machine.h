// The machine as the wizard sees it, set by the test: are the tools there, how much is free,
// and how often was it asked or told to end the program.
#pragma once

#include "wizard/wizard_state.h"

namespace kestrune::test {

struct FakeMachine {
    bool toolsReady = true;
    double freeGB = 100;
    int toolChecks = 0;
    int terminations = 0;
    Trash* trash = nullptr;

    // Hooks that answer from, and count into, this machine; it must outlive them.
    WizardHooks hooks()
    {
        WizardHooks hooks;
        hooks.toolsReady = [this] {
            ++toolChecks;
            return toolsReady;
        };
        hooks.freeGB = [this] { return freeGB; };
        hooks.terminate = [this] { ++terminations; };
        hooks.trash = trash;
        return hooks;
    }
};

}  // namespace kestrune::test
