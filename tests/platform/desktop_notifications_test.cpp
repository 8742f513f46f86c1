// Notices against python3-dbusmock's notification server on a private bus: what is sent, actions
// only where the server shows them, the user's action, withdrawing (also before the server has
// answered), the program's end, and no server at all.
#include "platform/desktop_notifications.h"

#include "private_bus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kestrune {
namespace {

using test::MockService;
using test::PrivateBus;
using test::waitUntil;

const QString server = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");

// The two actions share the label "Play" but have different keys, so a test can tell them apart
// only by key. The picture is null here; a test that needs one sets it on its own copy.
Notification readyNotice()
{
    return {QStringLiteral("Kestrune Native is ready to play"), QStringLiteral("The build has finished."),
        QStringLiteral("io.example.App"), QStringLiteral("io.example.App"),
        {{QStringLiteral("default"), QStringLiteral("Play")},
            {QStringLiteral("play"), QStringLiteral("Play")}},
        QImage()};
}

// Lets the full time pass by waiting for a condition that never holds. Call it before checking
// that something did not happen, because an unwanted call or signal needs time to arrive.
void settle(int ms = 500)
{
    waitUntil([] { return false; }, ms);
}

// The a{sv} hints of a logged Notify call.
QVariantMap hintsOf(const QVariant& logged)
{
    QVariantMap hints;
    // The map sits inside a logged variant, so it arrives still marshalled as a QDBusArgument and
    // has to be streamed out before any key can be looked up.
    logged.value<QDBusArgument>() >> hints;
    return hints;
}

class NotificationsOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running, so the tests can use the bus
        // without checking it again.
        if (!bus.started()) GTEST_SKIP() << "no private D-Bus for this test: " << bus.failure().toStdString();
    }

    void startServer(const QString& capabilities)
    {
        // The capabilities go unescaped into the template's JSON parameters, so they must hold no
        // quote or backslash. For example, "body actions" gives {"capabilities": "body actions"}.
        mock = std::make_unique<MockService>(bus,
            QStringList {QStringLiteral("--template"), QStringLiteral("notification_daemon"),
                QStringLiteral("-p"), QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities)},
            server);
        ASSERT_TRUE(mock->ready()) << mock->output().toStdString();
    }

    // One entry per logged call of the method, each holding that call's arguments in order. So
    // calls(...)[0][0] is the first argument of the first call, and the size says how often the
    // method was called.
    QList<QVariantList> calls(const QString& method)
    {
        return test::mockMethodCalls(bus.connection(), server, serverPath, method);
    }

    // The server says the user chose `key` on notice `id`.
    void userChooses(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createMethodCall(
            server, serverPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        // EmitSignal takes the interface, the signal name, the signature and the argument list.
        // The signature "us" needs an unsigned id followed by a string, which is why the id is a
        // uint and not an int.
        signal << serverInterface << QStringLiteral("ActionInvoked") << QStringLiteral("us")
               << QVariantList {QVariant::fromValue(id), key};
        bus.connection().call(signal);
    }

    // Declared before the mock, so that it is destroyed after it: the server process must go
    // before the bus it is connected to.
    PrivateBus bus;
    std::unique_ptr<MockService> mock;
};

