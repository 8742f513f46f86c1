#include "platform/desktop_keep_awake.h"

namespace kestrune {

namespace {

// The portal's lock, or logind's in its place.
class DesktopActivity final : public KeepAwakeActivity {
public:
    std::unique_ptr<KeepAwakeActivity> portal;
    std::unique_ptr<KeepAwakeActivity> logind;
};

}  // namespace

DesktopKeepAwake::DesktopKeepAwake(QDBusConnection sessionBus, QDBusConnection systemBus, int portalTimeoutMs)
    : portal_(std::move(sessionBus), portalTimeoutMs),
      logind_(std::move(systemBus))
{
}

std::unique_ptr<KeepAwakeActivity> DesktopKeepAwake::begin(const std::string& reason)
{
    auto activity = std::make_unique<DesktopActivity>();
    // The answer never comes after the portal's activity, and so the whole activity, is gone.
    activity->portal = portal_.begin(reason, [this, reason, taker = activity.get()](bool held) {
        if (!held) taker->logind = logind_.beginWithoutWaiting(reason);
    });
    return activity;
}

}  // namespace kestrune
