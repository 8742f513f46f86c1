// Notices on the desktop through its notification server (org.freedesktop.Notifications on the
// session bus): one at a time, with actions, withdrawn on request. Nothing here waits for the server.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace kestrune {

struct NotificationAction {
    QString key;    // "default" is the click on the notice itself
    QString label;  // shown on its button; unused for "default"
};

struct Notification {
    QString summary;
    QString body;
    QString icon;          // an icon theme name
    QString desktopEntry;  // the application id, so the desktop groups it with our entry
    std::vector<NotificationAction> actions;
    QImage image;  // the icon's picture, for where the theme has no such icon; may be null
};

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    // Called with the key of the action the user chose.
    using ActionHandler = std::function<void(const QString& key)>;

    // With a bus that is not connected, or no server on it, nothing is ever shown.
    DesktopNotifications(QDBusConnection bus, QString applicationName, QObject* parent = nullptr);
    // Withdraws what is still showing.
    ~DesktopNotifications() override;

    // Shows `notification` in place of the one shown before, and returns at once. Its actions are
    // offered only where the server says it shows actions.
    void show(const Notification& notification, ActionHandler onAction);
    // Takes back what show() put up (also when the server has not answered yet).
    void withdraw();
    // The server has put up our notice and it has not been closed since.
    bool showing() const { return id_ != 0; }

    // How long the server may take with a question before it is given up.
    static constexpr int callTimeoutMs = 5000;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id, uint reason);

private:
    void notify(const Notification& notification, bool withActions, unsigned request);
    void closeOnServer(uint id);

    QDBusConnection bus_;
    QString applicationName_;
    ActionHandler onAction_;
    uint id_ = 0;           // the server's id of the notice showing
    unsigned request_ = 0;  // counts show() and withdraw(): an answer to an older one is stale
    bool listening_ = false;
};

}  // namespace kestrune
