// The notice the user must accept before going on: the text in a scrolling box and the two
// radio buttons that show and set whether it is accepted.
#pragma once

#include "wizard/page_widget.h"

namespace kestrune {

class XPRadio;

// The four paragraphs of the notice, with an empty line between them.
QString licenseNotice();

class LicensePage : public PageWidget {
    Q_OBJECT
public:
    LicensePage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
    void refresh() override;

    XPRadio* acceptRadio() const { return accept_; }
    XPRadio* declineRadio() const { return decline_; }

private:
    XPRadio* accept_;
    XPRadio* decline_;
};

}  // namespace kestrune
