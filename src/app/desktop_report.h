// What the desktop learns of a build while the user is elsewhere: the percentage in the window's
// title, progress on the dock's icon, and, when the build ends while the window is not the active
// one, a notification (Play, or back to the failed screen) and a request for attention.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/observable.h"
#include "engine/build/phase.h"
#include "platform/desktop_notifications.h"

class QWidget;

namespace kestrune {

class LauncherEntry;
class WizardState;

// The part of the build that is done, in whole percent, as the progress bar shows it.
int buildPercent(std::int64_t step, std::int64_t steps);

class DesktopReport : public QObject {
    Q_OBJECT
public:
    // The notice's action keys.
    static inline const QString playAction = QStringLiteral("play");
    static inline const QString showAction = QStringLiteral("show");
    static inline const QString clickAction = QStringLiteral("default");

    // The title the desktop shows for the window: the percentage while a build runs, when given.
    static QString windowTitle(std::optional<int> percent);
    // The notice for a build that ended in `phase`; none for a build that did not end by itself.
    static std::optional<Notification> endNotice(
        const Phase& phase, std::int64_t step, std::int64_t steps, const std::string& stepTitle);

    // Reports the builds of `state` for `window`; both must outlive this. `sessionBus` is asked
    // for the bus when the first build starts, not before.
    DesktopReport(WizardState& state, QWidget& window, std::function<QDBusConnection()> sessionBus);
    ~DesktopReport() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleLook();
    void look();
    void buildEnded(const Phase& phase);
    void userReturned();
    void actOn(const QString& key);
    bool windowActive() const;
    void connectToDesktop();

    WizardState& state_;
    QWidget& window_;
    std::function<QDBusConnection()> sessionBus_;
    std::unique_ptr<DesktopNotifications> notifications_;
    std::unique_ptr<LauncherEntry> launcher_;
    Phase lastPhase_;
    bool stopAsked_ = false;  // the running build was being stopped: its end is the user's doing
    bool lookPosted_ = false;
    Observable::Subscription stateWatch_;
    Observable::Subscription installerWatch_;
};

}  // namespace kestrune
