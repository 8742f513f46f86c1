// A way to the main queue for a detached thread that may outlive whoever started it: the owner
// cuts the link when it goes, and what is posted after that is dropped, never pushed into a
// queue that may be gone by then. Cutting waits for a post under way.
#pragma once

#include <mutex>

#include "engine/base/main_queue.h"

namespace kestrune {

class MainQueueLink {
public:
    explicit MainQueueLink(MainQueue& queue)
        : queue_(&queue)
    {
    }

    // False once cut: the task was dropped.
    bool post(Task task)
    {
        std::lock_guard lock(mutex_);
        if (queue_ == nullptr) return false;
        queue_->post(std::move(task));
        return true;
    }

    void cut()
    {
        std::lock_guard lock(mutex_);
        queue_ = nullptr;
    }

private:
    std::mutex mutex_;
    MainQueue* queue_;
};

}  // namespace kestrune
