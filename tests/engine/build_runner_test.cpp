// The runner with real bash scripts: lines, progress, outcome, restart, the tail's bound, the
// child's start, an end that does not wait for the pipe, destruction mid-build, the log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "engine/build/build_runner.h"
#include "engine/installer/locations.h"
#include "engine/process/process_table.h"
#include "home_locations.h"
#include "recording_services.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using Env = std::map<std::string, std::string>;

std::string script(const std::string& name)
{
    return std::string(KESTRUNE_TEST_SCRIPTS) + "/" + name;
}

// The complete environment handed to start. An entry in `extra` replaces the default of the same
// name, and LC_ALL=C keeps the messages of the tools the same on every machine.
Env environment(Env extra = {})
{
    Env env {{"PATH", "/usr/bin:/bin"}, {"HOME", test::homeLocations().home}, {"LC_ALL", "C"}};
    for (auto& [name, value] : extra) env[name] = value;
    return env;
}

class FakeKeepAwake final : public KeepAwake {
public:
    class Activity final : public KeepAwakeActivity {
    public:
        explicit Activity(int& ended)
            : ended_(ended)
        {
        }
        // An activity lasts as long as its object, so counting destructions counts the activities
        // that have ended.
        ~Activity() override { ++ended_; }

    private:
        // Refers to the counter in FakeKeepAwake, which therefore has to outlive every activity it
        // hands out.
        int& ended_;
    };
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) override
    {
        reasons.push_back(reason);
        return std::make_unique<Activity>(ended);
    }
    std::vector<std::string> reasons;
    int ended = 0;
};

// A process id named in the tail after `label`, e.g. "grandchild 1234".
pid_t pidAfter(const std::vector<std::string>& tail, const std::string& label)
{
    // The first matching line wins; size + 1 skips the label and its space, so "grandchild 1234"
    // gives 1234. Callers must test the result before using it with kill, as kill(-1, ...) signals
    // every process the user may signal.
    for (const auto& line : tail)
        if (line.starts_with(label + " "))
            return static_cast<pid_t>(std::stoi(line.substr(label.size() + 1)));
    return -1;
}

// True while this process has a child, even one that is yet to be reaped.
bool hasChildren()
{
    // A table that cannot be read counts as having children, so tests that expect none fail
    // instead of passing blindly.
    const auto table = readProcessTable();
    return !table || std::ranges::any_of(*table, [](const ProcessEntry& p) { return p.parent == getpid(); });
}

// Tests wait for a script's first line with this before they act, so that the script is known to
// be running by then.
bool tailHas(const BuildRunner& runner, const std::string& prefix)
{
    for (const auto& line : runner.tail())
        if (line.starts_with(prefix)) return true;
    return false;
}

class BuildRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { makeRunner({}); }

    // Replaces the runner that SetUp made; a test calls it again when it wants another shell. The
    // counters of the fixture are not reset.
    void makeRunner(RunnerPrograms programs)
    {
        runner = std::make_unique<BuildRunner>(queue,
            SystemServices {&keepAwake, &desktopOpener, &clipboard, nullptr, "Building Kestrune Native"},
            programs, test::homeLocations().logFile);
        // Keeps the phase as it is during the callback, which lets a test check whether the final
        // phase was published before or after it.
        runner->setOnFinish([this] {
            ++finishes;
            phaseAtFinish = runner->phase();
        });
    }

    // What the script prints reaches the runner through `queue`, which runs only when the test
    // runs it. Right after this call the tail is therefore still empty.
    void start(const std::string& name, Env extra = {})
    {
        runner->start(script(name), environment(std::move(extra)));
    }

    // Runs the main queue until the build has ended.
    void runToEnd()
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(queue.runUntil([&] { return !runner->phase().isRunning(); })) << "no end in time";
    }

    void run(const std::string& name, Env extra = {})
    {
        start(name, std::move(extra));
        runToEnd();
    }

    test::TestMainQueue queue;
    FakeKeepAwake keepAwake;
    test::RecordingDesktopOpener desktopOpener;
    test::RecordingClipboard clipboard;
    // Declared after the queue and the services it is given, so it is destroyed before them.
    std::unique_ptr<BuildRunner> runner;
    int finishes = 0;
    Phase phaseAtFinish;
};

