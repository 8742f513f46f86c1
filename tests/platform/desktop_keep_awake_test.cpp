/*
 * Runs the keep-awake services against mock portal and logind services on a private D-Bus daemon,
 * then reads the mocks' call logs and inhibitor list to see which locks were taken and given back.
 * A typical test starts the mocks it needs, begins an activity, lets the event loop run until the
 * expected call shows up, and destroys the activity to see the lock released. The combined service
 * prefers the portal and turns to logind when the portal is absent, refuses or exceeds the
 * timeout. The slow portal grants after the short timeout has passed, which exercises the late
 * grants.
 */
#include "platform/desktop_keep_awake.h"
#include "platform/logind_keep_awake.h"
#include "platform/portal_keep_awake.h"

#include "private_bus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

namespace kestrune {
namespace {

using test::disconnectedBus;
using test::logindInhibitors;
using test::MessageCatcher;
using test::MockService;
using test::PrivateBus;
using test::waitUntil;

const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString inhibitInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString logind = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString reason = QStringLiteral("Building Kestrune Native");
// The generous timeout outlasts the 2 second slow answer, so the portal's own reply decides; the
// short one runs out long before that reply.
constexpr int generousTimeoutMs = 20000;
constexpr int shortTimeoutMs = 300;
// Long past the short timeout, short enough for a quick test.
constexpr int slowAnswerSeconds = 2;

// How the mock portal answers Inhibit.
enum class Portal { absent, granting, refusing, slow };

// Each granted request is an object of its own: .../request/kestrune/1 for the first, and so on.
QString requestPath(int number)
{
    return QStringLiteral("/org/freedesktop/portal/desktop/request/kestrune/%1").arg(number);
}

// Returns the Python body that the mock runs for each Inhibit call. The slow variant sleeps first
// and then grants like the normal one, so its late answer is a real request that has to be closed.
QString inhibitCode(Portal behaviour)
{
    // The current call is already in the log when this runs, so n is 1 for the first request. The
    // path has to match requestPath, or closeCalls would ask about the wrong object.
    const QString grant =
        QStringLiteral("n = len([c for c in self.call_log if c[1] == 'Inhibit'])\n"
                       "path = '/org/freedesktop/portal/desktop/request/kestrune/%d' % n\n"
                       "self.AddObject(path, 'org.freedesktop.portal.Request', {}, [('Close', '', '', '')])\n"
                       "ret = dbus.ObjectPath(path)\n");
    switch (behaviour) {
    case Portal::refusing:
        return QStringLiteral("raise dbus.exceptions.DBusException('not allowed', "
                              "name='org.freedesktop.portal.Error.NotAllowed')");
    case Portal::slow:
        return QStringLiteral("import time\ntime.sleep(%1)\n").arg(slowAnswerSeconds) + grant;
    default:
        return grant;
    }
}

// Lets the event loop run for a while, for things that must NOT happen.
void settle(int ms = 500)
{
    // The condition is never met, so the wait uses up its whole time.
    waitUntil([] { return false; }, ms);
}

// One private bus serves as both session bus (the portal) and system bus (logind).
class KeepAwakeOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so a machine that cannot start
        // a bus daemon reports a skip and not a failure.
        if (!bus.started()) GTEST_SKIP() << "no private D-Bus for this test: " << bus.failure().toStdString();
    }

    void startPortal(Portal behaviour)
    {
        if (behaviour == Portal::absent) return;
        portalMock =
            std::make_unique<MockService>(bus, QStringList {portal, portalPath, inhibitInterface}, portal);
        ASSERT_TRUE(portalMock->ready()) << portalMock->output().toStdString();
        // The signature takes a window name, a 32-bit set of flags and a dictionary of options,
        // and returns the path of the request object. The method can only be added once the mock
        // owns its name, hence the ready check before it.
        ASSERT_TRUE(test::addMockMethod(bus.connection(), portal, portalPath, inhibitInterface,
            QStringLiteral("Inhibit"), QStringLiteral("sua{sv}"), QStringLiteral("o"),
            inhibitCode(behaviour)));
    }

    void startLogind()
    {
        // logind comes from a ready-made dbusmock template, which supplies Inhibit and the list of
        // held locks; only the portal's Inhibit is written by hand.
        logindMock = std::make_unique<MockService>(
            bus, QStringList {QStringLiteral("--template"), QStringLiteral("logind")}, logind);
        ASSERT_TRUE(logindMock->ready()) << logindMock->output().toStdString();
    }

