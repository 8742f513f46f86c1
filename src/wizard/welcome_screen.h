// The first screen: the banner, a greeting with what the wizard does and needs, the line and
// button for an application that is already installed, and the way on.
#pragma once

#include "wizard/wizard_screen.h"

namespace kestrune {

class WelcomeScreen : public WizardScreen {
    Q_OBJECT
public:
    WelcomeScreen(WizardState& state, const ScreenServices& services, QWidget* parent = nullptr);
    void refresh() override;

    // Shown only while the built application is installed.
    QWidget* installedLine() const { return installedLine_; }
    QWidget* playButton() const { return playButton_; }

private:
    QWidget* installedLine_;
    QWidget* playButton_;
};

}  // namespace kestrune
