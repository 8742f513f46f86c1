#include "platform/portal_keep_awake.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <utility>

namespace kestrune {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

// The portal's Inhibit flag for suspending; logging out, switching user and idling stay allowed.
constexpr uint inhibitSuspend = 4;

// Our own timer decides when the portal is too slow; the call itself waits far longer, so that a
// late grant still reaches us and can be given back rather than being lost with the lock held.
constexpr int callTimeoutMs = 10 * 60 * 1000;

// One Inhibit request, from the question to the release of the lock. It belongs to the service's
// `requests_` and outlives its activity only while an answer is still to come.
class PortalLock final : public QObject {
public:
    PortalLock(QObject* parent, QDBusConnection bus, PortalKeepAwake::Answer answered)
        : QObject(parent),
          bus_(std::move(bus)),
          answered_(std::move(answered))
    {
    }

    ~PortalLock() override { close(); }

    void ask(const std::string& reason, int timeoutMs)
    {
        if (!bus_.isConnected()) {
            // Answer on the event loop like every other outcome, never inside begin().
            QTimer::singleShot(0, this, [this] { giveUp(); });
            return;
        }
        QDBusMessage call =
            QDBusMessage::createMethodCall(portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
        const QVariantMap options {{QStringLiteral("reason"), QString::fromStdString(reason)}};
        call << QString() << inhibitSuspend << options;

        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
            reply->deleteLater();
            replied(*reply);
        });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { giveUp(); });
        timer_.start(timeoutMs);
        waiting_ = true;
    }

    // The activity has ended: give back what is held, and whatever is still to come.
    void release()
    {
        answered_ = nullptr;
        activityGone_ = true;
        timer_.stop();
        close();
        if (!waiting_) deleteLater();
    }

private:
    void replied(const QDBusPendingCall& reply)
    {
        waiting_ = false;
        const QDBusMessage message = reply.reply();
        QString path;
        if (message.type() == QDBusMessage::ReplyMessage && message.arguments().size() == 1)
            path = message.arguments().constFirst().value<QDBusObjectPath>().path();

        if (!path.isEmpty()) {
            requestPath_ = path;
            if (timer_.isActive()) {
                timer_.stop();
                report(true);
            } else {
                close();  // too late: the caller has moved on, or the activity is gone
            }
        } else {
            giveUp();
        }
        if (activityGone_) deleteLater();
    }

    void giveUp()
    {
        timer_.stop();
        report(false);
    }

    // Tells the caller once.
    void report(bool held)
    {
        if (auto answered = std::exchange(answered_, nullptr)) answered(held);
    }

    // The lock lasts until its request is closed; the reply to Close is of no interest.
    void close()
    {
        if (requestPath_.isEmpty()) return;
        bus_.send(QDBusMessage::createMethodCall(portalService, requestPath_,
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
        requestPath_.clear();
    }

    QDBusConnection bus_;
    PortalKeepAwake::Answer answered_;
    QTimer timer_;
    QString requestPath_;   // the granted request, until closed
    bool waiting_ = false;  // the Inhibit call has not been answered yet
    bool activityGone_ = false;
};

class PortalActivity final : public KeepAwakeActivity {
public:
    explicit PortalActivity(PortalLock* lock)
        : lock_(lock)
    {
    }
    ~PortalActivity() override
    {
        if (lock_) lock_->release();
    }

private:
    QPointer<PortalLock> lock_;  // gone with the service
};

}  // namespace

PortalKeepAwake::PortalKeepAwake(QDBusConnection sessionBus, int timeoutMs)
    : bus_(std::move(sessionBus)),
      timeoutMs_(timeoutMs)
{
}

PortalKeepAwake::~PortalKeepAwake() = default;

std::unique_ptr<KeepAwakeActivity> PortalKeepAwake::begin(const std::string& reason, Answer answered)
{
    auto* lock = new PortalLock(&requests_, bus_, std::move(answered));
    lock->ask(reason, timeoutMs_);
    return std::make_unique<PortalActivity>(lock);
}

std::unique_ptr<KeepAwakeActivity> PortalKeepAwake::begin(const std::string& reason)
{
    return begin(reason, nullptr);
}

}  // namespace kestrune