    QList<QVariantList> inhibitCalls()
    {
        return test::mockMethodCalls(bus.connection(), portal, portalPath, QStringLiteral("Inhibit"));
    }

    // Close is logged on the request's own object and not on the portal's, so each grant can be
    // counted separately.
    qsizetype closeCalls(int request)
    {
        return test::mockMethodCalls(bus.connection(), portal, requestPath(request), QStringLiteral("Close"))
            .size();
    }

    bool closed(int request)
    {
        return waitUntil([&] { return closeCalls(request) > 0; });
    }

    // Declared first so that it is destroyed last: both mocks are attached to this bus and must go
    // before it.
    PrivateBus bus;
    std::unique_ptr<MockService> portalMock;
    std::unique_ptr<MockService> logindMock;
};

TEST_F(KeepAwakeOnPrivateBus, ThePortalIsAskedToHoldBackSuspendWithTheReason)
{
    startPortal(Portal::granting);
    PortalKeepAwake keepAwake(bus.connection(), generousTimeoutMs);
    std::optional<bool> answer;
    auto activity = keepAwake.begin(reason.toStdString(), [&](bool held) { answer = held; });
    ASSERT_NE(activity, nullptr);
    // The callback may only come through the event loop, so the caller already has the activity in
    // hand when the answer arrives.
    EXPECT_FALSE(answer.has_value()) << "answered from within begin()";

    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    const auto calls = inhibitCalls();
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls[0].size(), 3);
    EXPECT_EQ(calls[0][0], QVariant(QString()));  // no window to name
    EXPECT_EQ(calls[0][1].toUInt(), 4u) << "suspend only: the screen may still blank";
    // D-Bus hands over the nested dictionary still marshalled; qdbus_cast unpacks it into a map
    // that can be compared.
    const auto options = qdbus_cast<QVariantMap>(calls[0][2].value<QDBusArgument>());
    EXPECT_EQ(options, (QVariantMap {{QStringLiteral("reason"), reason}}));

    // Held for as long as the activity lives, given back when it ends.
    settle();
    EXPECT_EQ(closeCalls(1), 0);
    activity.reset();
    EXPECT_TRUE(closed(1)) << "the portal's request was never closed";
}

TEST_F(KeepAwakeOnPrivateBus, ThePortalAnswersFalseWhenItIsAbsentRefusesOrIsTooSlow)
{
    for (const Portal behaviour : {Portal::absent, Portal::refusing, Portal::slow}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        startPortal(behaviour);
        PortalKeepAwake keepAwake(bus.connection(), shortTimeoutMs);
        std::optional<bool> answer;
        QElapsedTimer clock;
        clock.start();
        auto activity = keepAwake.begin(reason.toStdString(), [&](bool held) { answer = held; });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(*answer);
        // This bound holds for the slow portal too: false has to come from the 300 ms timeout and
        // not from the reply at 2000 ms.
        EXPECT_LT(clock.elapsed(), slowAnswerSeconds * 1000);
        // The grant arrives about 1.7 seconds after false was reported. It has to be closed
        // although the activity is still alive, because the caller was told that nothing is held.
        if (behaviour == Portal::slow) {
            EXPECT_TRUE(closed(1)) << "the late grant was kept";
        }
        // Ending the mock frees its bus name for the next round, and a new mock starts with an
        // empty log, so the next grant is number 1 again.
        portalMock.reset();
    }
}

TEST_F(KeepAwakeOnPrivateBus, WithAPortalNoLogindLockIsTakenAndThePortalLockEndsWithTheActivity)
{
    startPortal(Portal::granting);
    startLogind();
    DesktopKeepAwake keepAwake(bus.connection(), bus.connection(), generousTimeoutMs);
    auto activity = keepAwake.begin(reason.toStdString());
    ASSERT_NE(activity, nullptr);

    ASSERT_TRUE(waitUntil([&] { return inhibitCalls().size() == 1; }));
    // The portal call has only just been seen, so this leaves time for a logind lock taken by
    // mistake to appear.
    settle();
    EXPECT_TRUE(logindInhibitors(bus.connection()).empty());
    EXPECT_EQ(closeCalls(1), 0);

    activity.reset();
    EXPECT_TRUE(closed(1));
    settle();
    EXPECT_TRUE(logindInhibitors(bus.connection()).empty());
}