TEST_F(NotificationsOnPrivateBus, ANoticeCarriesItsTextsIconHintsAndActionsAndStaysUntilActedOn)
{
    startServer(QStringLiteral("body actions"));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    notices.show(readyNotice(), [](const QString&) {});
    // show() only starts the exchange with the server. Waiting for showing() makes sure that the
    // Notify call has been answered, and so logged, before the log is read.
    ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));

    const auto notify = calls(QStringLiteral("Notify"));
    ASSERT_EQ(notify.size(), 1);
    // Notify has the signature susssasa{sv}i, which makes eight arguments. The checks below index
    // into them, so a wrong count must stop the test here.
    ASSERT_EQ(notify[0].size(), 8);
    EXPECT_EQ(notify[0][0].toString(), "Kestrune Native Installer");
    EXPECT_EQ(notify[0][1].toUInt(), 0u) << "replaces nothing";
    EXPECT_EQ(notify[0][2].toString(), "io.example.App");
    EXPECT_EQ(notify[0][3].toString(), "Kestrune Native is ready to play");
    EXPECT_EQ(notify[0][4].toString(), "The build has finished.");
    // Actions travel as one flat list in which each key is followed by its label, so two actions
    // make four strings.
    EXPECT_EQ(notify[0][5].toStringList(), (QStringList {"default", "Play", "play", "Play"}));
    const QVariantMap hints = hintsOf(notify[0][6]);
    EXPECT_EQ(hints.value("desktop-entry").toString(), "io.example.App");
    EXPECT_EQ(hints.value("urgency").toInt(), 1) << "normal";
    EXPECT_EQ(notify[0][7].toInt(), 0) << "never expires by itself";
    EXPECT_FALSE(hints.contains("image-data")) << "no picture given";
}

TEST_F(NotificationsOnPrivateBus, TheIconsPictureGoesAlongAsRgbaRows)
{
    startServer(QStringLiteral("body actions"));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    Notification notice = readyNotice();
    notice.image = QImage(4, 3, QImage::Format_ARGB32);
    // Four different values make a swapped channel visible. A QImage of Format_ARGB32 holds each
    // pixel as one 32-bit number, which on a little-endian machine lies in memory as blue, green,
    // red, alpha, so the bytes expected below need a conversion.
    notice.image.fill(QColor(10, 20, 30, 40));
    notices.show(notice, [](const QString&) {});
    ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));

    const auto notify = calls(QStringLiteral("Notify"));
    ASSERT_EQ(notify.size(), 1);
    const QVariantMap hints = hintsOf(notify[0][6]);
    ASSERT_TRUE(hints.contains("image-data"));
    const auto image = hints.value("image-data").value<QDBusArgument>();
    int width = 0, height = 0, rowBytes = 0, bitsPerSample = 0, channels = 0;
    bool alpha = false;
    QByteArray bytes;
    // A structure can only be read between beginStructure() and endStructure(), and its fields
    // must be taken in the order in which they were sent.
    image.beginStructure();
    image >> width >> height >> rowBytes >> alpha >> bitsPerSample >> channels >> bytes;
    image.endStructure();
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    // 4 pixels of 4 bytes make a row of 16 bytes with no padding, and 3 such rows make the 48
    // bytes checked below.
    EXPECT_EQ(rowBytes, 16);
    EXPECT_TRUE(alpha);
    EXPECT_EQ(bitsPerSample, 8);
    EXPECT_EQ(channels, 4);
    ASSERT_EQ(bytes.size(), 48);
    EXPECT_EQ(bytes.left(4), QByteArray("\x0a\x14\x1e\x28", 4)) << "red, green, blue, alpha";
}

TEST_F(NotificationsOnPrivateBus, NoActionsAreOfferedWhereTheServerShowsNone)
{
    // This server does not name "actions", yet the notice still has both of its own. The list sent
    // must therefore be empty because of the server's answer.
    startServer(QStringLiteral("body"));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    notices.show(readyNotice(), [](const QString&) {});
    ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));
    const auto notify = calls(QStringLiteral("Notify"));
    ASSERT_EQ(notify.size(), 1);
    EXPECT_TRUE(notify[0][5].toStringList().isEmpty());
}

