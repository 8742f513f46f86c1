// One wizard's model: the installer and the wizard's state, both drawn from one environment.
// The program makes it with the real machine and desktop; tests with stand-ins.
#pragma once

#include "engine/base/main_queue.h"
#include "engine/base/system_services.h"
#include "engine/installer/installer.h"
#include "wizard/wizard_state.h"

namespace kestrune {

class WizardModel {
public:
    // `options.environment` chooses the first page and preview by KSTI_PAGE and is handed on to
    // the builder; this process's own when unset. `locations` go to the installer. The queue and the
    // services must outlive the model. `remove`: the wizard opens on the page beside the walk that
    // removes the built game.
    WizardModel(MainQueue& queue, SystemServices services, WizardHooks hooks, Locations locations,
        Installer::Options options = {}, bool remove = false);

    Installer& installer() { return installer_; }
    WizardState& state() { return state_; }

private:
    Environment environment_;
    std::optional<std::string> kstiPage_;
    Installer installer_;
    WizardState state_;
};

}  // namespace kestrune
