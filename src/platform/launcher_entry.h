// Progress and urgency on the dock's or task bar's icon of the application: the
// com.canonical.Unity.LauncherEntry Update signal that the Ubuntu Dock, Dash to Dock and KDE
// Plasma's task manager follow. A signal only: with nobody listening it costs nothing.
#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace kestrune {

class LauncherEntry : public QObject {
    Q_OBJECT
public:
    // `appId` names the desktop entry (without ".desktop") whose icon shows it.
    LauncherEntry(QDBusConnection bus, const QString& appId, QObject* parent = nullptr);
    // Leaves the icon as it was before us.
    ~LauncherEntry() override;

    // Shows `fraction` (0 to 1) on the icon. Sent at most once per minimumGapMs; the latest
    // value always arrives.
    void setProgress(double fraction);
    // Shows the progress full at once (a value still waiting is dropped): the work is done.
    void completeProgress();
    // Hides the progress (a value still waiting is dropped).
    void hideProgress();
    // Asks for (or stops asking for) the user's attention.
    void setUrgent(bool urgent);

    static constexpr int minimumGapMs = 250;

    // The signal's object path and the entry's URI.
    static QString objectPath();
    QString uri() const { return uri_; }

private:
    void sendProgress();
    void send(const QVariantMap& properties);

    QDBusConnection bus_;
    QString uri_;
    std::optional<double> sentProgress_;  // none while hidden
    std::optional<double> waitingProgress_;
    bool urgent_ = false;
    QElapsedTimer sinceSent_;
    QTimer gap_;
};

}  // namespace kestrune
