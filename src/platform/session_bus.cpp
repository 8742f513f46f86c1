#include "platform/session_bus.h"

#include <QString>
#include <QtGlobal>

namespace kestrune {

QDBusConnection sessionBusIfAny()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QDBusConnection(QStringLiteral("kestrune-no-session-bus"));  // never connected
    return QDBusConnection::sessionBus();
}

}  // namespace kestrune
