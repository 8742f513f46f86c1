// The reader thread is detached: it owns its share of the state, so the watch (and the runner
// above it) can go at any time without waiting for a script or a grandchild to let go.
#include "engine/build/build_watch.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/unique_fd.h"
#include "engine/build/build_keeper_link.h"
#include "engine/build/kept_output.h"
#include "engine/build/line_cutter.h"

namespace kestrune {

namespace {

// Batches posted but not yet run on the main thread. Each holds at most one read's lines.
constexpr int maxBatchesInFlight = 4;
constexpr std::size_t readSize = 256 * 1024;

}  // namespace

struct BuildWatch::Shared {
    // Fixed at construction.
    UniqueFd output;                        // the read end of the script's output pipe
    UniqueFd statusChannel;                 // the keeper's word of the script's end
    UniqueFd stopFd;                        // written once on detach, to wake the reader
    std::atomic<bool> ended = false;        // the keeper told of the script's end
    std::atomic<bool> leftNothing = false;  // and that nothing of the build was left
    std::atomic<int> startError = 0;        // or that the script could not be started
    Events events;                          // main thread only

    // Main thread only.
    bool detachedOnMain = false;

    // The hand-over, between the reader and the main thread.
    std::mutex mutex;
    std::condition_variable roomOrDetach;
    MainQueue* queue = nullptr;  // null once detached
    int batchesInFlight = 0;

    // Waits for room, then posts. False once detached: the reader should stop.
    bool post(Task task)
    {
        std::unique_lock lock(mutex);
        roomOrDetach.wait(lock, [&] { return queue == nullptr || batchesInFlight < maxBatchesInFlight; });
        if (queue == nullptr) return false;
        ++batchesInFlight;
        queue->post(std::move(task));
        return true;
    }

    void batchTaken()
    {
        {
            std::lock_guard lock(mutex);
            --batchesInFlight;
        }
        roomOrDetach.notify_one();
    }
};

namespace {

using SharedPtr = std::shared_ptr<BuildWatch::Shared>;

bool postLines(const SharedPtr& shared, LineBatch& lines)
{
    if (lines.empty()) return true;
    auto task = [shared, batch = std::move(lines)] {
        shared->batchTaken();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (shared->detachedOnMain) return;  // a line's handler may end this build
            shared->events.line(batch[i], batch.inputBytes(i), batch.goesOn(i));
        }
    };
    lines = LineBatch();
    lines.reserve(readSize, readSize / 32);
    return shared->post(std::move(task));
}

bool postEnd(const SharedPtr& shared, int status)
{
    return shared->post([shared, status] {
        shared->batchTaken();
        if (!shared->detachedOnMain) shared->events.ended(status);
    });
}

// Posts the line still being written, when it changed, at most once every unfinishedEvery.
class UnfinishedLine {
public:
    using Clock = std::chrono::steady_clock;

    // After each read: the cutter's pending bytes changed, or went with a complete line.
    void fed(const LineCutter& cutter) { changed_ = cutter.pendingSize() > 0; }

    // How long poll may wait before the next post is due: -1 (for ever) when none is.
    int pollTimeout() const
    {
        if (!changed_) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextPost_ - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    // False once detached.
    bool postIfDue(const SharedPtr& shared, const LineCutter& cutter)
    {
        if (!changed_ || !shared->events.unfinished) return true;
        const auto now = Clock::now();
        if (now < nextPost_) return true;
        nextPost_ = now + unfinishedEvery;
        changed_ = false;
        return shared->post([shared, latest = latestState(cutter.pending())] {
            shared->batchTaken();
            if (!shared->detachedOnMain) shared->events.unfinished(latest);
        });
    }

private:
    bool changed_ = false;
    Clock::time_point nextPost_;
};

// The script's status: the exit code, or the signal number that ended it. -1 when the keeper
// went without a word.
int scriptEnd(const SharedPtr& shared)
{
    const auto end = BuildKeeper::readScriptEnd(shared->statusChannel.get());
    shared->leftNothing = end && end->leftNothing;
    shared->startError = end ? end->startError : 0;
    shared->ended = true;
    return end ? end->terminationStatus : -1;
}

void stopReading(const SharedPtr& shared)
{
    // A script that writes on finds no reader (EPIPE) instead of blocking on a full pipe.
    shared->output.reset();
}

// Reads at most `count` bytes, those already in the pipe. False once detached.
bool drain(const SharedPtr& shared, LineCutter& cutter, std::size_t count)
{
    std::vector<char> buffer(readSize);
    LineBatch lines;
    while (count > 0) {
        const ssize_t n = read(shared->output.get(), buffer.data(), std::min(count, readSize));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        count -= static_cast<std::size_t>(n);
        cutter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), lines);
        if (!postLines(shared, lines)) return false;
    }
    return true;
}

void readUntilEnd(SharedPtr shared)
{
    LineCutter cutter;  // the pending output belongs to this thread alone
    UnfinishedLine unfinished;
    std::vector<char> buffer(readSize);
    LineBatch lines;
    pollfd watched[3] = {
        {shared->output.get(), POLLIN, 0},
        {shared->statusChannel.get(), POLLIN, 0},
        {shared->stopFd.get(), POLLIN, 0},
    };

    for (;;) {
        if (poll(watched, 3, unfinished.pollTimeout()) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (watched[2].revents != 0) break;  // detached

        if (watched[0].revents != 0) {
            const ssize_t n = read(shared->output.get(), buffer.data(), buffer.size());
            if (n > 0) {
                cutter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), lines);
                if (!postLines(shared, lines)) break;
                unfinished.fed(cutter);
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                watched[0].fd = -1;  // the pipe's end: only the exit is left to wait for
            }
        }

        if (watched[1].revents != 0) {
            const int status = scriptEnd(shared);
            int available = 0;
            if (watched[0].fd >= 0 && ioctl(shared->output.get(), FIONREAD, &available) == 0 &&
                available > 0) {
                if (!drain(shared, cutter, static_cast<std::size_t>(available))) break;
            }
            // Output that ends without a newline still ends its last line.
            cutter.finish(lines);
            if (!postLines(shared, lines)) break;
            stopReading(shared);
            postEnd(shared, status);
            return;
        }

        if (!unfinished.postIfDue(shared, cutter)) break;
    }

    // Detached while the script may still run: the keeper goes on with it.
    stopReading(shared);
}

}  // namespace

BuildWatch::BuildWatch(MainQueue& mainQueue, WatchedBuild child, Events events)
    : shared_(std::make_shared<Shared>())
{
    shared_->output.reset(child.outputFd);
    shared_->statusChannel.reset(child.statusChannel);
    shared_->events = std::move(events);
    shared_->queue = &mainQueue;
    // Without it the reader could not be told to let go: no watch at all.
    shared_->stopFd.reset(eventfd(0, EFD_CLOEXEC));
    if (!shared_->stopFd) throw std::system_error(errno, std::generic_category(), "eventfd");
    std::thread(readUntilEnd, shared_).detach();
}

BuildWatch::~BuildWatch()
{
    shared_->detachedOnMain = true;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue = nullptr;
    }
    shared_->roomOrDetach.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(shared_->stopFd.get(), &one, sizeof one);
}

bool BuildWatch::hasEnded() const
{
    return shared_->ended;
}

int BuildWatch::startError() const
{
    return shared_->startError;
}

bool BuildWatch::leftNothing() const
{
    return shared_->leftNothing;
}

}  // namespace kestrune
