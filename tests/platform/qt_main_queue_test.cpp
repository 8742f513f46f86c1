/*
 * Checks when, where and in what order QtMainQueue runs the tasks posted to it. Each test posts
 * tasks that record what they see in local variables, then lets waitUntil run the event loop that
 * carries them out. The last test runs the loop only after the queue is gone, to show that nothing
 * is left to run.
 */
#include "platform/qt_main_queue.h"

#include "private_bus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrune {
namespace {

using test::waitUntil;

TEST(QtMainQueue, RunsTasksFromManyThreadsOnTheMainThreadInPostingOrder)
{
    QtMainQueue queue;
    constexpr int threads = 4;
    constexpr int tasksPerThread = 20000;

    // The lock makes the order of posting observable: each task carries its place in it.
    std::mutex postingOrder;
    int nextTicket = 0;
    // Neither this nor the flag below has a lock: tasks are expected on the thread that also polls
    // them.
    std::vector<int> ran;
    bool allOnMainThread = true;
    QThread* const mainThread = QCoreApplication::instance()->thread();

    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < tasksPerThread; ++i) {
                std::lock_guard lock(postingOrder);
                // The ticket is taken while the lock is held, so ticket numbers follow the order
                // of the post calls across all threads.
                queue.post([&, ticket = nextTicket++] {
                    ran.push_back(ticket);
                    allOnMainThread = allOnMainThread && QThread::currentThread() == mainThread;
                });
            }
        });
    }
    // The loop runs tasks while the threads are still posting.
    const bool allRan = waitUntil([&] { return ran.size() == threads * tasksPerThread; });
    // Joined before any assertion can return, because destroying a joinable std::thread terminates
    // the program.
    for (auto& poster : posters) poster.join();
    ASSERT_TRUE(allRan) << ran.size() << " tasks ran";
    for (int i = 0; i < static_cast<int>(ran.size()); ++i)
        ASSERT_EQ(ran[i], i) << "task " << i << " ran out of order";
    EXPECT_TRUE(allOnMainThread);
}

TEST(QtMainQueue, ATaskPostedByATaskRunsAfterItReturns)
{
    QtMainQueue queue;
    std::vector<std::string> events;
    queue.post([&] {
        // A queue that ran tasks inside post would record "second" before "first returns".
        queue.post([&] { events.push_back("second"); });
        events.push_back("first returns");
    });
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string> {"first returns", "second"}));
}

TEST(QtMainQueue, ATaskThatSpinsANestedEventLoopDoesNotHaveLaterTasksRunInsideIt)
{
    QtMainQueue queue;
    bool insideFirst = false;
    bool secondRan = false;
    bool secondRanInsideFirst = false;
    bool otherEventsRanInsideFirst = false;

    queue.post([&] {
        insideFirst = true;
        queue.post([&] {
            secondRan = true;
            secondRanInsideFirst = insideFirst;
        });
        // A modal dialog does this: it runs the loop until it is closed.
        QEventLoop nested;
        // Proves that the nested loop really handles events, so the second task's absence is the
        // queue's doing. The 200 ms leave that task time to run wrongly.
        QTimer::singleShot(0, [&] { otherEventsRanInsideFirst = true; });
        QTimer::singleShot(200, &nested, &QEventLoop::quit);
        nested.exec();
        insideFirst = false;
    });

    ASSERT_TRUE(waitUntil([&] { return secondRan; }));
    EXPECT_FALSE(secondRanInsideFirst);
    EXPECT_TRUE(otherEventsRanInsideFirst);
}

TEST(QtMainQueue, AProducerThatKeepsPostingDoesNotStarveTheEventLoop)
{
    QtMainQueue queue;
    constexpr int streamLength = 200000;
    int tasksRun = 0;
    int tasksRunWhenTimerFired = -1;

    // Each task posts the next one, as a steady stream of output lines would.
    std::function<void()> keepPosting = [&] {
        ++tasksRun;
        // The limit ends the stream even if the queue drains everything in one go; the timer then
        // sees 200000 and the check below fails instead of hanging.
        if (tasksRunWhenTimerFired < 0 && tasksRun < streamLength) queue.post(keepPosting);
    };
    queue.post(keepPosting);
    QTimer::singleShot(0, [&] { tasksRunWhenTimerFired = tasksRun; });

    ASSERT_TRUE(waitUntil([&] { return tasksRunWhenTimerFired >= 0; }));
    EXPECT_LT(tasksRunWhenTimerFired, streamLength) << "the timer had to wait for the whole stream";
}

TEST(QtMainQueue, TasksStillPendingAtDestructionAreDroppedUnrun)
{
    bool ran = false;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    {
        QtMainQueue queue;
        // The moved pointer leaves the task as sole owner, so watch expires only when the task
        // itself is destroyed.
        queue.post([&ran, captured = std::move(captured)] { ran = true; });
    }
    EXPECT_TRUE(watch.expired());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kestrune
