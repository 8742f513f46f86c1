// The session bus, only where the session names one: with DBUS_SESSION_BUS_ADDRESS unset, D-Bus
// would autolaunch a bus (and the portals it activates) that outlives the installer.
#pragma once

#include <QDBusConnection>

namespace kestrune {

// The session bus when DBUS_SESSION_BUS_ADDRESS names one, else a connection that is not
// connected (whoever uses it then falls back as without a bus).
QDBusConnection sessionBusIfAny();

// Where DBUS_SESSION_BUS_ADDRESS is unset, sets it to an address that leads nowhere, so that Qt's
// own users of the bus (the accessibility bridge, the platform theme) autolaunch none either.
// So too where the bus it names does not answer within a second: Qt's first call to a bus that
// accepts and never answers would wait for ever. Call before the QApplication exists; the build
// script is handed the environment from before.
void fenceOffAutolaunchedBus();

}  // namespace kestrune
