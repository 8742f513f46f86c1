// Observers are told before each assignment, also of an equal value, and stop being told
// when their subscription goes, even from inside a notification.
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/observable.h"

namespace kestrune {
namespace {

// Tests how long and when observers are called, using a subject that holds one integer. setValue
// calls aboutToChange before it assigns, so an observer that reads the counter sees the old value.
// The handle from subscribe controls the calls: they follow it when it is moved and end when it is
// reset or destroyed.
class Counter : public Observable {
public:
    int value() const { return value_; }
    void setValue(int value)
    {
        aboutToChange();
        value_ = value;
    }

private:
    int value_ = 0;
};

TEST(Observable, NotifiesBeforeEachAssignmentAlsoWhenEqual)
{
    Counter counter;
    std::vector<int> valuesSeen;
    auto subscription = counter.subscribe([&] { valuesSeen.push_back(counter.value()); });
    counter.setValue(1);
    counter.setValue(1);
    counter.setValue(2);
    // Each entry is the value before a call: 0 before the first 1, 1 before the second, 1 before
    // the 2.
    EXPECT_EQ(valuesSeen, (std::vector<int> {0, 1, 1}));
}

TEST(Observable, SubscriptionEndsWithItsHandle)
{
    Counter counter;
    int calls = 0;
    {
        auto subscription = counter.subscribe([&] { ++calls; });
        counter.setValue(1);
        // The moved-to handle keeps the subscription alive until the block ends, so the values 1
        // and 2 are counted and 3 is not.
        Observable::Subscription moved = std::move(subscription);
        counter.setValue(2);
    }
    counter.setValue(3);
    EXPECT_EQ(calls, 2);
}

TEST(Observable, ObserverMayUnsubscribeOthersAndItselfWhileNotified)
{
    Counter counter;
    int firstCalls = 0;
    int secondCalls = 0;
    // Declared ahead of the first observer so that its lambda can capture it; it is filled only
    // afterwards.
    Observable::Subscription second;
    Observable::Subscription first = counter.subscribe([&] {
        ++firstCalls;
        second.reset();
        first.reset();
    });
    second = counter.subscribe([&] { ++secondCalls; });
    // The first observer removes the second before its turn, then itself, so the second is never
    // called and the next assignment reaches nobody.
    counter.setValue(1);
    counter.setValue(2);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(Observable, HandleMayOutliveTheObservable)
{
    Observable::Subscription subscription;
    {
        Counter counter;
        subscription = counter.subscribe([] {});
    }
    subscription.reset();  // must not touch the gone observable
    SUCCEED();
}

}  // namespace
}  // namespace kestrune
