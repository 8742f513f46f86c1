// The wizard's root view: the painted title bar, the page area with the current screen, the
// etched line and the button row, inside the window's rounded-top outline. Outside the outline
// it paints nothing, so a window or a picture shows whatever lies behind.
#pragma once

#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "engine/environment.h"
#include "engine/installer.h"
#include "engine/main_queue.h"
#include "engine/system_services.h"
#include "wizard/wizard_screen.h"
#include "wizard/wizard_state.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kestrune {

class XPTitleBar;

// Everything the root view needs from outside; the defaults are the real machine's.
struct WizardSetup {
    MainQueue* queue = nullptr;         // required: the main thread's queue
    SystemServices services;            // keep-awake, workspace, pasteboard
    Installer::Options installer;       // environment, resources and programs of the model
    Environment environment;            // read for KSTI_PAGE; the process's own when empty
    bool useProcessEnvironment = true;  // false: `environment` is used even when empty
    WizardHooks hooks;                  // machine checks and termination; defaults when unset
    ScreenServices screens;             // chooser, application icon, toolchain installer
};

class ContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr int viewWidth = 520;
    static constexpr int viewHeight = 400;

    explicit ContentView(WizardSetup setup, QWidget* parent = nullptr);
    ~ContentView() override;

    WizardState& state() { return *state_; }
    Installer& installer() { return *installer_; }
    XPTitleBar* titleBar() const { return titleBar_; }
    // The screen showing in the page area.
    WizardScreen* screen() const { return screen_; }
    // The row's buttons as shown, left to right.
    QList<QWidget*> rowButtons() const;

    // The rounded-top outline of the whole view, in its own coordinates.
    static QPainterPath outline();

    QSize sizeHint() const override { return {viewWidth, viewHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();
    void rebuildButtons(bool newScreen);

    WizardSetup setup_;
    std::unique_ptr<Installer> installer_;
    std::unique_ptr<WizardState> state_;
    XPTitleBar* titleBar_;
    QVBoxLayout* pageArea_;
    QHBoxLayout* buttonRow_;
    WizardScreen* screen_ = nullptr;
    int screenKey_ = -1;
    std::vector<WizardButton> shownButtons_;
    QTimer clock_;
    bool refreshScheduled_ = false;
    Observable::Subscription stateWatch_;
    Observable::Subscription installerWatch_;
};

}  // namespace kestrune
