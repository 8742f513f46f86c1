// The first screen: the banner, a greeting with what the wizard does and needs, the line and
// buttons for an application that is already installed (play it, remove it), and the way on.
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
    QWidget* removeButton() const { return removeButton_; }
    // That Next builds again and replaces what is installed.
    QWidget* rebuildLine() const { return rebuildLine_; }

private:
    QWidget* installedLine_;
    QWidget* rebuildLine_;
    QWidget* installedButtons_;
    QWidget* playButton_;
    QWidget* removeButton_;
};

}  // namespace kestrune
