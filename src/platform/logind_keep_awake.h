// Keep-awake through systemd-logind: an "idle" inhibitor lock, held as the file descriptor
// logind hands out and released by closing it. Idle sleep is blocked; the display may still sleep.
#pragma once

#include "engine/base/release.h"
#include "engine/base/system_services.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace kestrune {

class LogindKeepAwake final : public KeepAwake {
public:
    // Long enough for a healthy logind, short enough not to freeze the window when it is stuck.
    static constexpr int defaultTimeoutMs = 1500;

    // `bus` is the system bus in the app; tests hand in a private one.
    explicit LogindKeepAwake(QDBusConnection bus,
        QString applicationName = QString::fromUtf8(release::productName.data(), release::productName.size()),
        int timeoutMs = defaultTimeoutMs);

    // Null, silently, when there is no bus, no logind, or logind refuses.
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) override;

    // Asks logind and returns at once (null only when there is no bus): the activity holds the
    // lock from logind's answer on, and a lock that arrives after the activity ended is dropped.
    std::unique_ptr<KeepAwakeActivity> beginWithoutWaiting(const std::string& reason);

private:
    QDBusMessage inhibitCall(const std::string& reason) const;

    QDBusConnection bus_;
    QString applicationName_;
    int timeoutMs_;
};

}  // namespace kestrune
