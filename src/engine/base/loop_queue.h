// A main queue for programs without a GUI loop (the build monitor, tests, benchmarks): any thread
// posts; the thread that owns the loop runs the tasks, one at a time in posting order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/base/main_queue.h"

namespace kestrune {

class LoopQueue final : public MainQueue {
public:
    using Clock = std::chrono::steady_clock;

    void post(Task task) override
    {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_one();
    }

    // Runs the next task, waiting for one until `until` (forever when none is given).
    // False when none came in time.
    bool runOne(std::optional<Clock::time_point> until = std::nullopt)
    {
        Task task;
        {
            std::unique_lock lock(mutex_);
            const auto ready = [&] { return !tasks_.empty(); };
            if (until) {
                if (!posted_.wait_until(lock, *until, ready)) return false;
            } else {
                posted_.wait(lock, ready);
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        return true;
    }

    // Runs tasks until `done` holds (checked before each task and after it) or the time is up.
    // Returns whether `done` holds.
    bool runUntil(
        const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (!runOne(deadline)) return done();
        }
        return true;
    }

    // Runs whatever arrives during `duration`.
    void runFor(std::chrono::milliseconds duration)
    {
        runUntil([] { return false; }, duration);
    }

    // Runs the tasks already waiting, and those they post, until none is left.
    void drain()
    {
        while (runOne(Clock::now())) { }
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
};

}  // namespace kestrune
