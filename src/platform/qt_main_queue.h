// The engine's main-thread queue, run by Qt's event loop.
// Posting is cheap (a lock and a push); the queue wakes the loop once per batch, not per task.
#pragma once

#include "engine/base/main_queue.h"

#include <deque>
#include <memory>
#include <mutex>

namespace kestrune {

class QtMainQueue final : public MainQueue {
public:
    // Create on the thread whose event loop is to run the tasks (the GUI thread).
    // The queue must outlive every thread that posts to it; tasks still pending when
    // it is destroyed are dropped without running.
    QtMainQueue();
    ~QtMainQueue() override;

    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void post(Task task) override;

private:
    class Waker;

    void runPending();

    std::unique_ptr<Waker> waker_;

    std::mutex mutex_;
    std::deque<Task> pending_;    // guarded by mutex_
    bool wakeScheduled_ = false;  // guarded by mutex_; a run is due or under way
};

}  // namespace kestrune
