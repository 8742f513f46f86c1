// Placeholder until the screen is drawn.
#pragma once

#include "wizard/wizard_screen.h"

namespace kestrune {

class InstallingScreen : public WizardScreen {
    Q_OBJECT
public:
    InstallingScreen(WizardState& state, const ScreenServices& services, QWidget* parent = nullptr)
        : WizardScreen(state, services, parent)
    {
    }
    void refresh() override {}
};

}  // namespace kestrune
