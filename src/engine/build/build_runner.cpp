// The runner's main-thread side: start, the line handler, the outcome, cancel and the log.
#include "engine/build/build_runner.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/base/file_checks.h"
#include "engine/base/joined_lines.h"
#include "engine/base/regular_file.h"
#include "engine/base/trim.h"
#include "engine/base/utf8.h"
#include "engine/build/progress_line.h"

namespace kestrune {

namespace {

NoKeepAwake noKeepAwake;
NoDesktopOpener noDesktopOpener;
NoClipboard noClipboard;

// The status the watch reports when the keeper went without a word.
constexpr int keeperWentSilently = -1;
// The shell's status for a script it found but could not run (a binary file, say).
constexpr int shellCannotRun = 126;

// How long a start waits for the last build's processes, should they be ending.
constexpr auto stopMoment = std::chrono::milliseconds(100);
// How long SIGKILL may take to empty the tree before we stop waiting for it.
constexpr auto longestKill = std::chrono::seconds(2);
// How long a keeper told to kill may take to answer before it is killed itself.
constexpr auto keeperAnswer = std::chrono::milliseconds(500);
// How long the stop of what a killed keeper left may take.
constexpr auto orphanStop = std::chrono::seconds(3);

bool isExhaustion(int error)
{
    return error == EAGAIN || error == ENOMEM;
}

// The keeper is told to finish, and when it does not within `limit` it is killed; either way the
// call returns once what the build may have left is stopped (or the time for that is up).
void endKeeper(const BuildKeeper& keeper, std::chrono::milliseconds limit)
{
    if (!keeper.waitForExit(limit)) keeper.killKeeper();
    keeper.waitUntilSettled(orphanStop + longestKill);
}

}  // namespace

BuildRunner::BuildRunner(
    MainQueue& mainQueue, SystemServices services, RunnerPrograms programs, std::string logFile)
    : mainQueue_(mainQueue),
      keepAwake_(services.keepAwake ? *services.keepAwake : noKeepAwake),
      keepAwakeReason_(std::move(services.keepAwakeReason)),
      desktopOpener_(services.desktopOpener ? *services.desktopOpener : noDesktopOpener),
      clipboard_(services.clipboard ? *services.clipboard : noClipboard),
      programs_(std::move(programs)),
      logFile_(std::move(logFile)),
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
    watch_.reset();  // detaches the reader: no more calls back, no waiting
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
    replaceTail(std::move(tail));
}

void BuildRunner::replaceTail(std::vector<std::string> tail)
{
    tail_ = std::move(tail);
    unfinishedInTail_ = false;
    tailBytes_ = 0;
    for (const std::string& line : tail_) tailBytes_ += line.size();
}

void BuildRunner::setStarted(Clock::time_point started)
{
    aboutToChange();
    started_ = started;
}

std::string LogNotice::english() const
{
    switch (kind) {
    case Kind::none:
        break;
    case Kind::shown:
        return "Showed the log in a file manager";
    case Kind::copied:
        return "Log copied";
    case Kind::copiedEnd:
        return "Copied the last " + sizeText(bytes) + " of the log";
    case Kind::emptyCopiedOutput:
        return "The log is empty: copied the latest output instead";
    case Kind::unreadableCopiedOutput:
        return "The log could not be read: copied the latest output instead";
    }
    return {};
}

void BuildRunner::setLogNotice(LogNotice notice)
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

RunnerSample BuildRunner::sample() const
{
    return {phase_, step_, steps_, stepTitle_, tail_, started_, logNotice_, stopping_};
}

void BuildRunner::showSample(RunnerSample sample)
{
    aboutToChange();
    phase_ = std::move(sample.phase);
    step_ = sample.step;
    steps_ = sample.steps;
    stepTitle_ = std::move(sample.stepTitle);
    replaceTail(std::move(sample.tail));
    started_ = sample.started;
    logNotice_ = std::move(sample.logNotice);
    stopping_ = sample.stopping;
    if (!stopping_) stopIsSlow_ = false;
}

void BuildRunner::refuse(Failure reason)
{
    if (phase_.isRunning()) return;
    setPhase(Phase::failed(std::move(reason)));
}

