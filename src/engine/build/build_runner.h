// BuildRunner runs the build script under /bin/bash below its keeper, follows its output lines on
// the main thread (step, step count, title, a tail of recent lines, the failure report), decides
// how the build ended, has the keeper stop the whole tree on cancel or exit, and reveals or copies
// the log.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/main_queue.h"
#include "engine/base/main_queue_link.h"
#include "engine/base/observable.h"
#include "engine/base/regular_file.h"
#include "engine/base/system_services.h"
#include "engine/build/build_keeper_link.h"
#include "engine/build/build_watch.h"
#include "engine/build/builder_contract.h"
#include "engine/build/kept_output.h"
#include "engine/build/phase.h"

namespace kestrune {

// The programs the runner starts; tests point them elsewhere to make a launch fail.
struct RunnerPrograms {
    std::string shell = std::string(contract::shell);
    std::string keeper = keeperBesideThisProgram();
    // Asks the user's service manager for a transient scope where no cgroup can be made directly.
    std::string scopeRunner = "/usr/bin/systemd-run";
};

inline constexpr std::size_t tailLimit = 400;
// The tail's bytes are bounded too: lines of up to a kept line each would otherwise make 400 KiB.
inline constexpr std::size_t tailByteLimit = 256 * 1024;
// Copy log copies at most this much of the log's end.
inline constexpr std::size_t copiedLogBytes = 4 * 1024 * 1024;
// How long a stop runs before stopIsSlow.
inline constexpr std::chrono::seconds slowStop {3};

// What the last Show log or Copy log did, as a kind and its figure: the page words it.
struct LogNotice {
    enum class Kind {
        none,
        shown,                   // the log shown in a file manager
        copied,                  // the whole log on the clipboard
        copiedEnd,               // bytes: how much of the log's end was copied
        emptyCopiedOutput,       // the log was empty: the latest output copied instead
        unreadableCopiedOutput,  // the log could not be read: the latest output copied instead
    };
    Kind kind = Kind::none;
    std::uint64_t bytes = 0;

    bool empty() const { return kind == Kind::none; }
    // In English, for the tools and logs of our own; empty for none.
    std::string english() const;
    friend bool operator==(const LogNotice&, const LogNotice&) = default;
};

// A build state to show without a build, for the previews and the tests of the pages only; the
// fields are the runner's published properties.
struct RunnerSample {
    Phase phase;
    std::int64_t step = 0;
    std::int64_t steps = contract::defaultSteps;
    std::string stepTitle = std::string(contract::firstStepTitle);
    std::vector<std::string> tail;
    std::chrono::system_clock::time_point started;
    LogNotice logNotice;
    bool stopping = false;
};

class BuildRunner : public Observable {
public:
    using Clock = std::chrono::system_clock;

    // The queue and the services must outlive the runner. `logFile` is the build's log, which
    // showLog reveals and copyLog reads; a tool that offers neither may leave it empty.
    explicit BuildRunner(MainQueue& mainQueue, SystemServices services = {}, RunnerPrograms programs = {},
        std::string logFile = {});
    // Safe while a build runs: it neither waits for the script nor calls anyone back; the
    // keeper then hears of our end and stops the build.
    ~BuildRunner() override;
    BuildRunner(const BuildRunner&) = delete;
    BuildRunner& operator=(const BuildRunner&) = delete;

    // Published properties, set by the runner alone; observers hear of each change, also of one
    // that leaves a value as it was.
    const Phase& phase() const { return phase_; }
    std::int64_t step() const { return step_; }
    std::int64_t steps() const { return steps_; }
    const std::string& stepTitle() const { return stepTitle_; }
    const std::vector<std::string>& tail() const { return tail_; }
    Clock::time_point started() const { return started_; }
    // What the last Show log or Copy log did, for the page to say; none before one.
    const LogNotice& logNotice() const { return logNotice_; }
    // True while a build's processes are still being stopped: from Cancel, or from the script's
    // end while leftovers remain, until nothing of the build is left. No build starts meanwhile.
    bool stopping() const { return stopping_; }
    // True once a stop has lasted longer than `slowStop`: killNow is then worth offering.
    bool stopIsSlow() const { return stopIsSlow_; }

    // The published properties as one value.
    RunnerSample sample() const;
    // For previews and the pages' tests only: shows `sample` as if a build were there, with one
    // notice to observers. Nothing runs and nothing is stopped.
    void showSample(RunnerSample sample);

    // A build refused before it could start (a builder that cannot be run, a lock held or
    // refused): the build ends as failed with this reason, at once. Ignored while one runs.
    void refuse(Failure reason);
    void refuse(std::string reason);
    // The user has read how the last build ended: back to no build. Ignored while one runs.
    void leaveOutcome();

