// The runner's main-thread side: start, the line handler, the outcome, cancel and the log.
#include "engine/build_runner.h"

#include <signal.h>
#include <unistd.h>

#include <thread>

#include <algorithm>

#include "engine/child_process.h"
#include "engine/joined_lines.h"
#include "engine/locations.h"
#include "engine/progress_line.h"
#include "engine/regular_file.h"
#include "engine/tree_stop.h"
#include "engine/trim.h"
#include "engine/utf8.h"

namespace kestrune {

namespace {

NoKeepAwake noKeepAwake;
NoWorkspace noWorkspace;
NoPasteboard noPasteboard;

constexpr const char* unexpectedStop = "The build stopped unexpectedly.";

// However long a clean-up takes, a cancel stops scanning for newcomers after this.
constexpr auto longestCancelRound = std::chrono::seconds(10);
// How long SIGKILL may take to empty the tree before we stop waiting for it.
constexpr auto longestKill = std::chrono::seconds(2);

// What remains after SIGTERM, once the grace has passed, gets SIGKILL. Blocks.
void stopForGood(TreeStopOptions options, StopClock::time_point graceEnd, bool signalFirst)
{
    using namespace std::chrono_literals;
    options.giveUpAt = graceEnd;
    if (signalFirst && terminateTree(options)) return;
    // Handlers at work: their clean-up has until the grace ends.
    while (StopClock::now() < graceEnd && treeRemains(options.roots)) std::this_thread::sleep_for(10ms);
    options.giveUpAt = StopClock::now() + longestKill;
    options.abandoned = nullptr;
    killTree(options);
}

}  // namespace

BuildRunner::BuildRunner(MainQueue& mainQueue, SystemServices services, RunnerPrograms programs)
    : mainQueue_(mainQueue),
      keepAwake_(services.keepAwake ? *services.keepAwake : noKeepAwake),
      workspace_(services.workspace ? *services.workspace : noWorkspace),
      pasteboard_(services.pasteboard ? *services.pasteboard : noPasteboard),
      programs_(std::move(programs)),
      stopsLink_(std::make_shared<MainQueueLink>(mainQueue))
{
}

BuildRunner::~BuildRunner()
{
    // A cancel's round and a stop for exit that run go on: they need nothing of ours, and the
    // queue they would report to may go with us.
    stopsLink_->cut();
    process_.reset();  // detaches the reader: no more calls back, no waiting
    activity_.reset();
}

void BuildRunner::setPhase(Phase phase)
{
    aboutToChange();
    phase_ = std::move(phase);
}

void BuildRunner::setStep(std::int64_t step)
{
    aboutToChange();
    step_ = step;
}

void BuildRunner::setSteps(std::int64_t steps)
{
    aboutToChange();
    steps_ = steps;
}

void BuildRunner::setStepTitle(std::string title)
{
    aboutToChange();
    stepTitle_ = std::move(title);
}

void BuildRunner::setTail(std::vector<std::string> tail)
{
    aboutToChange();
    tail_ = std::move(tail);
}

void BuildRunner::setStarted(Clock::time_point started)
{
    aboutToChange();
    started_ = started;
}

void BuildRunner::setLogNotice(std::string notice)
{
    aboutToChange();
    logNotice_ = std::move(notice);
}

void BuildRunner::setOnFinish(std::function<void()> onFinish)
{
    onFinish_ = std::move(onFinish);
}

void BuildRunner::start(const std::string& builder, const std::map<std::string, std::string>& env,
    std::vector<std::string> preface, const std::string& reason)
{
    if (phase_.isRunning() && process_) return;

    setStep(0);
    setStepTitle(std::string(contract::firstStepTitle));
    setTail(std::move(preface));
    errorLines_.clear();
    capturing_ = false;
    setStarted(Clock::now());
    setLogNotice({});
    setPhase(Phase::running());
    lastStatus_.reset();
    handledLines_ = 0;

    activity_ = keepAwake_.begin(reason);

    // Orphans of the build then come to us instead of leaving the tree.
    adoptOrphans();
    auto child = launchChild(programs_.shell, builder, env);
    if (!child) {
        finished(127);
        return;
    }
    group_ = child->pid;
    BuildWatch::Events events;
    events.line = [this](std::string_view line) { handle(line); };
    events.ended = [this](int status) {
        lastStatus_ = status;
        finished(status);
    };
    process_ = std::make_unique<BuildWatch>(mainQueue_, *child, std::move(events));
}

void BuildRunner::handle(std::string_view line)
{
    ++handledLines_;

    if (const auto progress = readProgressLine(line)) {
        setStep(progress->step.value_or(step_));
        setSteps(progress->steps.value_or(steps_));
        setStepTitle(progress->title ? *progress->title : stepTitle_);
    }

    if (line.starts_with(contract::reportStart)) {
        capturing_ = true;
        errorLines_.clear();
    }

    const std::string_view trimmedLine = trimmed(line);
    const bool dropped = std::ranges::any_of(
        contract::droppedReportLines, [line](std::string_view start) { return line.starts_with(start); });
    if (capturing_ && !dropped && !trimmedLine.empty()) errorLines_.emplace_back(trimmedLine);

    if (!trimmedLine.empty()) {
        aboutToChange();
        tail_.emplace_back(trimmedLine);
        // Shortened 100 lines at a time, not one line per new line.
        if (tail_.size() > tailLimit) tail_.erase(tail_.begin(), tail_.begin() + 100);
    }
}

void BuildRunner::finished(int status)
{
    activity_.reset();
    process_.reset();
    if (onFinish_) {
        const auto onFinish = onFinish_;  // it may replace itself
        onFinish();
    }
    const bool wasCancelled = cancelled_;
    cancelled_ = false;

    if (wasCancelled)
        setPhase(Phase::idle());
    else if (status == contract::successStatus)
        setPhase(Phase::done());
    else if (std::ranges::find(contract::stoppedStatuses, status) != contract::stoppedStatuses.end())
        setPhase(Phase::idle());
    else
        setPhase(Phase::failed(errorLines_.empty() ? std::string(unexpectedStop) : joinedLines(errorLines_)));
}

TreeStopOptions BuildRunner::treeOptions() const
{
    TreeStopOptions options;
    options.roots = BuildRoots {getpid(), group_};
    options.pgrep = programs_.pgrep;
    return options;
}

std::shared_ptr<std::atomic<bool>> BuildRunner::newCancelRound()
{
    if (cancelRound_) *cancelRound_ = true;
    cancelRound_ = std::make_shared<std::atomic<bool>>(false);
    return cancelRound_;
}

void BuildRunner::cancel()
{
    if (!process_ || process_->hasEnded()) return;
    cancelled_ = true;
    // The round scans and signals off this thread, whatever the size of the tree; a later
    // cancel replaces it with a fresh one that signals everything again.
    TreeStopOptions options = treeOptions();
    options.giveUpAt = StopClock::now() + longestCancelRound;
    auto round = newCancelRound();
    std::thread([options, round]() mutable {
        options.abandoned = round.get();
        terminateTree(options);
    }).detach();
}

bool BuildRunner::cancelRoundRuns() const
{
    return process_ && !process_->hasEnded() && cancelled_ && cancelRound_ && !*cancelRound_;
}

void BuildRunner::stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped)
{
    if (group_ <= 0) {
        mainQueue_.post(std::move(whenStopped));
        return;
    }
    // A cancel's round that runs already signalled everything once: a second SIGTERM would
    // run a clean-up handler twice.
    const bool signalFirst = !cancelRoundRuns();
    if (process_ && !process_->hasEnded()) cancelled_ = true;
    TreeStopOptions options = treeOptions();
    const auto graceEnd = StopClock::now() + grace;
    std::thread([options, signalFirst, graceEnd, link = stopsLink_, whenStopped = std::move(whenStopped)] {
        stopForGood(options, graceEnd, signalFirst);
        link->post(whenStopped);
    }).detach();
}

void BuildRunner::stopBeforeExitNow(std::chrono::milliseconds grace)
{
    if (group_ <= 0) return;
    stopForGood(treeOptions(), StopClock::now() + grace, !cancelRoundRuns());
}

void BuildRunner::showLog()
{
    workspace_.reveal(logFile());
    setLogNotice("Showed the log in a file manager");
}

void BuildRunner::copyLog()
{
    // A folder, a FIFO or a failing disk at the log's path gives the tail, never a hang or a throw.
    const auto log = readRegularFile(logFile());
    const bool fromLog = log && isValidUtf8(*log);
    pasteboard_.setText(fromLog ? *log : joinedLines(tail_));
    setLogNotice(fromLog ? "Log copied" : "The log could not be read: copied the latest output instead");
}

}  // namespace kestrune
