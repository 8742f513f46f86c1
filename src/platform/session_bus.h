// The session bus, only where the session names one: with DBUS_SESSION_BUS_ADDRESS unset, D-Bus
// would autolaunch a bus (and the portals it activates) that outlives the installer.
#pragma once

#include <QDBusConnection>

namespace kestrune {

// The session bus when DBUS_SESSION_BUS_ADDRESS is set, else a connection that is not connected
// (whoever uses it then falls back as without a bus).
QDBusConnection sessionBusIfAny();

}  // namespace kestrune