TEST_F(KeepAwakeOnPrivateBus, WithoutAPortalsLockLogindsIdleLockIsHeldUntilTheActivityEnds)
{
    for (const Portal behaviour : {Portal::absent, Portal::refusing, Portal::slow}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        startPortal(behaviour);
        startLogind();
        DesktopKeepAwake keepAwake(bus.connection(), bus.connection(), shortTimeoutMs);
        MessageCatcher messages;
        auto activity = keepAwake.begin(reason.toStdString());
        ASSERT_NE(activity, nullptr);

        // With the slow portal this lock appears after about 300 ms, well before the portal's
        // grant at 2 seconds.
        ASSERT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).size() == 1; }))
            << "no logind lock in the portal's place";
        const auto locks = logindInhibitors(bus.connection());
        EXPECT_EQ(locks[0].what, QStringLiteral("idle"));
        EXPECT_EQ(locks[0].why, reason);

        if (behaviour == Portal::slow) {
            // The portal's late grant is given back; logind's lock stays with the activity.
            EXPECT_TRUE(closed(1));
            settle();
            EXPECT_EQ(logindInhibitors(bus.connection()).size(), 1u);
        }

        activity.reset();
        EXPECT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).empty(); }))
            << "logind's lock outlived the activity";
        // Falling back is normal operation, so none of the three portal failures may leave a
        // message in the log.
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
        portalMock.reset();
        logindMock.reset();
    }
}

TEST_F(KeepAwakeOnPrivateBus, BeginDoesNotWaitForASlowPortal)
{
    startPortal(Portal::slow);
    startLogind();
    DesktopKeepAwake keepAwake(bus.connection(), bus.connection());  // the production timeout
    QElapsedTimer clock;
    clock.start();
    auto activity = keepAwake.begin(reason.toStdString());
    EXPECT_LT(clock.elapsed(), 1000);  // the portal takes 2 s, the timeout 5 s
    activity.reset();
    // The activity ended before the portal replied, so the grant that follows at 2 seconds has to
    // be closed without an owner.
    EXPECT_TRUE(closed(1));
}

TEST_F(KeepAwakeOnPrivateBus, AGrantArrivingAfterTheActivityEndedIsGivenBackAndNothingElseIsTaken)
{
    startPortal(Portal::slow);
    startLogind();
    // With 20 seconds of patience the reply at 2 seconds still counts as a grant, so this covers
    // an ended activity and not an expired timeout.
    DesktopKeepAwake keepAwake(bus.connection(), bus.connection(), generousTimeoutMs);
    auto activity = keepAwake.begin(reason.toStdString());
    // Gives the request 100 ms to reach the portal, far less than the 2 seconds it takes to
    // answer.
    settle(100);
    activity.reset();  // the build ended before the portal answered

    EXPECT_TRUE(closed(1)) << "the late grant was kept";
    settle();
    // An ended activity must not set off the fallback either.
    EXPECT_TRUE(logindInhibitors(bus.connection()).empty());
}

TEST_F(KeepAwakeOnPrivateBus, AnAnswerAfterTheActivityEndedIsNotReported)
{
    startPortal(Portal::slow);
    PortalKeepAwake keepAwake(bus.connection(), shortTimeoutMs);
    bool answered = false;
    auto activity = keepAwake.begin(reason.toStdString(), [&](bool) { answered = true; });
    activity.reset();
    EXPECT_TRUE(closed(1));
    // By the time the late grant is closed, the 300 ms timeout and the reply at 2 seconds have
    // both passed, so neither of them called back.
    EXPECT_FALSE(answered);
}

