// Follows one launched script from a background thread: reads its output, cuts it into lines,
// notices its end through a pidfd, and hands lines and then the end to the main thread.
//
// Ordering: when the script has ended, the bytes it wrote are all in the pipe already; the
// reader takes exactly those that are there at that moment (never waiting for the pipe's end,
// which a grandchild may hold open), posts their lines (an unfinished last line too), and only
// then posts the end.
// Hand-over is bounded: when the main thread falls behind, the reader waits for it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/child_process.h"
#include "engine/main_queue.h"

namespace kestrune {

class BuildWatch {
public:
    // Both run on the main thread, never after detach().
    struct Events {
        // A line that goes on is a run of a line longer than the cutter's unit; the next continues it.
        std::function<void(std::string_view line, bool goesOn)> line;
        std::function<void(int status)> ended;  // exit code, or the signal that ended the script
    };

    BuildWatch(MainQueue& mainQueue, LaunchedChild child, Events events);
    // Detaches; never waits for the reader or the script.
    ~BuildWatch();
    BuildWatch(const BuildWatch&) = delete;
    BuildWatch& operator=(const BuildWatch&) = delete;

    pid_t pid() const;
    // True once the script has ended, even before its end has been reported.
    bool hasEnded() const;
    // Signals the script itself (safe against a reused process id).
    void signal(int signalNumber) const;

    struct Shared;  // what the reader thread and the main thread share

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace kestrune
