#include "platform/session_bus.h"

#include <QString>
#include <QtGlobal>

#include "platform/bus_ping.h"

namespace kestrune {

namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";
// A socket path that cannot exist: connecting fails at once, and nothing is launched.
constexpr const char* nowhere = "unix:path=/nonexistent/kestrune-no-session-bus";
// How long a bus may take to answer before the program goes on as without one.
constexpr std::chrono::milliseconds busPatience {1000};

}  // namespace

void fenceOffAutolaunchedBus()
{
    if (qEnvironmentVariableIsEmpty(addressVariable) ||
        !busAnswers(qgetenv(addressVariable).toStdString(), busPatience))
        qputenv(addressVariable, nowhere);
}

QDBusConnection sessionBusIfAny()
{
    if (qEnvironmentVariableIsEmpty(addressVariable) || qgetenv(addressVariable) == nowhere)
        return QDBusConnection(QStringLiteral("kestrune-no-session-bus"));  // never connected
    return QDBusConnection::sessionBus();
}

}  // namespace kestrune
