// Keep-awake through the desktop portal (org.freedesktop.portal.Inhibit on the session bus), the lock
// that desktops with idle and suspend logic of their own honour. Asked for without waiting for the answer.
#pragma once

#include "engine/base/system_services.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace kestrune {

class PortalKeepAwake final : public KeepAwake {
public:
    // How long the portal may take to answer before it counts as absent. A portal that is started on
    // demand needs a second or two; nothing waits for it meanwhile.
    static constexpr int defaultTimeoutMs = 5000;

    // Told once whether the portal holds the lock: false when it is absent, fails, refuses or does
    // not answer within the timeout.
    using Answer = std::function<void(bool held)>;

    // `sessionBus` is the session bus in the app; tests hand in a private one.
    explicit PortalKeepAwake(QDBusConnection sessionBus, int timeoutMs = defaultTimeoutMs);
    // Closes every lock still held.
    ~PortalKeepAwake() override;

    // Asks the portal to hold back suspend (not the screen saver) and returns at once. The activity
    // holds the lock from the portal's grant until it is destroyed; a grant that comes after the
    // activity was destroyed, or after the timeout, is given back at once. `answered` runs later on
    // this thread's event loop, never from within this call, and never once the activity is gone.
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason, Answer answered);

    // The same without an answer.
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) override;

private:
    QDBusConnection bus_;
    int timeoutMs_;
    QObject requests_;  // parent of every lock asked for or held
};

}  // namespace kestrune
