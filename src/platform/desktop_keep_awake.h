// Keep-awake on a Linux desktop: the desktop portal's suspend lock, which desktops with idle logic of
// their own honour, and logind's idle lock when no portal grants one. Nothing waits on the main thread.
#pragma once

#include "engine/base/system_services.h"
#include "platform/logind_keep_awake.h"
#include "platform/portal_keep_awake.h"

#include <QDBusConnection>

namespace kestrune {

class DesktopKeepAwake final : public KeepAwake {
public:
    // The app hands in the session bus and the system bus; tests hand in private ones.
    DesktopKeepAwake(QDBusConnection sessionBus, QDBusConnection systemBus,
        int portalTimeoutMs = PortalKeepAwake::defaultTimeoutMs);

    // Returns at once, never null. The activity asks the portal; when the portal is absent, fails,
    // refuses or is too slow, it asks logind instead. Whatever it holds, or is granted later, is
    // given back when it is destroyed.
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) override;

private:
    PortalKeepAwake portal_;
    LogindKeepAwake logind_;
};

}  // namespace kestrune
