// Follows one launched script from a background thread: reads its output, cuts it into lines,
// hears of its end from its keeper, and hands lines and then the end to the main thread.
//
// Ordering: when the keeper reports the script's end, the bytes it wrote are all in the pipe; the
// reader takes exactly those that are there at that moment (never waiting for the pipe's end,
// which a grandchild may hold open), posts their lines (an unfinished last line too), and only
// then posts the end.
// A line still being written (a download's "\r" progress) is posted as it stands at most
// unfinishedEvery, only when it changed, always after the lines before it and before its end.
// Hand-over is bounded: when the main thread falls behind, the reader waits for it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/main_queue.h"

namespace kestrune {

// How often, at most, the latest state of a line still being written reaches the main thread.
inline constexpr std::chrono::milliseconds unfinishedEvery {250};

// The descriptors the watch reads and closes.
struct WatchedBuild {
    int statusChannel = -1;  // the keeper's word of the script's end
    int outputFd = -1;       // the read end of the script's stdout/stderr pipe
};

class BuildWatch {
public:
    // All run on the main thread, never after detach().
    struct Events {
        // A line that goes on is a run of a line longer than the cutter's unit; the next continues it.
        // `inputBytes` is the size of the output it was decoded from.
        std::function<void(std::string_view line, std::size_t inputBytes, bool goesOn)> line;
        std::function<void(int status)> ended;  // exit code, or the signal that ended the script
        // The latest state of the line still being written (see latestState); optional. The
        // line itself, or the next state, follows.
        std::function<void(std::string_view latest)> unfinished;
    };

    BuildWatch(MainQueue& mainQueue, WatchedBuild build, Events events);
    // Detaches; never waits for the reader or the script.
    ~BuildWatch();
    BuildWatch(const BuildWatch&) = delete;
    BuildWatch& operator=(const BuildWatch&) = delete;

    // True once the keeper has told of the script's end, even before it has been reported.
    bool hasEnded() const;
    // True when the keeper said, with the script's end, that nothing of the build was left.
    bool leftNothing() const;
    // An errno when the keeper said the script could not be started at all; 0 otherwise.
    int startError() const;

    struct Shared;  // what the reader thread and the main thread share

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace kestrune