void BuildRunner::refuse(std::string reason)
{
    if (phase_.isRunning()) return;
    setPhase(Phase::failed(std::move(reason)));
}

void BuildRunner::leaveOutcome()
{
    if (phase_.isRunning()) return;
    setPhase(Phase::idle());
}

void BuildRunner::setOnFinish(std::function<void()> onFinish)
{
    onFinish_ = std::move(onFinish);
}

void BuildRunner::start(const std::string& builder, const std::map<std::string, std::string>& env)
{
    if (phase_.isRunning() && watch_) return;
    // Never two builds' processes at once. The last one's are mostly gone within moments.
    if (keeper_ && keeper_->waitUntilSettled(stopMoment)) keeperGone(keeper_.get());
    if (keeper_) return;

    setStep(0);
    setStepTitle(std::string(contract::firstStepTitle));
    setTail({});
    report_.clear();
    joiner_ = RunJoiner();
    capturing_ = false;
    setStarted(Clock::now());
    setLogNotice({});
    setPhase(Phase::running());
    lastStatus_.reset();
    handledLines_ = 0;

    activity_ = keepAwake_.begin(keepAwakeReason_);

    builder_ = builder;
    // A shell or keeper that is not there is named, rather than reported as a build that stopped.
    unstartable_.clear();
    startError_ = 0;
    if (!isExecutableFile(programs_.shell))
        unstartable_ = programs_.shell;
    else if (keeper_ = BuildKeeper::start(
                 {programs_.keeper, programs_.shell, builder, &env, programs_.scopeRunner});
             !keeper_) {
        unstartable_ = programs_.keeper;
        if (isExhaustion(errno)) startError_ = errno;
    }
    if (!keeper_) {
        finished(127);
        return;
    }
    // Told by the keeper object itself, never by its address: a word from an earlier keeper that
    // is read late must not end the tracking of a newer one allocated in the same place.
    const bool watched =
        keeper_->whenGone([link = stopsLink_, self = self_, keeper = std::weak_ptr<BuildKeeper>(keeper_)] {
            link->post([self, keeper] {
                const auto gone = keeper.lock();
                if (*self && gone) (*self)->keeperGone(gone.get());
            });
        });
    if (!watched) {
        // No thread to follow the build: it has been stopped already.
        startError_ = EAGAIN;
        keeper_.reset();
        finished(127);
        return;
    }
    BuildWatch::Events events;
    events.line = [this](std::string_view piece, std::size_t inputBytes, bool goesOn) {
        handle(piece, inputBytes, goesOn);
    };
    events.unfinished = [this](std::string_view latest) { showUnfinished(latest); };
    events.ended = [this](int status) {
        lastStatus_ = status;
        finished(status);
    };
    try {
        watch_ = std::make_unique<BuildWatch>(mainQueue_,
            WatchedBuild {keeper_->takeStatusChannel(), keeper_->takeOutput()}, std::move(events));
    } catch (const std::system_error& error) {
        // No thread, or no descriptor to wake it with: the build cannot be followed.
        startError_ = error.code().value() != 0 ? error.code().value() : EAGAIN;
        keeper_->end(std::chrono::milliseconds(0));
        beginStopping();
        finished(127);
    }
}

void BuildRunner::handle(std::string_view piece, std::size_t inputBytes, bool goesOn)
{
    if (const auto line = joiner_.add(piece, inputBytes, goesOn)) handleLine(*line);
}

void BuildRunner::handleLine(OutputLine output)
{
    dropUnfinished();
    ++handledLines_;
    const std::string_view line = output.text;

    if (const auto progress = readProgressLine(line)) {
        const std::int64_t step = progress->step.value_or(step_);
        const std::int64_t steps = progress->steps.value_or(steps_);
        if (isProgress(step, steps)) {
            setStep(step);
            setSteps(steps);
            setStepTitle(progress->title ? *progress->title : stepTitle_);
        }
    }

    if (line.starts_with(contract::reportStart)) {
        capturing_ = true;
        report_.clear();
    }

    const std::string_view trimmedLine = trimmed(line, TrimRule::spacesInLine);
    if (trimmedLine.empty()) return;
    // What is kept of a line is bounded however long it is; the note says its real size.
    const std::uint64_t trimmedBytes = output.bytes - (line.size() - trimmedLine.size());
    std::string kept = keptLine({trimmedLine, trimmedBytes, output.whole});
    const bool dropped = std::ranges::any_of(
        contract::droppedReportLines, [line](std::string_view start) { return line.starts_with(start); });
    if (capturing_ && !dropped) report_.add(kept);
    addToTail(std::move(kept));
}