TEST_F(BuildRunnerTest, OutputBecomesLinesInOrder)
{
    struct Case {
        const char* script;
        std::vector<std::string> tail;
        std::uint64_t handled;
    };
    // Empty lines are counted but not kept: empty_lines.sh handles 6 and shows 2. A carriage
    // return stays in the kept line, and a last line without a newline still counts.
    const Case cases[] = {
        {"split_line.sh", {"hello"}, 1},
        {"carriage_return.sh", {"[3/9] Copying the game\r", "plain\r"}, 2},
        {"empty_lines.sh", {"a", "b"}, 6},
        {"interleaved.sh", {"out1", "err1", "out2", "err2"}, 4},
        {"no_final_newline.sh", {"one", "two"}, 2},
    };
    for (const Case& c : cases) {
        // One runner serves all the cases, so the tail and the count of handled lines must start
        // again with each build; otherwise the second case would show 3 lines handled, not 2.
        run(c.script);
        EXPECT_EQ(runner->phase(), Phase::done()) << c.script;
        EXPECT_EQ(runner->tail(), c.tail) << c.script;
        EXPECT_EQ(runner->handledLines(), c.handled) << c.script;
    }
}

TEST_F(BuildRunnerTest, ProgressLineWithCarriageReturnSetsStepAndTitle)
{
    run("carriage_return.sh");
    EXPECT_EQ(runner->step(), 3);
    EXPECT_EQ(runner->steps(), 9);
    // The title loses the carriage return that the same line keeps in the tail.
    EXPECT_EQ(runner->stepTitle(), "Copying the game");
}

TEST_F(BuildRunnerTest, CountOfZeroOrStepBeyondTheCountIsOnlyOutput)
{
    // Only [2/5] is progress. [1/0] and [0/0] have a count of zero and [5/3] is beyond its count,
    // so they leave step 2 of 5 in place and are merely kept as output.
    run("progress_counts.sh");
    EXPECT_EQ(runner->step(), 2);
    EXPECT_EQ(runner->steps(), 5);
    EXPECT_EQ(runner->stepTitle(), "Real step");
    const std::vector<std::string> tail {
        "[2/5] Real step", "[1/0] Zero steps", "[5/3] Beyond the count", "[0/0]"};
    EXPECT_EQ(runner->tail(), tail);
}

TEST_F(BuildRunnerTest, FailureReportBecomesTheMessage)
{
    run("failure_report.sh");
    // The message is what the script reported. The same status 1 without a report gives the stock
    // text, as the next test shows.
    EXPECT_EQ(runner->phase(),
        Phase::failed("The build stopped at step 4 of 12: Compiling the engine.\n"
                      "The compiler could not find the game's headers."));
    EXPECT_EQ(runner->lastStatus(), 1);
    EXPECT_EQ(runner->step(), 4);
    EXPECT_EQ(runner->steps(), 12);
}

TEST_F(BuildRunnerTest, ExitStatusDecidesTheOutcome)
{
    struct Case {
        const char* status;
        int expectedStatus;
        Phase phase;
    };
    // "term" ends the script by SIGTERM, and the status is then the bare signal number, 15. 130 is
    // the shell's 128 + 2 for a script ended by SIGINT. Both count as the user stopping the build,
    // so they end idle although cancel was never called.
    const Case cases[] = {
        {"0", 0, Phase::done()},
        {"2", 2, Phase::failed("The build stopped unexpectedly.")},
        {"term", 15, Phase::idle()},
        {"130", 130, Phase::idle()},
        {"1", 1, Phase::failed("The build stopped unexpectedly.")},
    };
    int expectedFinishes = 0;
    for (const Case& c : cases) {
        run("exit_status.sh", {{"FIXTURE_STATUS", c.status}});
        EXPECT_EQ(runner->phase(), c.phase) << c.status;
        EXPECT_EQ(runner->lastStatus(), c.expectedStatus) << c.status;
        // onFinish runs exactly once for each build, whatever its outcome.
        EXPECT_EQ(finishes, ++expectedFinishes) << c.status;
        EXPECT_EQ(phaseAtFinish, Phase::running()) << "onFinish runs before the final phase is published";
    }
}

