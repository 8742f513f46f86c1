/*
 * Checks how FreedesktopOpener passes files, web addresses and reveal requests on to the desktop.
 * The tests without a bus give it a disconnected connection and read the URLs that a
 * RecordingOpener collected. The fixture tests give it a private bus, where a mock file manager
 * answers ShowItems, fails it or is absent. An answer on the bus arrives after reveal has
 * returned, so those tests wait before they read the mock's call log or the recorded URLs.
 */
#include "platform/desktop_opener.h"

#include "private_bus.h"
#include "recording_opener.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrune {
namespace {

using test::disconnectedBus;
using test::MockService;
using test::PrivateBus;
using test::RecordingOpener;
using test::waitUntil;

const QString fileManager = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

TEST(FreedesktopOpener, OpensAFileOrFolderAsAFileUrl)
{
    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(disconnectedBus(), desktop.opener());
    desktopOpener.openFile("/home/you/Applications/Kestrune Native");
    ASSERT_EQ(desktop.opened.size(), 1u);
    // The encoded form shows that the space became %20, the decoded form that the path survives
    // the round trip. A space encoded twice (%2520) would fail both.
    EXPECT_EQ(desktop.opened[0].toEncoded(), QByteArray("file:///home/you/Applications/Kestrune%20Native"));
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QStringLiteral("/home/you/Applications/Kestrune Native"));
}

TEST(FreedesktopOpener, OpensAWebAddressAsGiven)
{
    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(disconnectedBus(), desktop.opener());
    desktopOpener.openUrl("https://github.com/kestrune/kestrune-native");
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl(QStringLiteral("https://github.com/kestrune/kestrune-native")));
}

TEST(FreedesktopOpener, WithNoSessionBusRevealOpensTheContainingFolder)
{
    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(disconnectedBus(), desktop.opener());
    desktopOpener.reveal("/home/you/Kestrune Native/build.log");
    // With a disconnected bus the fallback is already recorded when reveal returns, so nothing is
    // polled here.
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QStringLiteral("/home/you/Kestrune Native"));
}

class FreedesktopOpenerOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no test goes on to use a bus
        // that did not start.
        if (!bus.started()) GTEST_SKIP() << "no private D-Bus for this test: " << bus.failure().toStdString();
    }

    // A file manager that answers ShowItems with `code` (empty: it just returns).
    std::unique_ptr<MockService> startFileManager(const QString& code = QString())
    {
        // The service and its interface share one name, hence fileManager on both sides of the
        // object path.
        auto mock = std::make_unique<MockService>(
            bus, QStringList {fileManager, fileManagerPath, fileManager}, fileManager);
        // A mock that is not ready is returned without the method; callers assert ready() and
        // print its output. The signature "ass" is an array of strings followed by one string, and
        // the empty one after it means no return value.
        if (mock->ready())
            test::addMockMethod(bus.connection(), fileManager, fileManagerPath, fileManager,
                QStringLiteral("ShowItems"), QStringLiteral("ass"), QString(), code);
        return mock;
    }

    // A fixture member, so it outlives the mocks and openers that the test bodies create on it.
    PrivateBus bus;
};

TEST_F(FreedesktopOpenerOnPrivateBus, RevealAsksTheFileManagerToShowTheFile)
{
    auto mock = startFileManager();
    ASSERT_TRUE(mock->ready()) << mock->output().toStdString();

    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(bus.connection(), desktop.opener());
    desktopOpener.reveal("/home/you/Application Support/Kestrune #1/build 100%.log");

    QList<QVariantList> calls;
    ASSERT_TRUE(waitUntil([&] {
        calls = test::mockMethodCalls(
            bus.connection(), fileManager, fileManagerPath, QStringLiteral("ShowItems"));
        return !calls.isEmpty();
    }));
    ASSERT_EQ(calls.size(), 1);
    // ShowItems gets URIs, not paths: '#' must arrive as %23 and '%' as %25, or the name would be
    // cut short or misread.
    EXPECT_EQ(calls[0],
        (QVariantList {QStringList {QStringLiteral(
                           "file:///home/you/Application%20Support/Kestrune%20%231/build%20100%25.log")},
            QString()}));

    // The answer has come back by now; a file manager that answered is not second-guessed.
    waitUntil([] { return false; }, 500);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(FreedesktopOpenerOnPrivateBus, WithNoFileManagerRevealOpensTheContainingFolder)
{
    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(bus.connection(), desktop.opener());
    desktopOpener.reveal("/home/you/Kestrune Native/build.log");

    // Here the bus works but nobody owns the file manager's name, so the fallback depends on an
    // error reply and has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return !desktop.opened.empty(); }));
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QStringLiteral("/home/you/Kestrune Native"));
}

TEST_F(FreedesktopOpenerOnPrivateBus, AFileManagerThatFailsIsReplacedByTheContainingFolder)
{
    // Python that the mock runs when ShowItems is called; the exception goes back to the caller as
    // a D-Bus error of that name.
    auto mock = startFileManager(QStringLiteral(
        "raise dbus.exceptions.DBusException('no window', name='org.freedesktop.DBus.Error.Failed')"));
    ASSERT_TRUE(mock->ready()) << mock->output().toStdString();

    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(bus.connection(), desktop.opener());
    desktopOpener.reveal("/var/log/kestrune/build.log");

    ASSERT_TRUE(waitUntil([&] { return !desktop.opened.empty(); }));
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QStringLiteral("/var/log/kestrune"));
    // One logged call shows that the folder was opened because ShowItems failed, not because it
    // was never tried.
    EXPECT_EQ(
        test::mockMethodCalls(bus.connection(), fileManager, fileManagerPath, QStringLiteral("ShowItems"))
            .size(),
        1);
}

TEST_F(FreedesktopOpenerOnPrivateBus, AnAnswerArrivingAfterTheOpenerIsGoneIsIgnored)
{
    // Declared outside the block so that it is still there to record a late fallback once the
    // opener is destroyed.
    RecordingOpener desktop;
    {
        FreedesktopOpener desktopOpener(bus.connection(), desktop.opener());
        desktopOpener.reveal("/home/you/Kestrune Native/build.log");
    }
    // Had the pending call outlived its desktopOpener, its error reply would call into freed memory.
    waitUntil([] { return false; }, 500);
    EXPECT_TRUE(desktop.opened.empty());
}

}  // namespace
}  // namespace kestrune
