/*
 * Broadcasts an application's progress and urgency as D-Bus signals. New progress passes through a
 * single waiting slot, emptied at once or when the gap timer fires, so a burst collapses into its
 * latest value. What was last sent is remembered, to skip repeats and to clear the icon on
 * destruction.
 */
#include "platform/launcher_entry.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

namespace kestrune {

namespace {

const QString interface = QStringLiteral("com.canonical.Unity.LauncherEntry");

}  // namespace

LauncherEntry::LauncherEntry(QDBusConnection bus, const QString& appId, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      uri_(QStringLiteral("application://%1.desktop").arg(appId))
{
    gap_.setSingleShot(true);
    connect(&gap_, &QTimer::timeout, this, &LauncherEntry::sendProgress);
}

LauncherEntry::~LauncherEntry()
{
    if (sentProgress_ || urgent_)
        send({{QStringLiteral("progress-visible"), false}, {QStringLiteral("urgent"), false}});
}

QString LauncherEntry::objectPath()
{
    return QStringLiteral("/io/github/kestrune/LauncherEntry");
}

void LauncherEntry::setProgress(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Back at the shown value: with 0.5 sent and 0.6 waiting, another 0.5 drops the 0.6.
    if (sentProgress_ == fraction) {
        waitingProgress_.reset();
        gap_.stop();
        return;
    }
    waitingProgress_ = fraction;
    // The running timer will send the new value; restarting it would let a steady stream postpone
    // sending forever.
    if (gap_.isActive()) return;
    // The first value goes out at once; one coming 100 ms after a send waits the remaining 150.
    const qint64 since = sinceSent_.isValid() ? sinceSent_.elapsed() : minimumGapMs;
    if (since >= minimumGapMs)
        sendProgress();
    else
        gap_.start(static_cast<int>(minimumGapMs - since));
}

void LauncherEntry::sendProgress()
{
    if (!waitingProgress_) return;
    const double fraction = *std::exchange(waitingProgress_, std::nullopt);
    sentProgress_ = fraction;
    sinceSent_.start();
    send({{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), true}});
}

void LauncherEntry::completeProgress()
{
    // Skips the gap, and stops the timer because nothing is left for it to send.
    gap_.stop();
    waitingProgress_ = 1.0;
    sendProgress();
}

void LauncherEntry::hideProgress()
{
    gap_.stop();
    waitingProgress_.reset();
    if (!sentProgress_) return;
    sentProgress_.reset();
    send({{QStringLiteral("progress-visible"), false}});
}

void LauncherEntry::setUrgent(bool urgent)
{
    if (urgent == urgent_) return;
    urgent_ = urgent;
    send({{QStringLiteral("urgent"), urgent}});
}

void LauncherEntry::send(const QVariantMap& properties)
{
    if (!bus_.isConnected()) return;
    QDBusMessage signal = QDBusMessage::createSignal(objectPath(), interface, QStringLiteral("Update"));
    signal << uri_ << properties;
    bus_.send(signal);
}

}  // namespace kestrune