TEST_F(BuildRunnerTest, FailedLaunchEndsAtOnceNamingTheShell)
{
    makeRunner({.shell = "/nonexistent/bash"});
    start("interleaved.sh");
    // The queue has not run yet, so the failure must already be published when start returns.
    EXPECT_EQ(runner->phase(),
        Phase::failed("The build could not be started: /nonexistent/bash could not be run."));
    EXPECT_EQ(finishes, 1);
    // No script ran, so there is no status, not even 0.
    EXPECT_EQ(runner->lastStatus(), std::nullopt);
    EXPECT_EQ(keepAwake.reasons, std::vector<std::string> {"Building Kestrune Native"});
    // The activity begins before the launch is tried, so a failed launch has to end it again.
    EXPECT_EQ(keepAwake.ended, 1);
    // Gives anything still posted the chance to arrive: it must bring neither lines nor a second
    // finish.
    queue.runFor(200ms);
    EXPECT_EQ(runner->handledLines(), 0u);
    EXPECT_EQ(finishes, 1);
}

TEST_F(BuildRunnerTest, KeepsAwakeUntilTheEnd)
{
    start("sleeper.sh");
    ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "sleeper"); }));
    EXPECT_EQ(keepAwake.reasons, std::vector<std::string> {"Building Kestrune Native"});
    EXPECT_EQ(keepAwake.ended, 0);
    runner->cancel();
    runToEnd();
    EXPECT_EQ(keepAwake.ended, 1);
}

TEST_F(BuildRunnerTest, SecondStartWhileRunningIsIgnored)
{
    start("sleeper.sh");
    ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "sleeper"); }));
    // These copies from the first build are what the ignored start must leave as they are.
    const auto started = runner->started();
    const auto tail = runner->tail();
    int notifications = 0;
    auto subscription = runner->subscribe([&] { ++notifications; });

    start("interleaved.sh");
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(runner->started(), started);
    EXPECT_EQ(runner->tail(), tail);

    runner->cancel();
    runToEnd();
    EXPECT_EQ(runner->phase(), Phase::idle());
    // A single finish shows that the second start left no build behind to end later.
    EXPECT_EQ(finishes, 1);
}

TEST_F(BuildRunnerTest, ASampleShowsEveryPropertyWithOneNoticeAndStartsNothing)
{
    // Each value differs from the one a new runner shows, so a property that showSample forgot
    // would be noticed.
    RunnerSample sample;
    sample.phase = Phase::running();
    sample.step = 7;
    sample.steps = 9;
    sample.stepTitle = "Linking";
    sample.tail = {"one", "two"};
    sample.started = BuildRunner::Clock::now() - 420s;
    sample.logNotice = {LogNotice::Kind::copiedEnd, 4096};
    sample.stopping = true;
    int notifications = 0;
    auto subscription = runner->subscribe([&] { ++notifications; });

    runner->showSample(sample);
    // One notice for the whole sample, so a subscriber never sees half of it.
    EXPECT_EQ(notifications, 1);
    const RunnerSample shown = runner->sample();
    EXPECT_EQ(shown.phase, sample.phase);
    EXPECT_EQ(shown.step, 7);
    EXPECT_EQ(shown.steps, 9);
    EXPECT_EQ(shown.stepTitle, "Linking");
    EXPECT_EQ(shown.tail, sample.tail);
    EXPECT_EQ(shown.started, sample.started);
    EXPECT_EQ(shown.logNotice, sample.logNotice);
    EXPECT_TRUE(shown.stopping);
    EXPECT_TRUE(runner->treeGuard().empty()) << "a sample starts no build";
    EXPECT_FALSE(hasChildren());
}

