// The dock's signal as a listener on a private bus receives it: progress, a burst held to a few
// updates a second with the latest value last, completion, hiding, urgency, and a clean icon
// when the program goes.
#include "platform/launcher_entry.h"

#include "private_bus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <vector>

namespace kestrune {
namespace {

using test::PrivateBus;
using test::waitUntil;

// Collects every Update signal seen on the bus.
class DockListener : public QObject {
    Q_OBJECT
public:
    // Empty service and path match any sender and any object, so only interface and signal name
    // select. The slot is found by its name at run time, which needs Q_OBJECT and the moc file
    // included at the end.
    explicit DockListener(QDBusConnection bus)
    {
        bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
            QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    struct Update {
        QString uri;
        QVariantMap properties;
    };
    std::vector<Update> updates;

public Q_SLOTS:
    // An Update carries two arguments, the application's address and a map of properties; a
    // message of another shape is ignored.
    void onUpdate(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 2) return;
        QVariantMap properties;
        // QtDBus delivers a nested map still packed as a QDBusArgument, so it has to be streamed
        // out before its values can be read.
        arguments[1].value<QDBusArgument>() >> properties;
        updates.push_back({arguments[0].toString(), properties});
    }
};

// The condition never holds, so the whole time passes with the event loop running. Tests use it to
// let a surplus signal arrive before they count.
void settle(int ms)
{
    waitUntil([] { return false; }, ms);
}

class LauncherEntryOnPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.started()) GTEST_SKIP() << "no private D-Bus for this test: " << bus.failure().toStdString();
        listener = std::make_unique<DockListener>(bus.connection());
    }
    // Declared before the listener, so the bus is destroyed after it.
    PrivateBus bus;
    std::unique_ptr<DockListener> listener;
};

TEST_F(LauncherEntryOnPrivateBus, ABurstOfProgressIsHeldToAFewUpdatesWithTheLatestLast)
{
    LauncherEntry entry(bus.connection(), QStringLiteral("io.example.App"));
    // 101 calls, from 0 to 100 / 200.0 = 0.5. That last value is exact in binary, so the wait
    // below can compare with ==.
    for (int i = 0; i <= 100; ++i) entry.setProgress(i / 200.0);
    ASSERT_TRUE(waitUntil([&] {
        return !listener->updates.empty() && listener->updates.back().properties.value("progress") == 0.5;
    }));
    settle(2 * LauncherEntry::minimumGapMs);
    ASSERT_EQ(listener->updates.size(), 2u) << "the first value at once, the latest after the gap";
    EXPECT_EQ(listener->updates[0].uri, "application://io.example.App.desktop");
    EXPECT_EQ(listener->updates[0].properties.value("progress").toDouble(), 0.0);
    EXPECT_TRUE(listener->updates[1].properties.value("progress-visible").toBool());
}

TEST_F(LauncherEntryOnPrivateBus, CompletionFillsTheBarThenHidingClearsIt)
{
    LauncherEntry entry(bus.connection(), QStringLiteral("io.example.App"));
    entry.setProgress(0.5);
    entry.setProgress(0.7);  // still waiting for the gap: dropped by what follows
    entry.completeProgress();
    entry.hideProgress();
    entry.setUrgent(true);
    // The four are 0.5, 1.0, the hiding and the urgency. Waiting two more gaps then shows that the
    // held-back 0.7 does not come as a fifth.
    ASSERT_TRUE(waitUntil([&] { return listener->updates.size() >= 4; }));
    settle(2 * LauncherEntry::minimumGapMs);
    ASSERT_EQ(listener->updates.size(), 4u);
    EXPECT_EQ(listener->updates[0].properties.value("progress").toDouble(), 0.5);
    EXPECT_EQ(listener->updates[1].properties.value("progress").toDouble(), 1.0);
    // The whole map is compared, so hiding must send this one property and no progress value with
    // it.
    EXPECT_EQ(listener->updates[2].properties, (QVariantMap {{"progress-visible", false}}));
    EXPECT_EQ(listener->updates[3].properties, (QVariantMap {{"urgent", true}}));
}

TEST_F(LauncherEntryOnPrivateBus, TheIconIsLeftCleanWhenTheProgramGoes)
{
    {
        // The inner block ends the entry's life while the listener still runs, so what its
        // destructor sends can be received.
        LauncherEntry entry(bus.connection(), QStringLiteral("io.example.App"));
        entry.setProgress(0.25);
        entry.setUrgent(true);
    }
    // Progress, urgency, and one last signal that clears both together.
    ASSERT_TRUE(waitUntil([&] { return listener->updates.size() >= 3; }));
    EXPECT_EQ(
        listener->updates.back().properties, (QVariantMap {{"progress-visible", false}, {"urgent", false}}));
}

TEST_F(LauncherEntryOnPrivateBus, AnIconNeverTouchedIsLeftAlone)
{
    {
        LauncherEntry entry(bus.connection(), QStringLiteral("io.example.App"));
        entry.hideProgress();
        entry.setUrgent(false);
    }
    // There is no event to wait for when nothing should come, so a fixed time has to do. It covers
    // the two calls and the destructor.
    settle(300);
    EXPECT_TRUE(listener->updates.empty());
}

}  // namespace
}  // namespace kestrune

#include "launcher_entry_test.moc"
