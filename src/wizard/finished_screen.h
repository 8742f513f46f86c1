// Placeholder until the screen is drawn.
#pragma once

#include "wizard/wizard_screen.h"

namespace kestrune {

class FinishedScreen : public WizardScreen {
    Q_OBJECT
public:
    FinishedScreen(WizardState& state, const ScreenServices& services, QWidget* parent = nullptr)
        : WizardScreen(state, services, parent)
    {
    }
    void refresh() override {}
};

}  // namespace kestrune