// A refusal or the user leaving an outcome is for a build that is not running: a running one
// keeps its phase, and still ends as its script does.
TEST_F(BuildRunnerTest, RefusalsAndLeavingTheOutcomeWaitForNoBuildToRun)
{
    const Failure held {Failure::Kind::anotherBuild, {}, {}, {}};
    runner->refuse(held);
    // refuse takes a Failure or plain text, and in both forms the phase becomes a failed one that
    // holds it.
    EXPECT_EQ(runner->phase(), Phase::failed(held));
    runner->leaveOutcome();
    EXPECT_EQ(runner->phase(), Phase::idle());
    runner->refuse("No room for the build.");
    EXPECT_EQ(runner->phase(), Phase::failed("No room for the build."));

    start("sleeper.sh");
    ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "sleeper"); }));
    runner->refuse(held);
    runner->refuse("No room for the build.");
    runner->leaveOutcome();
    EXPECT_EQ(runner->phase(), Phase::running());
    runner->cancel();
    runToEnd();
    // The idle phase also shows that the refusals made during the build were not stored up and
    // applied at its end.
    EXPECT_EQ(runner->phase(), Phase::idle());
    EXPECT_EQ(finishes, 1);
}

TEST_F(BuildRunnerTest, StartAfterFailedResetsAllButTheStepCount)
{
    run("failure_report.sh");
    ASSERT_TRUE(runner->phase().isFailed());
    const auto firstStart = runner->started();
    // Puts a clear gap between the two start times, so that the strict comparison below holds.
    std::this_thread::sleep_for(10ms);

    start("exit_status.sh", {{"FIXTURE_STATUS", "2"}});
    // These checks run before the queue does and so see the state that start itself sets. The
    // count of 12 is kept from the failed build, while step, title and tail begin again.
    EXPECT_EQ(runner->phase(), Phase::running());
    EXPECT_EQ(runner->step(), 0);
    EXPECT_EQ(runner->steps(), 12);
    EXPECT_EQ(runner->stepTitle(), "Starting");
    EXPECT_TRUE(runner->tail().empty());
    EXPECT_GT(runner->started(), firstStart);

    runToEnd();
    // The earlier report was forgotten: this failure has none of its own.
    EXPECT_EQ(runner->phase(), Phase::failed("The build stopped unexpectedly."));
    EXPECT_EQ(runner->tail(), std::vector<std::string> {"ending with 2"});
}

TEST_F(BuildRunnerTest, TailKeepsAtMost400Lines)
{
    struct Case {
        int lines;
        int first;
        std::size_t size;
    };
    for (const Case c :
        {Case {400, 1, 400}, Case {401, 101, 301}, Case {500, 101, 400}, Case {501, 201, 301}}) {
        run("count_lines.sh", {{"FIXTURE_LINES", std::to_string(c.lines)}});
        ASSERT_EQ(runner->tail().size(), c.size) << c.lines;
        EXPECT_EQ(runner->tail().front(), std::to_string(c.first)) << c.lines;
        EXPECT_EQ(runner->tail().back(), std::to_string(c.lines)) << c.lines;
    }
}

TEST_F(BuildRunnerTest, EndDoesNotWaitForAGrandchildHoldingThePipe)
{
    start("grandchild_holds_pipe.sh");
    std::vector<std::string> tailAtEnd;
    // Overwritten at every notice while the build is running, so in the end it holds the tail as
    // last shown before the final phase.
    auto subscription = runner->subscribe([&] {
        if (runner->phase().isRunning()) tailAtEnd = runner->tail();
    });
    const auto begun = std::chrono::steady_clock::now();
    runToEnd();
    const auto waited = std::chrono::steady_clock::now() - begun;
    const pid_t grandchild = pidAfter(runner->tail(), "grandchild");
    // Done before the checks, since a failing ASSERT would leave the test with the grandchild
    // still alive.
    if (grandchild > 0) kill(grandchild, SIGKILL);

    EXPECT_EQ(runner->phase(), Phase::done());
    // The grandchild keeps the write end of the pipe open, so a runner that waited for the end of
    // the pipe would need about a minute.
    EXPECT_LT(waited, 50s) << "the end waited for the grandchild's minute";
    ASSERT_EQ(runner->tail().size(), 3u);
    EXPECT_EQ(runner->tail().front(), "before");
    EXPECT_EQ(runner->tail().back(), "after");
    EXPECT_EQ(tailAtEnd, runner->tail()) << "every line arrived before the end";
}

