/*
 * Runs a private D-Bus daemon from a generated configuration, starts dbusmock processes against
 * it, and reads back what the mocks hold. A started PrivateBus comes first: MockService hands its
 * address to the child process and uses its connection to watch for the service's name. The
 * helpers below then talk to the mocks with blocking calls over a connection the caller passes in.
 * Setup failures are kept as state rather than thrown, so a test has to check started() and
 * ready(). The message catcher stands apart from the bus and shares one process-wide list.
 */
#include "private_bus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <mutex>

namespace kestrune::test {

namespace {

constexpr int startTimeoutMs = 20000;
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Session-bus rules without any service directory.
const char* busConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0, and one that comes true during the last sleep still counts.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // processEvents returns early when nothing is pending; the short sleep keeps the loop from
        // using a whole core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

PrivateBus::PrivateBus()
{
    // Each early return leaves connection_ null, so started() stays false and failure_ tells why.
    if (!dir_.isValid()) {
        failure_ = QStringLiteral("no temporary folder for the bus");
        return;
    }
    const QString configPath = dir_.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        failure_ = QStringLiteral("cannot write the bus configuration");
        return;
    }
    config.write(QString::fromLatin1(busConfig).arg(dir_.path()).toUtf8());
    config.close();

    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    // Without forking, the daemon stays the direct child of daemon_, so state() and terminate()
    // act on the bus itself. The address goes to standard output, the channel read below.
    daemon_.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
        QStringLiteral("--print-address=1")});
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start();
    if (!daemon_.waitForStarted(startTimeoutMs)) {
        failure_ = QStringLiteral("dbus-daemon cannot start: ") + daemon_.errorString();
        return;
    }
    QDeadlineTimer deadline(startTimeoutMs);
    // Waiting in steps of 100 ms lets a daemon that exits early end the loop at once instead of
    // after the full timeout.
    while (!daemon_.canReadLine()) {
        if (deadline.hasExpired() || daemon_.state() != QProcess::Running) {
            failure_ = QStringLiteral("dbus-daemon printed no address");
            return;
        }
        daemon_.waitForReadyRead(100);
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();

    // Qt registers connections by name for the whole process, and connectToBus returns the
    // existing one for a known name. The object's address keeps the names of buses alive at the
    // same time apart.
    connectionName_ = QStringLiteral("kestrune-test-bus-%1").arg(reinterpret_cast<quintptr>(this));
    auto connection =
        std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, connectionName_));
    if (!connection->isConnected()) {
        failure_ = QStringLiteral("cannot connect to the private bus at ") + address_;
        return;
    }
    // Set only once connected, because started() tests nothing but this pointer.
    connection_ = std::move(connection);
}

PrivateBus::~PrivateBus()
{
    // Our handle and Qt's registered connection are let go before the daemon is stopped. The name
    // is still empty if the constructor gave up before connecting.
    connection_.reset();
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        // After a clean exit the second wait returns at once; after a kill it reaps the process
        // before the QProcess is destroyed.
        if (!daemon_.waitForFinished(startTimeoutMs)) daemon_.kill();
        daemon_.waitForFinished(startTimeoutMs);
    }
}

QDBusConnection PrivateBus::connection() const
{
    // A name Qt does not know gives an unconnected object, so callers get failing calls instead of
    // a null dereference.
    return connection_ ? *connection_ : QDBusConnection(QStringLiteral("kestrune-no-bus"));
}

MockService::MockService(const PrivateBus& bus, const QStringList& arguments, const QString& busName)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Templates for system services connect to the system bus; point both at ours.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // dbusmock is installed for the distribution's interpreter, not any other on PATH.
    process_.start(QStringLiteral("/usr/bin/python3"),
        QStringList {QStringLiteral("-m"), QStringLiteral("dbusmock")} + arguments);

    QDBusConnection connection = bus.connection();
    // A mock that died ends the wait early with true, so the state is checked again afterwards:
    // ready_ needs both the name registered and the process still running.
    ready_ = waitUntil([&] {
        if (process_.state() == QProcess::NotRunning) return true;
        return connection.interface()->isServiceRegistered(busName).value();
    }) &&
        process_.state() == QProcess::Running;
}

MockService::~MockService()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(startTimeoutMs)) process_.kill();
        process_.waitForFinished(startTimeoutMs);
    }
}

QString MockService::output()
{
    return QString::fromUtf8(process_.readAll());
}

bool addMockMethod(const QDBusConnection& bus, const QString& service, const QString& path,
    const QString& interface, const QString& method, const QString& inSignature, const QString& outSignature,
    const QString& code)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, mockInterface, QStringLiteral("AddMethod"));
    call << interface << method << inSignature << outSignature << code;
    // An error reply and a timeout both come back as a message of another type, hence false.
    return bus.call(call, QDBus::Block, startTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

QList<QVariantList> mockMethodCalls(
    const QDBusConnection& bus, const QString& service, const QString& path, const QString& method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, mockInterface, QStringLiteral("GetMethodCalls"));
    call << method;
    const QDBusMessage reply = bus.call(call, QDBus::Block, startTimeoutMs);
    QList<QVariantList> calls;
    // A failed call and a log without entries look the same to the caller: an empty list.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return calls;

    // a(tav): a timestamp and the arguments of each call.
    const auto log = reply.arguments().constFirst().value<QDBusArgument>();
    // The log is const on purpose: QDBusArgument reads with its const overloads and writes with
    // the others. Fields are consumed in order, so the timestamp has to be read to reach the
    // arguments.
    log.beginArray();
    while (!log.atEnd()) {
        qulonglong timestamp = 0;
        QVariantList arguments;
        log.beginStructure();
        log >> timestamp >> arguments;
        log.endStructure();
        calls.push_back(arguments);
    }
    log.endArray();
    return calls;
}

namespace {

// Qt calls the handler on whichever thread logs, so the list is guarded. Only one catcher may live
// at a time, since there is one list and one saved handler.
std::mutex caughtMutex;
QStringList caught;
QtMessageHandler previousHandler = nullptr;

void catchMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard lock(caughtMutex);
    caught.push_back(message);
}

}  // namespace

MessageCatcher::MessageCatcher()
{
    std::lock_guard lock(caughtMutex);
    // Messages left by an earlier catcher are dropped here, not when that one goes away.
    caught.clear();
    previousHandler = qInstallMessageHandler(catchMessage);
}

MessageCatcher::~MessageCatcher()
{
    qInstallMessageHandler(previousHandler);
}

QStringList MessageCatcher::messages() const
{
    std::lock_guard lock(caughtMutex);
    return caught;
}

QDBusConnection disconnectedBus()
{
    return QDBusConnection(QStringLiteral("kestrune-test-never-connected"));
}

std::vector<LogindInhibitor> logindInhibitors(const QDBusConnection& bus)
{
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                     QStringLiteral("/org/freedesktop/login1"),
                     QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")),
            QDBus::Block, 20000);
    std::vector<LogindInhibitor> inhibitors;
    if (reply.type() != QDBusMessage::ReplyMessage) return inhibitors;
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        LogindInhibitor inhibitor;
        // Read only to step over the last two fields of each entry; the result leaves them out.
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> uid >> pid;
        list.endStructure();
        inhibitors.push_back(inhibitor);
    }
    list.endArray();
    return inhibitors;
}

}  // namespace kestrune::test
