#include "platform/qt_main_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace kestrune {

namespace {

const QEvent::Type runTasksEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

// The object the loop delivers our wake-up events to; it lives on the queue's thread.
class QtMainQueue::Waker final : public QObject {
public:
    explicit Waker(QtMainQueue& queue)
        : queue_(queue)
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() != runTasksEvent) return QObject::event(event);
        queue_.runPending();
        return true;
    }

private:
    QtMainQueue& queue_;
};

QtMainQueue::QtMainQueue()
    : waker_(std::make_unique<Waker>(*this))
{
}

// Destroying the waker also drops its undelivered wake-up events.
QtMainQueue::~QtMainQueue() = default;

void QtMainQueue::post(Task task)
{
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
        wake = !wakeScheduled_;
        wakeScheduled_ = true;
    }
    if (wake) QCoreApplication::postEvent(waker_.get(), new QEvent(runTasksEvent));
}

void QtMainQueue::runPending()
{
    // No wake-up is posted while a batch runs, so a task that spins a nested event loop
    // never has later tasks run under it: they wait until it returns, as on a serial queue.
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }

    while (!batch.empty()) {
        Task task = std::move(batch.front());
        batch.pop_front();
        task();
    }

    // Tasks posted meanwhile go in the next batch, after the loop has had a turn for
    // painting and input, so a busy producer cannot starve the window.
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        wake = !pending_.empty();
        wakeScheduled_ = wake;
    }
    if (wake) QCoreApplication::postEvent(waker_.get(), new QEvent(runTasksEvent));
}

}  // namespace kestrune
