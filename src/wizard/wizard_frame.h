// The wizard's frame: the painted title bar, the page area with the current page, the
// etched line and the button row, inside the window's rounded-top outline. Outside the outline
// it paints nothing, so a window or a picture shows whatever lies behind.
#pragma once

#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include "engine/installer/installer.h"
#include "wizard/page_widget.h"
#include "wizard/wizard_state.h"

class QHBoxLayout;
class QKeyEvent;
class QVBoxLayout;

namespace kestrune {

class XPTitleBar;

class WizardFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int viewWidth = 520;
    static constexpr int viewHeight = 400;

    // The state (with the installer behind it) and the services are made by the program and
    // must outlive the view.
    WizardFrame(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
    ~WizardFrame() override;

    WizardState& state() { return state_; }
    Installer& installer() { return state_.installer(); }
    XPTitleBar* titleBar() const { return titleBar_; }
    // The page showing in the page area.
    PageWidget* shownPage() const { return shownPage_; }
    // The row's buttons as shown, left to right.
    QList<QWidget*> rowButtons() const;

    // The rounded-top outline of the whole view, in its own coordinates.
    static QPainterPath outline();

    QSize sizeHint() const override { return {viewWidth, viewHeight}; }

    // The window's keys, as classic wizards have them: Return or Enter presses the enabled default
    // button, Escape what Cancel does (except stopping a build: there it does nothing). Returns
    // whether the key was one of them; it is then taken.
    bool pressForKey(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();
    void rebuildButtons(bool newPage);

    WizardState& state_;
    const PageServices& services_;
    XPTitleBar* titleBar_;
    QVBoxLayout* pageArea_;
    QHBoxLayout* buttonRow_;
    PageWidget* shownPage_ = nullptr;
    PageMaker shownMaker_ = nullptr;  // what made the page showing
    std::vector<WizardButton> shownButtons_;
    QTimer clock_;
    bool refreshScheduled_ = false;
    Observable::Subscription stateWatch_;
};

}  // namespace kestrune
