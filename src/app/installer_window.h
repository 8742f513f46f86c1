// The installer's one window: frameless, exactly the wizard's size, transparent (or cut away)
// outside its rounded-top outline, moved by dragging its background, and closed only through
// the wizard's close action, so that no build outlives it.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

#include "engine/installer/installer.h"
#include "wizard/wizard_frame.h"

namespace kestrune {

class InstallerWindow : public QWidget {
    Q_OBJECT
public:
    // The state, the services and the runner of the state's builds must outlive the window. The
    // state's terminate hook should end the program through terminate() below, which stops what
    // the runner's build left.
    InstallerWindow(
        WizardState& state, const ScreenServices& services, Installer& runner, QWidget* parent = nullptr);

    WizardFrame& content() const { return *content_; }

    // The wizard's close action, run once however the window is being closed: the painted
    // close button, the window manager, a session's end, a quit signal.
    void runCloseAction();
    // Hides the window and ends the program once what the build left running has stopped
    // (SIGKILL after stopGrace); at once when nothing runs. The close action is not run again.
    void terminate();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys that reach the window itself, with nothing focused inside, still press the wizard's
    // default button or Cancel.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followCompositor();

    WizardState& state_;
    Installer& runner_;
    WizardFrame* content_;
    bool terminating_ = false;
    std::optional<QPoint> grabOffset_;  // our own move, where the window manager offers none
    bool movedBySystem_ = false;        // the window manager was asked to move the window
    std::optional<bool> composited_;    // what the mask was last made for
    bool painted_ = false;
    QTimer compositorWatch_;
};

}  // namespace kestrune
