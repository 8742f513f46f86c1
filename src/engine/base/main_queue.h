// The one way the engine reaches the main thread: post a task, and it runs there later.
// The app implements it on Qt's event loop; engine tests implement it with a plain loop.
#pragma once

#include <functional>

namespace kestrune {

using Task = std::function<void()>;

class MainQueue {
public:
    virtual ~MainQueue() = default;

    // Callable from any thread. Tasks run on the main thread one at a time,
    // in the order in which they were posted.
    virtual void post(Task task) = 0;
};

}  // namespace kestrune