TEST_F(KeepAwakeOnPrivateBus, LocksStillHeldWhenTheServiceGoesAreGivenBack)
{
    startPortal(Portal::granting);
    // Declared outside the block so that the activity outlives the service that made it.
    std::unique_ptr<KeepAwakeActivity> activity;
    {
        PortalKeepAwake keepAwake(bus.connection(), generousTimeoutMs);
        bool answered = false;
        activity = keepAwake.begin(reason.toStdString(), [&](bool) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
    }
    // The activity still exists here, so this Close comes from the destruction of the service.
    EXPECT_TRUE(closed(1));
    activity.reset();  // must not touch the service that is gone
    settle(100);
    // Exactly one: ending the orphaned activity must not close the request a second time.
    EXPECT_EQ(closeCalls(1), 1);
}

TEST_F(KeepAwakeOnPrivateBus, EachBuildHasALockOfItsOwn)
{
    startPortal(Portal::granting);
    DesktopKeepAwake keepAwake(bus.connection(), bus.connection(), generousTimeoutMs);
    auto first = keepAwake.begin("first build");
    auto second = keepAwake.begin("second build");
    ASSERT_TRUE(waitUntil([&] { return inhibitCalls().size() == 2; }));
    settle();

    // Requests are numbered in the order they reach the portal, so the first build holds request 1
    // and the second holds request 2.
    first.reset();
    EXPECT_TRUE(closed(1));
    settle();
    EXPECT_EQ(closeCalls(2), 0);
    second.reset();
    EXPECT_TRUE(closed(2));
}

TEST_F(KeepAwakeOnPrivateBus, WithNoSessionBusLogindIsAskedAtOnce)
{
    startLogind();
    DesktopKeepAwake keepAwake(disconnectedBus(), bus.connection(), generousTimeoutMs);
    auto activity = keepAwake.begin(reason.toStdString());
    // Waits 10 seconds at most, half the portal timeout, so a service that sat out the full 20
    // seconds before asking logind would fail here.
    EXPECT_TRUE(
        waitUntil([&] { return logindInhibitors(bus.connection()).size() == 1; }, generousTimeoutMs / 2));
    activity.reset();
    EXPECT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).empty(); }));
}

TEST_F(KeepAwakeOnPrivateBus, LogindAskedInTheBackgroundHoldsItsLockUntilTheActivityEnds)
{
    startLogind();
    LogindKeepAwake keepAwake(bus.connection());
    // The activity is returned before logind has answered; the lock itself is a file descriptor
    // that arrives later and holds for as long as it stays open.
    auto activity = keepAwake.beginWithoutWaiting(reason.toStdString());
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).size() == 1; }));
    activity.reset();
    EXPECT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).empty(); }));
}

TEST_F(KeepAwakeOnPrivateBus, ALogindLockArrivingAfterTheActivityEndedIsDropped)
{
    startLogind();
    LogindKeepAwake keepAwake(bus.connection());
    // logind is busy with a slow request of someone else's while ours waits behind it.
    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    // The mock handles one call at a time, so a sleeping Stall keeps the Inhibit call queued for
    // up to a second.
    ASSERT_TRUE(test::addMockMethod(bus.connection(), logind, logindPath, manager, QStringLiteral("Stall"),
        QString(), QString(), QStringLiteral("import time\ntime.sleep(1)")));
    // Sent without waiting for a reply, as a blocking call would return only after the stall was
    // over.
    bus.connection().send(
        QDBusMessage::createMethodCall(logind, logindPath, manager, QStringLiteral("Stall")));
    // Lets Stall start first. About 900 ms of it remain, so the activity below is gone before
    // logind can grant anything.
    settle(100);
    auto activity = keepAwake.beginWithoutWaiting(reason.toStdString());
    activity.reset();

    // logind did grant the lock, and lost it when its descriptor was dropped unread.
    EXPECT_TRUE(waitUntil([&] {
        return test::mockMethodCalls(bus.connection(), logind, logindPath, QStringLiteral("Inhibit"))
                   .size() == 1;
    }));
    // The list is also empty before the grant, so this check means something only after the wait
    // above has seen the Inhibit call logged.
    EXPECT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).empty(); }));
}

TEST(DesktopKeepAwake, WithNoBusAtAllTheActivityHoldsNothingAndSaysNothing)
{
    DesktopKeepAwake keepAwake(disconnectedBus(), disconnectedBus(), generousTimeoutMs);
    MessageCatcher messages;
    auto activity = keepAwake.begin(reason.toStdString());
    // Even with nothing to hold, the caller gets an activity object and can end it in the usual
    // way.
    EXPECT_NE(activity, nullptr);
    settle(100);
    activity.reset();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
}

}  // namespace
}  // namespace kestrune
