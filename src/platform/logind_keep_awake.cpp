#include "platform/logind_keep_awake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>

namespace kestrune {

namespace {

// Holds logind's inhibitor descriptor; the lock ends when the last copy of it is closed.
class LogindInhibitor final : public KeepAwakeActivity {
public:
    explicit LogindInhibitor(QDBusUnixFileDescriptor fd)
        : fd_(std::move(fd))
    {
    }

private:
    QDBusUnixFileDescriptor fd_;
};

// logind's descriptor in the reply, or an invalid one.
QDBusUnixFileDescriptor inhibitorIn(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return {};
    const QVariant token = reply.arguments().constFirst();
    if (token.metaType() != QMetaType::fromType<QDBusUnixFileDescriptor>()) return {};
    return token.value<QDBusUnixFileDescriptor>();
}

// Waits for logind's answer in the background and keeps the descriptor it brings. Destroying it
// before the answer cancels the call: the reply, and the descriptor in it, are then dropped.
class PendingLogindInhibitor final : public KeepAwakeActivity {
public:
    explicit PendingLogindInhibitor(const QDBusPendingCall& call)
        : watcher_(call)
    {
        QObject::connect(&watcher_, &QDBusPendingCallWatcher::finished, &watcher_,
            [this] { fd_ = inhibitorIn(watcher_.reply()); });
    }

private:
    QDBusPendingCallWatcher watcher_;
    QDBusUnixFileDescriptor fd_;
};

// A stuck logind is waited for in the background, so there is no hurry; a late lock still counts.
constexpr int backgroundTimeoutMs = 60000;

}  // namespace

LogindKeepAwake::LogindKeepAwake(QDBusConnection bus, QString applicationName, int timeoutMs)
    : bus_(std::move(bus)),
      applicationName_(std::move(applicationName)),
      timeoutMs_(timeoutMs)
{
}

std::unique_ptr<KeepAwakeActivity> LogindKeepAwake::begin(const std::string& reason)
{
    if (!bus_.isConnected()) return nullptr;
    auto fd = inhibitorIn(bus_.call(inhibitCall(reason), QDBus::Block, timeoutMs_));
    if (!fd.isValid()) return nullptr;
    return std::make_unique<LogindInhibitor>(std::move(fd));
}

std::unique_ptr<KeepAwakeActivity> LogindKeepAwake::beginWithoutWaiting(const std::string& reason)
{
    if (!bus_.isConnected()) return nullptr;
    return std::make_unique<PendingLogindInhibitor>(bus_.asyncCall(inhibitCall(reason), backgroundTimeoutMs));
}

QDBusMessage LogindKeepAwake::inhibitCall(const std::string& reason) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << applicationName_ << QString::fromStdString(reason)
         << QStringLiteral("block");
    return call;
}

}  // namespace kestrune