TEST_F(NotificationsOnPrivateBus, TheUsersActionOnOurNoticeReachesTheHandlerOnce)
{
    startServer(QStringLiteral("body actions"));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    QStringList chosen;
    notices.show(readyNotice(), [&](const QString& key) { chosen << key; });
    ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));

    userChooses(99, QStringLiteral("play"));  // another program's notice
    settle();
    EXPECT_TRUE(chosen.isEmpty());
    // 1 is the id the fresh server gave to the first notice, so this signal is ours, unlike the
    // one for 99.
    userChooses(1, QStringLiteral("play"));
    ASSERT_TRUE(waitUntil([&] { return !chosen.isEmpty(); }));
    // The same signal again, after the notice has been acted on. The handler must not run a second
    // time, so the list below still holds a single "play".
    userChooses(1, QStringLiteral("play"));
    settle();
    EXPECT_EQ(chosen, QStringList {"play"});
    EXPECT_FALSE(notices.showing());
}

TEST_F(NotificationsOnPrivateBus, WithdrawingClosesTheNoticeAndOneNotYetAskedForIsNeverShown)
{
    startServer(QStringLiteral("body actions"));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    notices.show(readyNotice(), [](const QString&) {});
    ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));
    notices.withdraw();
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("CloseNotification")).size() == 1; }));
    EXPECT_EQ(calls(QStringLiteral("CloseNotification"))[0][0].toUInt(), 1u);

    // Withdrawn before the server was asked: nothing is put up at all.
    notices.show(readyNotice(), [](const QString&) {});
    // No waiting lies between show() and withdraw(), so the withdrawal comes before the server is
    // asked. The Notify count therefore stays at the 1 left by the first notice.
    notices.withdraw();
    settle();
    EXPECT_EQ(calls(QStringLiteral("Notify")).size(), 1);
    EXPECT_FALSE(notices.showing());
}

TEST_F(NotificationsOnPrivateBus, ANoticeWithdrawnWhileTheServerPutsItUpIsTakenBackOnceUp)
{
    startServer(QStringLiteral("body actions"));
    // Replaces the server's Notify with one that answers after a second with id 7. Until that
    // answer the id is unknown, so a CloseNotification for 7 proves that the withdrawal was
    // remembered and carried out once the id came.
    ASSERT_TRUE(test::addMockMethod(bus.connection(), server, serverPath, serverInterface,
        QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"), QStringLiteral("u"),
        QStringLiteral("import time\ntime.sleep(1)\nret = 7\n")));
    DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
    notices.show(readyNotice(), [](const QString&) {});
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("Notify")).size() == 1; }));
    notices.withdraw();
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("CloseNotification")).size() == 1; }));
    EXPECT_EQ(calls(QStringLiteral("CloseNotification"))[0][0].toUInt(), 7u);
    EXPECT_FALSE(notices.showing());
}

TEST_F(NotificationsOnPrivateBus, ANoticeStillShowingGoesWithTheProgram)
{
    startServer(QStringLiteral("body actions"));
    {
        // The inner block destroys the notifier while the bus and the server still run, so the
        // close call it causes can be read from the log afterwards.
        DesktopNotifications notices(bus.connection(), QStringLiteral("Kestrune Native Installer"));
        notices.show(readyNotice(), [](const QString&) {});
        ASSERT_TRUE(waitUntil([&] { return notices.showing(); }));
    }
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("CloseNotification")).size() == 1; }));
}

TEST_F(NotificationsOnPrivateBus, WithNoServerOrNoBusNothingShowsAndNothingWaits)
{
    // The first connection works but no server was started on it; the second is not connected at
    // all. Both must behave alike.
    for (const QDBusConnection& connection : {bus.connection(), test::disconnectedBus()}) {
        DesktopNotifications notices(connection, QStringLiteral("Kestrune Native Installer"));
        bool acted = false;
        QElapsedTimer clock;
        clock.start();
        notices.show(readyNotice(), [&](const QString&) { acted = true; });
        notices.withdraw();
        // The clock is read before settle(), which takes 500 ms by itself and would break this
        // limit.
        EXPECT_LT(clock.elapsed(), 100) << "show() and withdraw() wait for nothing";
        settle();
        EXPECT_FALSE(notices.showing());
        EXPECT_FALSE(acted);
    }
}

}  // namespace
}  // namespace kestrune
