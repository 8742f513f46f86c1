/*
 * Puts up one notice at a time through asynchronous D-Bus calls. show() asks for the server's
 * capabilities, the answer leads to notify(), and the reply to that sets id_, by which later calls
 * and signals know the notice. Every request carries the value request_ had when it began, so an
 * answer that comes after a newer show() or withdraw() is recognised as stale. The watchers are
 * children of the object, so no callback outlives it.
 */
#include "platform/desktop_notifications.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace kestrune {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// A uchar, since the urgency hint has the D-Bus type byte.
constexpr uchar urgencyNormal = 1;
constexpr int neverExpires = 0;

// The notification's "image-data" hint, (iiibiiay): width, height, bytes per row, alpha, bits per
// sample, channels, then the RGBA bytes.
struct ImageData {
    // Has to be in Format_RGBA8888: the operator below states alpha, 8 bits and 4 channels without
    // looking at the picture's format.
    QImage rgba;
};

QDBusArgument& operator<<(QDBusArgument& out, const ImageData& image)
{
    const QImage& picture = image.rgba;
    out.beginStructure();
    // The order and C++ types here make up the D-Bus signature, so neither can change alone. A
    // 16x16 picture gives 64 bytes per row and 1024 bytes of data.
    out << picture.width() << picture.height() << static_cast<int>(picture.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    out.endStructure();
    return out;
}

// Needed because qDBusRegisterMetaType registers both directions.
const QDBusArgument& operator>>(const QDBusArgument& in, ImageData&)
{
    return in;  // never read
}

QDBusMessage callOf(const QString& method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString applicationName, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      applicationName_(std::move(applicationName))
{
}

DesktopNotifications::~DesktopNotifications()
{
    // The program is going: a notice left up would offer actions that nobody answers. Sent
    // without waiting for an answer.
    if (id_ != 0) {
        QDBusMessage close = callOf(QStringLiteral("CloseNotification"));
        close << id_;
        bus_.call(close, QDBus::NoBlock);
    }
}

void DesktopNotifications::show(const Notification& notification, ActionHandler onAction)
{
    if (!bus_.isConnected()) return;
    // Subscribed once, before the first notice is asked for, so that no signal about it is missed.
    if (!listening_) {
        bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
            SLOT(onActionInvoked(uint, QString)));
        bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
            SLOT(onNotificationClosed(uint, uint)));
        listening_ = true;
    }
    onAction_ = std::move(onAction);
    const unsigned request = ++request_;
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(callOf(QStringLiteral("GetCapabilities")), callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, notification, request](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *call;
            // No server (or a broken one): nothing shows, and nothing more is asked.
            if (capabilities.isError() || request != request_) return;
            notify(notification, capabilities.value().contains(QStringLiteral("actions")), request);
        });
}

void DesktopNotifications::notify(const Notification& notification, bool withActions, unsigned request)
{
    // Keys and labels alternate in one flat list, as Notify expects them. It stays empty when the
    // server does not offer actions.
    QStringList actions;
    if (withActions) {
        for (const NotificationAction& action : notification.actions) actions << action.key << action.label;
    }
    QVariantMap hints {
        {QStringLiteral("urgency"), QVariant::fromValue(urgencyNormal)},
    };
    if (!notification.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), notification.desktopEntry);
    if (!notification.image.isNull()) {
        qDBusRegisterMetaType<ImageData>();
        hints.insert(QStringLiteral("image-data"),
            QVariant::fromValue(ImageData {notification.image.convertToFormat(QImage::Format_RGBA8888)}));
    }

    QDBusMessage call = callOf(QStringLiteral("Notify"));
    // id_ is the notice to replace; 0 asks for a new one.
    call << applicationName_ << id_ << notification.icon << notification.summary << notification.body
         << actions << hints << neverExpires;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* reply) {
            reply->deleteLater();
            const QDBusPendingReply<uint> id = *reply;
            if (id.isError()) return;
            // Withdrawn (or replaced) while the server was putting it up.
            if (request != request_) {
                closeOnServer(id.value());
                return;
            }
            id_ = id.value();
        });
}

void DesktopNotifications::withdraw()
{
    // Makes answers still under way stale. If show() made request 1, this makes it 2, and the late
    // Notify reply closes its own notice instead of setting id_.
    ++request_;
    onAction_ = nullptr;
    if (id_ == 0) return;
    closeOnServer(id_);
    // Cleared without waiting for the server, so showing() is false at once and the
    // NotificationClosed that follows matches nothing.
    id_ = 0;
}

void DesktopNotifications::closeOnServer(uint id)
{
    QDBusMessage close = callOf(QStringLiteral("CloseNotification"));
    close << id;
    bus_.asyncCall(close, callTimeoutMs);
}

void DesktopNotifications::onActionInvoked(uint id, const QString& key)
{
    // The server's signals may concern other programs' notices too, so the id has to match ours.
    if (id == 0 || id != id_ || !onAction_) return;
    // Servers close the notice after an action; ours is done either way.
    id_ = 0;
    // Moved out of the member before the call, so the handler may itself call show() or withdraw()
    // without replacing the function that is running.
    ActionHandler handler = std::exchange(onAction_, nullptr);
    handler(key);
}

void DesktopNotifications::onNotificationClosed(uint id, uint)
{
    if (id != 0 && id == id_) {
        id_ = 0;
        onAction_ = nullptr;
    }
}

}  // namespace kestrune