TEST_F(BuildRunnerTest, ReportWrittenJustBeforeExitIsNeverLost)
{
    const Phase expected = Phase::failed("The build stopped at step 4 of 12: Compiling the engine.\n"
                                         "The compiler could not find the game's headers.");
    // The script's exit and its last output reach the runner separately and may come in either
    // order. One run would seldom meet the bad order, hence the many repeats.
    for (int i = 0; i < 300; ++i) {
        run("failure_report.sh");
        ASSERT_EQ(runner->phase(), expected) << "run " << i;
    }
}

TEST_F(BuildRunnerTest, OutputWithoutNewlinesIsOneShortenedLineWithItsRealSize)
{
    run("no_newline_flood.sh");
    EXPECT_EQ(runner->phase(), Phase::done());
    EXPECT_EQ(runner->handledLines(), 1u);
    ASSERT_EQ(runner->tail().size(), 1u);
    // Only the first keptLineBytes bytes are kept, but the size is counted over the whole line:
    // 2.38 MiB is about 2.5 million bytes.
    EXPECT_EQ(
        runner->tail().back(), std::string(keptLineBytes, 'x') + " \u2026 (shortened, 2.38 MiB in all)");
}

TEST_F(BuildRunnerTest, LineStillBeingWrittenShowsItsLatestStateAFewTimesASecond)
{
    start("download_progress.sh");
    // Each state the tail's newest line takes, with when it came.
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, std::chrono::steady_clock::duration>> states;
    std::uint64_t handledWhileUnfinished = 0;
    // The condition also serves as the observer: each time it is called it notes a change of the
    // newest line, and it ends the wait when the build is over.
    ASSERT_TRUE(queue.runUntil([&] {
        const auto& tail = runner->tail();
        if (!tail.empty() && (states.empty() || states.back().first != tail.back())) {
            states.emplace_back(tail.back(), std::chrono::steady_clock::now() - begin);
            // Only unfinished states end in a percent sign; the finished line ends in "done" and
            // must not overwrite this count.
            if (tail.back().ends_with('%')) handledWhileUnfinished = runner->handledLines();
        }
        return !runner->phase().isRunning();
    }));

    // The printing takes about 1.5 s at 50 states a second; while it is held at 60 % (1.5 s),
    // that state shows within a second, before the finished line.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states.front().first, "Fetching the game data");
    // About 75 states are printed in those 1.5 s, so a limit of 15 entries shows that most are
    // skipped.
    EXPECT_LE(states.size(), 2u + 1u + 12u) << "more than a few states a second";
    // The entry before the last has to be the held state, and the line after this checks that it
    // was on show for more than half a second before the finished line replaced it.
    EXPECT_EQ(states[states.size() - 2].first, "60%");
    EXPECT_LT(states[states.size() - 2].second, states.back().second - 500ms);
    EXPECT_EQ(handledWhileUnfinished, 1u) << "a state is never a handled line";
    // The line itself replaces its states once it ends.
    EXPECT_EQ(runner->handledLines(), 2u);
    // The finished line keeps all its states, joined by carriage returns, as one entry of the
    // tail.
    ASSERT_EQ(runner->tail().size(), 2u);
    EXPECT_TRUE(runner->tail().back().ends_with("\r100% done")) << runner->tail().back();
    EXPECT_EQ(runner->phase(), Phase::done());
}

