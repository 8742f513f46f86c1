// The runner's main-thread side: start, the line handler, the outcome, cancel and the log.
#include "engine/build_runner.h"

#include <signal.h>

#include <algorithm>

#include "engine/child_process.h"
#include "engine/joined_lines.h"
#include "engine/locations.h"
#include "engine/process_tree.h"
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

}  // namespace

BuildRunner::BuildRunner(MainQueue& mainQueue, SystemServices services, RunnerPrograms programs)
    : mainQueue_(mainQueue),
      keepAwake_(services.keepAwake ? *services.keepAwake : noKeepAwake),
      workspace_(services.workspace ? *services.workspace : noWorkspace),
      pasteboard_(services.pasteboard ? *services.pasteboard : noPasteboard),
      programs_(std::move(programs))
{
}

BuildRunner::~BuildRunner()
{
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
    setPhase(Phase::running());
    lastStatus_.reset();
    handledLines_ = 0;

    activity_ = keepAwake_.begin(reason);

    auto child = launchChild(programs_.shell, builder, env);
    if (!child) {
        finished(127);
        return;
    }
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

void BuildRunner::cancel()
{
    if (!process_ || process_->hasEnded()) return;
    cancelled_ = true;
    // The whole tree is collected before any signal, so nobody is reparented away mid-walk.
    const std::vector<pid_t> below = descendants(process_->pid(), programs_.pgrep);
    process_->signal(SIGTERM);
    for (pid_t pid : below) kill(pid, SIGTERM);
}

void BuildRunner::showLog()
{
    workspace_.reveal(logFile());
}

void BuildRunner::copyLog()
{
    // A folder, a FIFO or a failing disk at the log's path gives the tail, never a hang or a throw.
    const auto log = readRegularFile(logFile());
    pasteboard_.setText(log && isValidUtf8(*log) ? *log : joinedLines(tail_));
}

}  // namespace kestrune
