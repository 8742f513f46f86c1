// Placeholder until the screen is drawn.
#pragma once

#include "wizard/wizard_screen.h"

namespace kestrune {

class WelcomeScreen : public WizardScreen {
    Q_OBJECT
public:
    WelcomeScreen(WizardState& state, const ScreenServices& services, QWidget* parent = nullptr)
        : WizardScreen(state, services, parent)
    {
    }
    void refresh() override {}
};

}  // namespace kestrune
