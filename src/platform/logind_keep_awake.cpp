#include "platform/logind_keep_awake.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

namespace kestrune {

namespace {

// Holds logind's inhibitor descriptor; the lock ends when the last copy of it is closed.
class LogindInhibitor final : public KeepAwakeActivity {
public:
    explicit LogindInhibitor(QDBusUnixFileDescriptor fd) : fd_(std::move(fd)) {}

private:
    QDBusUnixFileDescriptor fd_;
};

}  // namespace

LogindKeepAwake::LogindKeepAwake(QDBusConnection bus, QString applicationName, int timeoutMs)
    : bus_(std::move(bus)), applicationName_(std::move(applicationName)), timeoutMs_(timeoutMs)
{
}

std::unique_ptr<KeepAwakeActivity> LogindKeepAwake::begin(const std::string& reason)
{
    if (!bus_.isConnected())
        return nullptr;

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << applicationName_ << QString::fromStdString(reason)
         << QStringLiteral("block");

    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return nullptr;
    const QVariant token = reply.arguments().constFirst();
    if (token.metaType() != QMetaType::fromType<QDBusUnixFileDescriptor>())
        return nullptr;
    auto fd = token.value<QDBusUnixFileDescriptor>();
    if (!fd.isValid())
        return nullptr;
    return std::make_unique<LogindInhibitor>(std::move(fd));
}

}  // namespace kestrune
