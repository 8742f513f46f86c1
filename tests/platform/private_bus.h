// Test fixtures for D-Bus: a private dbus-daemon of our own, and python-dbusmock services on it.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace kestrune::test {

// Waits, running the event loop, until `done` holds or `timeoutMs` has passed.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000);

// A dbus-daemon of our own with no service activation, so no real service starts on it.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    bool started() const { return connection_ != nullptr; }
    QString failure() const { return failure_; }
    QString address() const { return address_; }
    QDBusConnection connection() const;

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QString failure_;
    QString connectionName_;
    std::unique_ptr<QDBusConnection> connection_;
};

// A python3-dbusmock process on a private bus, stopped when this goes away.
class MockService {
public:
    // `arguments` follow "python3 -m dbusmock"; `busName` is the name it will own.
    MockService(const PrivateBus& bus, const QStringList& arguments, const QString& busName);
    ~MockService();

    // True once the service owns its name on the bus.
    bool ready() const { return ready_; }
    // What the mock printed (its errors, if it failed).
    QString output();

private:
    QProcess process_;
    bool ready_ = false;
};

// Adds a method to a dbusmock object; `code` is the Python body (sets `ret`, or raises).
bool addMockMethod(const QDBusConnection& bus, const QString& service, const QString& path,
    const QString& interface, const QString& method, const QString& inSignature, const QString& outSignature,
    const QString& code);

// The arguments of every logged call of `method` on a dbusmock object, oldest first.
// Strings come as QString and string arrays as QStringList.
QList<QVariantList> mockMethodCalls(
    const QDBusConnection& bus, const QString& service, const QString& path, const QString& method);

// A connection that never reached any bus: calls on it fail at once.
QDBusConnection disconnectedBus();

// One inhibitor lock held by (the mock of) logind.
struct LogindInhibitor {
    QString what, who, why, mode;
};

// The locks the mock logind on `bus` holds now; empty when it cannot be asked.
std::vector<LogindInhibitor> logindInhibitors(const QDBusConnection& bus);

// Collects Qt's log messages while it lives.
class MessageCatcher {
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList messages() const;
};

}  // namespace kestrune::test