TEST_F(BuildRunnerTest, ChildGetsOnlyItsEnvironmentThreeDescriptorsAndDefaultSignals)
{
    // Everything a child could wrongly inherit is set up on purpose before the start: a variable,
    // an open descriptor, an ignored signal and a blocked one.
    setenv("KESTRUNE_TEST_PARENT_ONLY", "leaked", 1);
    const int leaky = open("/dev/null", O_RDONLY);  // as a library might, without close-on-exec
    const auto previousPipe = signal(SIGPIPE, SIG_IGN);
    sigset_t usr1, previousMask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, &previousMask);

    start("child_setup.sh", {{"FIXTURE_VARIABLE", "given"}, {"FIXTURE_LEAKY_FD", std::to_string(leaky)}});

    // Restored as soon as start returns, so that the rest of the test run is not affected. The
    // test relies on the child having been created by then.
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    signal(SIGPIPE, previousPipe);
    unsetenv("KESTRUNE_TEST_PARENT_ONLY");
    runToEnd();
    // Kept open until the build has ended, so that "closed" in the script cannot come from this
    // call.
    close(leaky);

    const auto& tail = runner->tail();
    ASSERT_EQ(tail.size(), 6u) << ::testing::PrintToString(tail);
    EXPECT_EQ(tail[0], "variable given");
    EXPECT_EQ(tail[1], "inherited unset");
    EXPECT_EQ(tail[2], "leaky fd closed");
    const auto mask = [&](const std::string& name) {
        for (const auto& line : tail)
            if (line.starts_with(name + ":")) return std::stoull(line.substr(name.size() + 1), nullptr, 16);
        // All bits set when the line is missing, so that the checks on single bits fail instead of
        // passing on absent output.
        return ~0ull;
    };
    // Signal n is bit n - 1 of the mask, so SIGPIPE, 13, is bit 12, 0x1000.
    EXPECT_EQ(mask("SigIgn") & (1ull << (SIGPIPE - 1)), 0u) << "an ignored SIGPIPE was handed down";
    EXPECT_EQ(mask("SigBlk") & (1ull << (SIGUSR1 - 1)), 0u) << "a blocked signal was handed down";
    EXPECT_EQ(tail[5], "stdin empty");
}

TEST_F(BuildRunnerTest, CancelWithoutARunningScriptDoesNothing)
{
    runner->cancel();  // no build at all
    run("exit_status.sh", {{"FIXTURE_STATUS", "0"}});
    ASSERT_EQ(runner->phase(), Phase::done());

    // The script has ended and its keeper is gone, but neither end has been handled yet (the
    // earlier keeper's may not have been either): the cancel must not count.
    start("exit_status.sh", {{"FIXTURE_STATUS", "2"}});
    // Waits up to 20 s without running the queue, so the build's end has happened but the runner
    // has not been told.
    for (int i = 0; i < 2000 && hasChildren(); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(hasChildren()) << "the keeper did not end";
    runner->cancel();
    runToEnd();
    // Had the cancel counted, the phase would be idle; status 2 must still be reported as a
    // failure.
    EXPECT_EQ(runner->phase(), Phase::failed("The build stopped unexpectedly."));
}

TEST_F(BuildRunnerTest, LateWordOfAnEarlierKeeperLeavesTheNextBuildCancellable)
{
    // The next build starts before the first keeper's exit has been handled; its late word must
    // not be taken for the new keeper's, which may well live at the same address.
    for (int round = 0; round < 5; ++round) {
        // Repeated because whether the new keeper gets the old one's address is a matter of
        // chance.
        run("exit_status.sh", {{"FIXTURE_STATUS", "0"}});
        start("report_on_term.sh");
        ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "ready"); }));
        // The condition is never true, so the queue simply runs for the full 100 ms.
        queue.runUntil([] { return false; }, 100ms);  // the earlier keeper's word arrives and is handled
        runner->cancel();
        runToEnd();
        // If the late word had been taken for the new keeper's, the cancel would have had no build
        // to reach and the phase would not end up idle.
        ASSERT_EQ(runner->phase(), Phase::idle()) << "round " << round;
    }
}

