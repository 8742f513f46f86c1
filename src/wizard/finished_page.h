// The install page after a build that ended well: the dawn banner with the built application's
// icon, where the application now is, whether the intro movies play, and the launch option.
#pragma once

#include <string>

#include "wizard/page_widget.h"

class QHBoxLayout;

namespace kestrune {

class Banner;
class TextBlock;
class XPCheck;

// What the finished page says about the intro movies, from whether the movie tool is there.
QString movieLineText(bool movieToolPresent);

class FinishedPage : public PageWidget {
    Q_OBJECT
public:
    FinishedPage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);

    void refresh() override;

    Banner* banner() const { return banner_; }
    TextBlock* movieLine() const { return movieLine_; }
    // Why the game is not in the applications menu; hidden when it is.
    TextBlock* menuLine() const { return menuLine_; }
    XPCheck* launchCheck() const { return launchCheck_; }

private:
    void showMenuNote();

    QHBoxLayout* row_;
    Banner* banner_;
    bool appPresent_;
    TextBlock* movieLine_;
    TextBlock* menuLine_;
    XPCheck* launchCheck_;
    bool shownLaunch_;
};

}  // namespace kestrune