    // Called on the main thread when a build ends, before the final phase is published.
    void setOnFinish(std::function<void()> onFinish);
    // Called on the main thread once nothing of the last build can run any more: at its end, or
    // once its leftovers (or what a keeper that died left) have been stopped.
    void setOnBuildGone(std::function<void()> onBuildGone);
    // What looks after the running build's processes ("a cgroup of its own" or "the keeper
    // alone"), for a log; empty when no build's processes are there.
    std::string treeGuard() const;

    // Starts `builder` under the shell with exactly `env` as its environment. Ignored while
    // a launched script is still running or the last build is being stopped. A launch that
    // fails ends at once as failed.
    void start(const std::string& builder, const std::map<std::string, std::string>& env);

    // Sends SIGTERM to the script and to every process of its build, those it forks meanwhile
    // and those that left by a double fork or setsid included; returns at once, the keeper sends
    // the signals. The build ends as idle when the script's end is reported. Once per build: a
    // clean-up handler never hears SIGTERM twice.
    void cancel();
    // SIGKILL to everything of the build now: for a stop that takes too long, a second quit signal.
    void killNow();

    // For the program's end: SIGTERM to everything the last build left running, SIGKILL to what
    // remains after `grace`, then `whenStopped` on the main thread (at once when nothing ran).
    // The script's output is read as usual meanwhile. Returns at once. The stop goes on when the
    // runner goes first; `whenStopped` is then dropped.
    void stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped);
    // The same, waiting on the calling thread: for an exit that no loop will follow.
    void stopBeforeExitNow(std::chrono::milliseconds grace);

    // Shows the build's log in a file manager.
    void showLog();
    // Puts the build log's end (at most copiedLogBytes) on the clipboard, or the tail when the log
    // is empty or cannot be read. The log is read on another thread; the clipboard and the
    // notice follow on the main thread.
    void copyLog();

    // For tools: the last script's termination status (exit code, or the signal number when a
    // signal ended it); none before the first build ended and after a launch that failed.
    std::optional<int> lastStatus() const { return lastStatus_; }
    // For tools: how many output lines reached the line handler since the last start.
    std::uint64_t handledLines() const { return handledLines_; }

private:
    void setPhase(Phase phase);
    void setStep(std::int64_t step);
    void setSteps(std::int64_t steps);
    void setStepTitle(std::string title);
    void setTail(std::vector<std::string> tail);
    void replaceTail(std::vector<std::string> tail);  // without a notice
    void setStarted(Clock::time_point started);
    void setLogNotice(LogNotice notice);
    void setStopping(bool stopping);

    void handle(std::string_view piece, std::size_t inputBytes, bool goesOn);
    void handleLine(OutputLine line);
    void addToTail(std::string line);
    // The newest line of the tail is the latest state of a line still being written, until the
    // next state or the line itself replaces it; it never counts as a handled line.
    void showUnfinished(std::string_view latest);
    void dropUnfinished();
    Phase failedPhase(int status) const;
    void copyLogRead(const std::string& path, const std::optional<FileEnd>& log);
    void finished(int status);
    void beginStopping();
    void keeperGone(const BuildKeeper* keeper);
    void setStopIsSlow(bool slow);

    MainQueue& mainQueue_;
    KeepAwake& keepAwake_;
    std::string keepAwakeReason_;
    DesktopOpener& desktopOpener_;
    Clipboard& clipboard_;
    RunnerPrograms programs_;
    std::string logFile_;

    Phase phase_;
    std::int64_t step_ = 0;
    std::int64_t steps_ = contract::defaultSteps;
    std::string stepTitle_ = std::string(contract::firstStepTitle);
    std::vector<std::string> tail_;
    Clock::time_point started_ = Clock::now();
    LogNotice logNotice_;
    std::size_t tailBytes_ = 0;
    bool unfinishedInTail_ = false;  // the tail's last line is a line still being written
    ReportLines report_;
    RunJoiner joiner_;
    std::function<void()> onFinish_;
    std::function<void()> onBuildGone_;
    std::unique_ptr<BuildWatch> watch_;  // the running script, from launch until its end is reported
    std::unique_ptr<KeepAwakeActivity> activity_;
    std::string builder_;        // the last script started
    std::string unstartable_;    // the program that could not be started, when the last launch failed
    int startError_ = 0;         // why a process could not be started (EAGAIN, say), when that ended it
    bool keeperSilent_ = false;  // the keeper went without a word of the script's end
    bool capturing_ = false;
    bool cancelled_ = false;
    bool stopping_ = false;
    bool stopIsSlow_ = false;
    std::shared_ptr<BuildKeeper> keeper_;       // from launch until the keeper's exit is reported
    std::shared_ptr<MainQueueLink> stopsLink_;  // how threads report back; cut when we go
    std::shared_ptr<BuildRunner*> self_;        // for tasks already queued: null once we are gone

    std::optional<int> lastStatus_;
    std::uint64_t handledLines_ = 0;
};

}  // namespace kestrune
