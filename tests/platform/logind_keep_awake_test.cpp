/*
 * Checks that LogindKeepAwake takes one logind lock per activity, releases it when the activity is
 * destroyed, and returns null without printing anything when no lock can be had. The fixture tests
 * use a private bus with one of two mocks: the logind template keeps a list of locks that
 * logindInhibitors reads, and a bare object gets a single Inhibit method that refuses or stalls.
 * One fixture test starts no mock at all, and the last test has no bus either.
 */
#include "platform/logind_keep_awake.h"

#include "private_bus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using test::logindInhibitors;
using test::MessageCatcher;
using test::MockService;
using test::PrivateBus;
using test::waitUntil;

const QString logind = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
// Used where the outcome should not depend on the limit, so that a slow machine does not turn a
// granted lock into a null token.
constexpr int generousTimeoutMs = 20000;

class LogindKeepAwakeOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.started()) GTEST_SKIP() << "no private D-Bus for this test: " << bus.failure().toStdString();
    }

    PrivateBus bus;
};

TEST_F(LogindKeepAwakeOnPrivateBus, HoldsAnIdleInhibitorUntilTheActivityIsDestroyed)
{
    // The template brings its own Inhibit and lock list, so no method has to be added to this
    // mock.
    MockService mock(bus, {QStringLiteral("--template"), QStringLiteral("logind")}, logind);
    ASSERT_TRUE(mock.ready()) << mock.output().toStdString();

    LogindKeepAwake keepAwake(
        bus.connection(), QStringLiteral("Kestrune Native Installer"), generousTimeoutMs);
    auto activity = keepAwake.begin("Building Kestrune Native");
    ASSERT_NE(activity, nullptr);

    // begin returns with the lock already taken, so the list is read at once. Release is only a
    // closed descriptor that the service notices later, which is why the end of the test polls.
    const auto held = logindInhibitors(bus.connection());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].what, QStringLiteral("idle"));
    EXPECT_EQ(held[0].who, QStringLiteral("Kestrune Native Installer"));
    EXPECT_EQ(held[0].why, QStringLiteral("Building Kestrune Native"));
    EXPECT_EQ(held[0].mode, QStringLiteral("block"));

    // logind drops the lock when the last copy of its descriptor is closed.
    activity.reset();
    EXPECT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).empty(); }))
        << "the inhibitor is still held after the activity ended";
}

TEST_F(LogindKeepAwakeOnPrivateBus, EachActivityIsItsOwnLock)
{
    MockService mock(bus, {QStringLiteral("--template"), QStringLiteral("logind")}, logind);
    ASSERT_TRUE(mock.ready()) << mock.output().toStdString();

    LogindKeepAwake keepAwake(
        bus.connection(), QStringLiteral("Kestrune Native Installer"), generousTimeoutMs);
    auto first = keepAwake.begin("first build");
    auto second = keepAwake.begin("second build");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(logindInhibitors(bus.connection()).size(), 2u);

    // Two locks exist under the same "who", so only the "why" text can tell which is left. Ending
    // the first activity must not close the second one's descriptor.
    first.reset();
    ASSERT_TRUE(waitUntil([&] { return logindInhibitors(bus.connection()).size() == 1; }));
    EXPECT_EQ(logindInhibitors(bus.connection())[0].why, QStringLiteral("second build"));
}

TEST_F(LogindKeepAwakeOnPrivateBus, ARefusalGivesNoTokenAndNoMessage)
{
    MockService mock(bus, {logind, logindPath, managerInterface}, logind);
    ASSERT_TRUE(mock.ready()) << mock.output().toStdString();
    // "ssss" stands for the four strings what, who, why and mode; "h" is a returned file
    // descriptor. The Python body raises before it returns one, so the caller sees an AccessDenied
    // error.
    ASSERT_TRUE(test::addMockMethod(bus.connection(), logind, logindPath, managerInterface,
        QStringLiteral("Inhibit"), QStringLiteral("ssss"), QStringLiteral("h"),
        QStringLiteral("raise dbus.exceptions.DBusException('Access denied', "
                       "name='org.freedesktop.DBus.Error.AccessDenied')")));

    LogindKeepAwake keepAwake(
        bus.connection(), QStringLiteral("Kestrune Native Installer"), generousTimeoutMs);
    // Created after the mock is set up, so messages from the setup are not counted against begin.
    MessageCatcher messages;
    EXPECT_EQ(keepAwake.begin("Building Kestrune Native"), nullptr);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();

    const auto calls = test::mockMethodCalls(bus.connection(), logind, logindPath, QStringLiteral("Inhibit"));
    // A single call shows that a refusal is not tried again.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0],
        (QVariantList {QStringLiteral("idle"), QStringLiteral("Kestrune Native Installer"),
            QStringLiteral("Building Kestrune Native"), QStringLiteral("block")}));
}

TEST_F(LogindKeepAwakeOnPrivateBus, NoLogindOnTheBusGivesNoTokenAndNoMessage)
{
    // Nothing owns logind's name on this bus, so the call has no one to answer it.
    LogindKeepAwake keepAwake(
        bus.connection(), QStringLiteral("Kestrune Native Installer"), generousTimeoutMs);
    MessageCatcher messages;
    EXPECT_EQ(keepAwake.begin("Building Kestrune Native"), nullptr);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
}

TEST_F(LogindKeepAwakeOnPrivateBus, ALogindThatNeverAnswersIsGivenUpOnAtTheShortTimeout)
{
    MockService mock(bus, {logind, logindPath, managerInterface}, logind);
    ASSERT_TRUE(mock.ready()) << mock.output().toStdString();
    // The mock sleeps for 120 s, far beyond the 15 s allowed below, so begin can pass only by
    // giving up by itself.
    ASSERT_TRUE(
        test::addMockMethod(bus.connection(), logind, logindPath, managerInterface, QStringLiteral("Inhibit"),
            QStringLiteral("ssss"), QStringLiteral("h"), QStringLiteral("import time; time.sleep(120)")));

    LogindKeepAwake keepAwake(bus.connection());  // the production timeout
    MessageCatcher messages;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(keepAwake.begin("Building Kestrune Native"), nullptr);
    // Far below the bus's own 25 s default, which a stuck logind would otherwise cost.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
}

TEST(LogindKeepAwake, NoBusGivesNoTokenAndNoMessageWithoutWaitingForTheTimeout)
{
    const QString name = QStringLiteral("kestrune-test-no-bus");
    // No socket exists at this path, so connecting fails and begin is handed a connection that was
    // never open.
    QDBusConnection noBus =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kestrune-bus"), name);
    ASSERT_FALSE(noBus.isConnected());

    // The timeout is 60 s but begin must return within 30 s, so waiting the timeout out would fail
    // the test.
    LogindKeepAwake keepAwake(noBus, QStringLiteral("Kestrune Native Installer"), 60000);
    MessageCatcher messages;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(keepAwake.begin("Building Kestrune Native"), nullptr);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
    // Qt keeps a connection under its name until it is removed here; a later connectToBus with
    // that name would get the old one back.
    QDBusConnection::disconnectFromBus(name);
}

}  // namespace
}  // namespace kestrune
