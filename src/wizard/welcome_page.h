// The first page: the banner, a greeting with what the wizard does and needs, the line and
// buttons for an application that is already installed (play it, remove it), and the way on.
#pragma once

#include "wizard/page_widget.h"

namespace kestrune {

class WelcomePage : public PageWidget {
    Q_OBJECT
public:
    WelcomePage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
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
