// The install page after a build that failed: the failure message in a scrolling box, buttons
// that copy or reveal the build log, and a note on what the log holds.
#pragma once

#include <string>

#include "widgets/shortened_text.h"
#include "wizard/page_widget.h"

namespace kestrune {

class Announcer;
class TextBlock;
class XPButton;
class XPScroll;
class XPWizardPage;

class FailedPage : public PageWidget {
    Q_OBJECT
public:
    static constexpr int messageHeight = 130;
    // A report laid out whole could take seconds (one line of a megabyte, or a whole log): the box
    // shows a bounded part of it, and what is selected there copies whole.
    static constexpr TextLimits messageLimits {2048, 16384};

    FailedPage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);

    void refresh() override;

    XPWizardPage* page() const { return page_; }
    TextBlock* message() const { return message_; }
    XPScroll* messageScroll() const { return messageScroll_; }
    XPButton* copyLogButton() const { return copyLog_; }
    XPButton* showLogButton() const { return showLog_; }
    TextBlock* logNoticeLine() const { return logNotice_; }

protected:
    // Announces the report to assistive technology as an alert.
    void showEvent(QShowEvent* event) override;

private:
    void showMessage();
    // Shows and says what the last Copy log or Show log did.
    void showLogNotice();

    std::string shownMessage_;
    XPWizardPage* page_;
    TextBlock* message_;
    XPScroll* messageScroll_;
    XPButton* copyLog_;
    XPButton* showLog_;
    TextBlock* logNotice_;
    Announcer* announcer_;
};

}  // namespace kestrune