TEST_F(BuildRunnerTest, CancelledBuildThatReportsAFailureEndsIdle)
{
    start("report_on_term.sh");
    ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "ready"); }));
    runner->cancel();
    runToEnd();
    EXPECT_EQ(runner->lastStatus(), 1);
    // The script did report a failure and end with 1, which alone would give a failed phase; the
    // earlier cancel takes precedence.
    EXPECT_EQ(runner->phase(), Phase::idle());
    EXPECT_TRUE(tailHas(*runner, "The build stopped at step 2"));

    // The cancel belonged to that build only.
    run("exit_status.sh", {{"FIXTURE_STATUS", "1"}});
    EXPECT_TRUE(runner->phase().isFailed());
}

TEST_F(BuildRunnerTest, DestroyedWhileRunningNeitherWaitsNorCallsBack)
{
    start("late_writer.sh");
    ASSERT_TRUE(queue.runUntil([&] { return tailHas(*runner, "line 3"); }));
    // Both ids have to be read before the runner is destroyed, as the tail goes with it.
    const pid_t writer = pidAfter(runner->tail(), "writer");
    const pid_t grandchild = pidAfter(runner->tail(), "grandchild");
    int notifications = 0;
    auto subscription = runner->subscribe([&] { ++notifications; });

    const auto begun = std::chrono::steady_clock::now();
    runner.reset();
    const auto waited = std::chrono::steady_clock::now() - begun;
    // The queue outlives the runner, so work posted before the destruction still runs here and
    // must touch neither the runner nor its subscribers.
    queue.runFor(500ms);  // lines already posted must find nobody

    if (writer > 0) kill(writer, SIGKILL);
    if (grandchild > 0) kill(grandchild, SIGKILL);
    EXPECT_LT(waited, 30s) << "the destructor waited for the script";
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(keepAwake.ended, 1) << "the keep-awake activity ends with the runner";
}

// Checks the copying and showing of the log without running a build: a sample supplies the two
// tail lines that the runner falls back on.
class BuildLogTest : public BuildRunnerTest {
protected:
    void SetUp() override
    {
        BuildRunnerTest::SetUp();
        std::filesystem::create_directories(
            std::filesystem::path(test::homeLocations().logFile).parent_path());
        // Starts from the runner's present sample and changes only the tail, leaving the other
        // properties as they are.
        RunnerSample sample = runner->sample();
        sample.tail = {"tail one", "tail two"};
        runner->showSample(sample);
    }
    // remove_all, because a test may put a folder with contents at this path. It removes a link
    // itself and does not follow it, which matters for the test that links to the log's parent
    // folder.
    void TearDown() override { std::filesystem::remove_all(test::homeLocations().logFile); }
    void writeLog(const std::string& bytes)
    {
        std::ofstream(test::homeLocations().logFile, std::ios::binary) << bytes;
    }

    // Copy log, and what reached the clipboard once the log was read.
    std::string copied()
    {
        // Emptied first, so that text from an earlier copy cannot be taken for the new one.
        clipboard.texts.clear();
        runner->copyLog();
        EXPECT_TRUE(clipboard.texts.empty()) << "the log is read off the main thread";
        EXPECT_TRUE(queue.runUntil([&] { return !clipboard.texts.empty(); }, 10s)) << "nothing was copied";
        return clipboard.texts.empty() ? std::string() : clipboard.texts.back();
    }

    // The expected replacement: one bracketed line that says why, then the tail joined by line
    // breaks, with none at the end.
    static std::string instead(const std::string& why)
    {
        return "[The build log " + test::homeLocations().logFile + " " + why +
            ": this is the installer's own record of the latest output]\ntail one\ntail two";
    }
};

