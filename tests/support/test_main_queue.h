// A main queue for tests: any thread may post; the test's own thread runs the tasks,
// one at a time in posting order, while it waits for something with runUntil.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/main_queue.h"

namespace kestrune::test {

class TestMainQueue final : public MainQueue {
public:
    using Clock = std::chrono::steady_clock;

    void post(Task task) override {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_one();
    }

    // Runs tasks until `done` holds (checked before each task and after it) or the time is up.
    // Returns whether `done` holds.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                if (!posted_.wait_until(lock, deadline, [&] { return !tasks_.empty(); })) return done();
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
        return true;
    }

    // Runs whatever arrives during `duration`.
    void runFor(std::chrono::milliseconds duration) {
        runUntil([] { return false; }, duration);
    }

    // Runs the tasks already waiting, and those they post, until none is left.
    void drain() {
        for (;;) {
            Task task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::size_t pending() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
};

}  // namespace kestrune::test
