// The runner's main-thread side: start, the line handler, the outcome, cancel and the log.
#include "engine/build_runner.h"

#include <signal.h>
#include <unistd.h>

#include <thread>

#include <algorithm>

#include "engine/joined_lines.h"
#include "engine/locations.h"
#include "engine/progress_line.h"
#include "engine/regular_file.h"
#include "engine/trim.h"
#include "engine/utf8.h"

namespace kestrune {

namespace {

NoKeepAwake noKeepAwake;
NoWorkspace noWorkspace;
NoPasteboard noPasteboard;

constexpr const char* unexpectedStop = "The build stopped unexpectedly.";

// How long a start waits for the last build's processes, should they be ending.
constexpr auto stopMoment = std::chrono::milliseconds(100);
// How long SIGKILL may take to empty the tree before we stop waiting for it.
constexpr auto longestKill = std::chrono::seconds(2);

}  // namespace

BuildRunner::BuildRunner(MainQueue& mainQueue, SystemServices services, RunnerPrograms programs)
    : mainQueue_(mainQueue),
      keepAwake_(services.keepAwake ? *services.keepAwake : noKeepAwake),
      workspace_(services.workspace ? *services.workspace : noWorkspace),
      pasteboard_(services.pasteboard ? *services.pasteboard : noPasteboard),
      programs_(std::move(programs)),
      stopsLink_(std::make_shared<MainQueueLink>(mainQueue)),
      self_(std::make_shared<BuildRunner*>(this))
{
}

BuildRunner::~BuildRunner()
{
    // A cancel's round and a stop for exit that run go on: they need nothing of ours, and the
    // queue they would report to may go with us.
    stopsLink_->cut();
    *self_ = nullptr;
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

void BuildRunner::setStopping(bool stopping)
{
    aboutToChange();
    stopping_ = stopping;
    if (!stopping) setStopIsSlow(false);
}

void BuildRunner::setStopIsSlow(bool slow)
{
    aboutToChange();
    stopIsSlow_ = slow;
}

void BuildRunner::setOnFinish(std::function<void()> onFinish)
{
    onFinish_ = std::move(onFinish);
}

void BuildRunner::start(const std::string& builder, const std::map<std::string, std::string>& env,
    std::vector<std::string> preface, const std::string& reason)
{
    if (phase_.isRunning() && process_) return;
    // Never two builds' processes at once. The last one's are mostly gone within moments.
    if (keeper_ && keeper_->waitForExit(stopMoment)) keeperGone(keeper_.get());
    if (keeper_) return;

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

    keeper_ = BuildKeeper::start({programs_.keeper, programs_.shell, builder, &env});
    if (!keeper_) {
        finished(127);
        return;
    }
    keeper_->whenGone([link = stopsLink_, self = self_, keeper = keeper_.get()] {
        link->post([self, keeper] {
            if (*self) (*self)->keeperGone(keeper);
        });
    });
    BuildWatch::Events events;
    events.line = [this](std::string_view line) { handle(line); };
    events.ended = [this](int status) {
        lastStatus_ = status;
        finished(status);
    };
    process_ = std::make_unique<BuildWatch>(
        mainQueue_, WatchedBuild {keeper_->takeStatusChannel(), keeper_->takeOutput()}, std::move(events));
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
    const bool leftNothing = process_ && process_->leftNothing();
    process_.reset();
    // What the script left running is being stopped until the keeper is gone.
    if (keeper_ && (leftNothing || keeper_->hasExited()))
        keeperGone(keeper_.get());
    else if (keeper_)
        beginStopping();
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

void BuildRunner::beginStopping()
{
    if (stopping_) return;
    setStopping(true);
    // The offer to stop at once comes after a while; a newer stop (or none) makes it moot.
    std::thread([link = stopsLink_, self = self_, keeper = std::weak_ptr<BuildKeeper>(keeper_)] {
        std::this_thread::sleep_for(slowStop);
        link->post([self, keeper] {
            BuildRunner* runner = *self;
            if (runner && runner->stopping_ && runner->keeper_ && runner->keeper_ == keeper.lock())
                runner->setStopIsSlow(true);
        });
    }).detach();
}

void BuildRunner::keeperGone(const BuildKeeper* keeper)
{
    if (keeper_.get() != keeper) return;
    keeper_.reset();
    setStopping(false);
}

void BuildRunner::cancel()
{
    if (!process_ || process_->hasEnded() || cancelled_) return;
    cancelled_ = true;
    beginStopping();
    keeper_->stop();
}

void BuildRunner::killNow()
{
    if (keeper_) keeper_->kill();
}

void BuildRunner::stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped)
{
    if (!keeper_) {
        mainQueue_.post(std::move(whenStopped));
        return;
    }
    if (process_ && !process_->hasEnded()) cancelled_ = true;
    beginStopping();
    // The keeper sends SIGTERM unless a cancel did already, and SIGKILL once the grace is over.
    keeper_->end(grace);
    std::thread([keeper = keeper_, grace, link = stopsLink_, whenStopped = std::move(whenStopped)] {
        keeper->waitForExit(grace + longestKill);
        link->post(whenStopped);
    }).detach();
}

void BuildRunner::stopBeforeExitNow(std::chrono::milliseconds grace)
{
    if (!keeper_) return;
    keeper_->end(grace);
    keeper_->waitForExit(grace + longestKill);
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