TEST_F(BuildLogTest, CopyLogCopiesTheLogElseSaysWhatItCopiedInstead)
{
    struct Case {
        const char* name;
        std::optional<std::string> log;
        std::string copied;
        std::string notice;
    };
    const std::string readInstead = "The log could not be read: copied the latest output instead";
    // \xC3\xA9 and \xC3\xA0 are valid UTF-8 and must come through unchanged. \xFF never occurs in
    // UTF-8 and becomes EF BF BD, the replacement character U+FFFD. An empty log counts as nothing
    // to copy and has a notice of its own, different from that of a log that cannot be read.
    const Case cases[] = {
        {"valid log", "step 1\nd\xC3\xA9j\xC3\xA0 vu\n", "step 1\nd\xC3\xA9j\xC3\xA0 vu\n", "Log copied"},
        {"empty log, as on a full disk", "", instead("is empty"),
            "The log is empty: copied the latest output instead"},
        {"invalid UTF-8", "step 1\n\xFF\n", "step 1\n\xEF\xBF\xBD\n", "Log copied"},
        {"no log", std::nullopt, instead("could not be read"), readInstead},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(test::homeLocations().logFile);
        if (c.log) writeLog(*c.log);
        EXPECT_EQ(copied(), c.copied) << c.name;
        EXPECT_EQ(runner->logNotice().english(), c.notice) << c.name;
    }
}

TEST_F(BuildLogTest, CopyLogOfAHugeLogCopiesItsEndWithoutHoldingTheWindow)
{
    // 400 MB made in an instant: a sparse file, then its last lines.
    writeLog("");
    // Only the length is set, so no data is written and the gap reads as zero bytes. 400,000,000
    // bytes are the 381.47 MiB expected in the header below.
    std::filesystem::resize_file(test::homeLocations().logFile, 400'000'000);
    std::ofstream(test::homeLocations().logFile, std::ios::binary | std::ios::app)
        << "\nsecond to last\nthe last line\n";

    const auto begun = std::chrono::steady_clock::now();
    runner->copyLog();
    // Measures the call alone. The reading may take its time, but it must not happen inside
    // copyLog.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 100ms) << "copyLog held the main thread";
    ASSERT_TRUE(queue.runUntil([&] { return !clipboard.texts.empty(); }, 20s));
    const std::string& text = clipboard.texts.back();
    EXPECT_TRUE(text.starts_with("[The end of a longer log: its last ")) << text.substr(0, 120);
    EXPECT_NE(text.find(" of 381.47 MiB. The whole log is " + test::homeLocations().logFile + "]\n"),
        std::string::npos)
        << text.substr(0, 200);
    EXPECT_TRUE(text.ends_with("\nsecond to last\nthe last line\n"));
    // The 200 bytes are room for the header line put before the copied end.
    EXPECT_LE(text.size(), copiedLogBytes + 200);
    EXPECT_EQ(runner->logNotice().english(), "Copied the last 4.00 MiB of the log");
}

TEST_F(BuildLogTest, CopyLogTakesTheTailWhenNoReadableFileIsThere)
{
    namespace fs = std::filesystem;
    // `place` puts something at the log's path that opens or reads badly. It is called only after
    // the previous case's object has been removed.
    struct Case {
        const char* name;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"a folder", [] { fs::create_directories(fs::path(test::homeLocations().logFile) / "inside"); }},
        {"a link to a folder",
            [] {
                fs::create_directory_symlink(
                    fs::path(test::homeLocations().logFile).parent_path(), test::homeLocations().logFile);
            }},
        // A regular file whose first read fails with EIO, as on a failing disk.
        {"a file whose reads fail",
            [] { fs::create_symlink("/proc/self/mem", test::homeLocations().logFile); }},
        // Opening a FIFO for reading waits for a writer; the copy must not.
        {"a FIFO", [] { ASSERT_EQ(mkfifo(test::homeLocations().logFile.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(test::homeLocations().logFile);
        c.place();
        // Whatever stands there, the user gets the same text as for a missing log. The wait inside
        // copied() also fails the test if a read never comes back.
        EXPECT_EQ(copied(), instead("could not be read")) << c.name;
    }
}

TEST_F(BuildLogTest, ShowLogRevealsTheLogFile)
{
    runner->showLog();
    // This test writes no log first, so it is the path alone that has to be handed on.
    EXPECT_EQ(desktopOpener.revealed, std::vector<std::string> {test::homeLocations().logFile});
}

}  // namespace
}  // namespace kestrune
