// What the build will bring (the build tools, always; the intro movies, by choice) and whether
// this machine is ready for it, re-checked every second while the page shows.
#pragma once

#include "wizard/page_widget.h"

namespace kestrune {

class XPCheck;
class ReadinessPanel;

class XPWizardPage;

class ComponentsPage : public PageWidget {
    Q_OBJECT
public:
    ComponentsPage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
    void refresh() override;

    // Why Install cannot be pressed yet, in the checks' own words; empty once it can.
    QString whyForwardUnavailable() const override;

    XPCheck* moviesCheck() const { return movies_; }
    ReadinessPanel* readinessPanel() const { return checks_; }

private:
    XPCheck* movies_;
    ReadinessPanel* checks_;
    XPWizardPage* page_;
    QString subtitle_;
    bool shownMovies_ = true;
};

}  // namespace kestrune
