// The monitor's main queue: a plain loop on the program's main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/main_queue.h"

namespace kestrune {

class MonitorQueue final : public MainQueue {
public:
    using Clock = std::chrono::steady_clock;

    void post(Task task) override {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_one();
    }

    // Runs the next task, waiting for one until `until` at the latest. False when none came.
    bool runOne(std::optional<Clock::time_point> until) {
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

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
};

}  // namespace kestrune