void BuildRunner::addToTail(std::string line)
{
    aboutToChange();
    tailBytes_ += line.size();
    tail_.push_back(std::move(line));
    // Shortened 100 lines at a time, not one line per new line; by bytes, to three quarters.
    std::size_t drop = tail_.size() > tailLimit ? 100 : 0;
    if (tailBytes_ > tailByteLimit) {
        std::size_t left = tailBytes_;
        for (drop = 0; drop + 1 < tail_.size() && left > tailByteLimit / 4 * 3; ++drop)
            left -= tail_[drop].size();
    }
    for (std::size_t i = 0; i < drop; ++i) tailBytes_ -= tail_[i].size();
    tail_.erase(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void BuildRunner::showUnfinished(std::string_view latest)
{
    dropUnfinished();
    const std::string_view shown =
        trimmed(latest, TrimRule::spacesInLine);  // as the line itself will be kept
    if (shown.empty()) return;
    addToTail(std::string(shown));
    unfinishedInTail_ = true;
}

void BuildRunner::dropUnfinished()
{
    if (!unfinishedInTail_) return;
    aboutToChange();
    tailBytes_ -= tail_.back().size();
    tail_.pop_back();
    unfinishedInTail_ = false;
}

void BuildRunner::finished(int status)
{
    activity_.reset();
    const bool leftNothing = watch_ && watch_->leftNothing();
    if (watch_ && watch_->startError() != 0) startError_ = watch_->startError();
    watch_.reset();
    // Said whether or not the keeper's exit was handled first: its word of exit and the watch's
    // come from two threads, in either order.
    keeperSilent_ = status == keeperWentSilently;
    // What the script left running is being stopped until the keeper is gone and, should it
    // have gone without a word, what it left has been stopped too.
    if (keeper_ && (leftNothing || keeper_->waitUntilSettled(std::chrono::milliseconds(0))))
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
        setPhase(failedPhase(status));
    // Nothing of it runs any more, unless its leftovers are still being stopped.
    if (!keeper_ && onBuildGone_) onBuildGone_();
}

Phase BuildRunner::failedPhase(int status) const
{
    if (!report_.empty()) return Phase::failed(report_.message());
    if (startError_ != 0)
        return Phase::failed(Failure {Failure::Kind::cannotStartProcess, {}, {}, std::strerror(startError_)});
    if (keeperSilent_) return Phase::failed(Failure {Failure::Kind::supervisorEnded, {}, {}, {}});
    // Said only of a build that really started; otherwise the cause is named.
    if (!unstartable_.empty())
        return Phase::failed(Failure {Failure::Kind::unstartable, {}, unstartable_, {}});
    if (status == shellCannotRun)
        return Phase::failed(Failure {Failure::Kind::shellCannotRun, builder_, programs_.shell, {}});
    return Phase::failed(Failure {Failure::Kind::stoppedUnexpectedly, {}, {}, {}});
}

void BuildRunner::beginStopping()
{
    if (stopping_) return;
    setStopping(true);
    // The offer to stop at once comes after a while; a newer stop (or none) makes it moot.
    try {
        std::thread([link = stopsLink_, self = self_, keeper = std::weak_ptr<BuildKeeper>(keeper_)] {
            std::this_thread::sleep_for(slowStop);
            link->post([self, keeper] {
                BuildRunner* runner = *self;
                if (runner && runner->stopping_ && runner->keeper_ && runner->keeper_ == keeper.lock())
                    runner->setStopIsSlow(true);
            });
        }).detach();
    } catch (const std::system_error&) {
        setStopIsSlow(true);  // no clock for the offer: it is made at once
    }
}

void BuildRunner::keeperGone(const BuildKeeper* keeper)
{
    if (keeper_.get() != keeper) return;
    keeper_.reset();
    setStopping(false);
    if (onBuildGone_ && !phase_.isRunning()) onBuildGone_();
}

void BuildRunner::setOnBuildGone(std::function<void()> onBuildGone)
{
    onBuildGone_ = std::move(onBuildGone);
}

std::string BuildRunner::treeGuard() const
{
    return keeper_ ? keeper_->guardName() : std::string();
}

void BuildRunner::cancel()
{
    // A keeper that has exited took the whole build with it, even when its word on the script's
    // end is still on the way: nothing is left to cancel.
    if (!watch_ || !keeper_ || watch_->hasEnded() || cancelled_ || keeper_->hasExited()) return;
    cancelled_ = true;
    beginStopping();
    keeper_->stop();
}

void BuildRunner::killNow()
{
    if (!keeper_) return;
    keeper_->kill();
    // A keeper that cannot answer (stopped, say) is killed itself; what it left goes after it.
    try {
        std::thread([keeper = keeper_] {
            if (!keeper->waitForExit(keeperAnswer)) keeper->killKeeper();
        }).detach();
    } catch (const std::system_error&) {
        if (!keeper_->waitForExit(keeperAnswer)) keeper_->killKeeper();
    }
}

void BuildRunner::stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped)
{
    if (!keeper_) {
        mainQueue_.post(std::move(whenStopped));
        return;
    }
    if (watch_ && !watch_->hasEnded()) cancelled_ = true;
    beginStopping();
    // The keeper sends SIGTERM unless a cancel did already, and SIGKILL once the grace is over.
    keeper_->end(grace);
    auto stop = [keeper = keeper_, grace, link = stopsLink_, whenStopped = std::move(whenStopped)] {
        endKeeper(*keeper, grace + longestKill);
        link->post(whenStopped);
    };
    try {
        std::thread(stop).detach();
    } catch (const std::system_error&) {
        stop();  // the window waits, but the program still ends
    }
}

void BuildRunner::stopBeforeExitNow(std::chrono::milliseconds grace)
{
    if (!keeper_) return;
    keeper_->end(grace);
    endKeeper(*keeper_, grace + longestKill);
}

void BuildRunner::showLog()
{
    desktopOpener_.reveal(logFile_);
    setLogNotice({LogNotice::Kind::shown});
}

void BuildRunner::copyLog()
{
    // A folder, a FIFO or a failing disk at the log's path gives the tail, never a hang or a throw;
    // a long log costs at most copiedLogBytes, and the window goes on meanwhile. The last notice
    // goes until this copy has its own.
    setLogNotice({});
    try {
        std::thread([path = logFile_, link = stopsLink_, weakSelf = std::weak_ptr<BuildRunner*>(self_)] {
            auto log = readRegularFileEnd(path, copiedLogBytes);
            link->post([path, weakSelf, log = std::move(log)] {
                if (const auto self = weakSelf.lock(); self && *self) (*self)->copyLogRead(path, log);
            });
        }).detach();
    } catch (const std::system_error&) {
        copyLogRead(logFile_, std::nullopt);
    }
}

void BuildRunner::copyLogRead(const std::string& path, const std::optional<FileEnd>& log)
{
    if (log && !log->bytes.empty()) {
        const std::string text = decodeUtf8Lossy(log->bytes);
        if (log->whole()) {
            clipboard_.setText(text);
            setLogNotice({LogNotice::Kind::copied});
        } else {
            clipboard_.setText("[The end of a longer log: its last " + sizeText(log->bytes.size()) + " of " +
                sizeText(log->size) + ". The whole log is " + path + "]\n" + text);
            setLogNotice({LogNotice::Kind::copiedEnd, copiedLogBytes});
        }
        return;
    }
    const bool empty = log.has_value();
    clipboard_.setText("[The build log " + path + (empty ? " is empty" : " could not be read") +
        ": this is the installer's own record of the latest output]\n" + joinedLines(tail_));
    setLogNotice({empty ? LogNotice::Kind::emptyCopiedOutput : LogNotice::Kind::unreadableCopiedOutput});
}

}  // namespace kestrune
