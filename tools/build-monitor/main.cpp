// kestrune-build-monitor [--game FOLDER | --installer FILE] [--no-movies] [--cancel-after SECONDS] SCRIPT
//
// Runs SCRIPT exactly as the installer would (through BuildRunner, with the environment the
// installer composes) and, when the build has ended, prints one JSON object on standard output:
// phase, message, status, step, steps, stepTitle, lines, tail. Exits 0 whatever the build's
// outcome (a build that cannot have the installer's build lock is such an outcome: failed, with
// the reason), 2 on bad arguments or when it has no bundle Resources beside it. For builder authors
// who want to see what the wizard will make of their script. --help and --version as usual.
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/bundle.h"
#include "engine/base/command_line.h"
#include "engine/base/environment.h"
#include "engine/base/file_checks.h"
#include "engine/base/loop_queue.h"
#include "engine/build/build_runner.h"
#include "engine/build/builder_check.h"
#include "engine/build/builder_contract.h"
#include "engine/installer/build_lock.h"
#include "engine/installer/installer.h"
#include "engine/installer/locations.h"
#include "engine/process/child_signal.h"
#include "engine/process/keeper_protocol.h"
#include "json.h"
#include "product/demo_builder.h"

namespace {

using namespace kestrune;

constexpr std::string_view synopsis =
    "[--game FOLDER | --installer FILE] [--no-movies] [--cancel-after SECONDS] SCRIPT";

constexpr std::array<OptionHelp, 4> options {{
    {"--game", "FOLDER", "build from the game in FOLDER"},
    {"--installer", "FILE", "build from the store's installer FILE"},
    {"--no-movies", "", "do not ask the script to fetch the movie tool"},
    {"--cancel-after", "SECONDS", "cancel the build after 0 to 86400 seconds"},
}};

std::string summary()
{
    using namespace contract;
    const auto name = [](std::string_view text) { return std::string(text); };
    return "Runs SCRIPT as the installer would, with this environment plus " + name(dialogsVariable) + "=" +
        name(dialogsOff) + ",\nthe installer's " + name(searchPathVariable) + ", " + name(extractorVariable) +
        " from the bundle's Resources,\n" + name(moviesVariable) + "=1 (0 with --no-movies), " +
        name(installerVersionVariable) + ", and\n" + name(gameFolderVariable) + "=FOLDER or " +
        name(installerFileVariable) +
        "=FILE (neither: the game already on this\n"
        "computer; inherited values of both are dropped). SIGTERM, SIGINT or SIGHUP stop\n"
        "the build as the installer's end does (SIGKILL after " +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(stopGrace).count()) +
        " s); a second one kills it\n"
        "at once. Prints the outcome as one JSON object.";
}

ProgramHelp programHelp(const std::string& summaryText)
{
    return {"kestrune-build-monitor", synopsis, summaryText, options, demoBuilderVariables};
}

// Longer than any build; also keeps the conversion to clock ticks far from overflowing.
constexpr double longestWait = 86400;
struct Arguments {
    std::optional<std::string> source;  // the game folder or the installer file
    bool movies = true;
    std::optional<double> cancelAfter;
    std::string script;
};

struct Refusal {
    std::string reason;  // empty: the usage line says it all
};

std::optional<double> readSeconds(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno != 0) return std::nullopt;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > longestWait) return std::nullopt;
    return seconds;
}

// Options in any order, each at most once, then the script.
std::variant<Arguments, Refusal> readArguments(const CommandLine& line)
{
    Arguments arguments;
    bool sawGame = false, sawInstaller = false, sawNoMovies = false, sawCancel = false;
    std::size_t i = 0;
    for (; i < line.words.size() && !line.words[i].option.empty(); ++i) {
        const std::string& option = line.words[i].option;
        if (option == "--no-movies") {
            if (sawNoMovies) return Refusal {};
            sawNoMovies = true;
            arguments.movies = false;
            continue;
        }
        if (!line.words[i].argument || line.words[i].argument->empty()) return Refusal {};
        const std::string& value = *line.words[i].argument;
        if (option == "--game" || option == "--installer") {
            if (sawGame || sawInstaller) return Refusal {};
            (option == "--game" ? sawGame : sawInstaller) = true;
            // The installer names the variable by what it finds at the path; so does this.
            if (option == "--game" && !isFolder(value)) return Refusal {"not a folder: " + value};
            if (option == "--installer" && isFolder(value)) return Refusal {"a folder, not a file: " + value};
            arguments.source = value;
        } else if (option == "--cancel-after") {
            if (sawCancel) return Refusal {};
            sawCancel = true;
            arguments.cancelAfter = readSeconds(value);
            if (!arguments.cancelAfter) return Refusal {"not a number of seconds from 0 to 86400: " + value};
        } else {
            return Refusal {};
        }
    }
    // What is left is one operand: the loop stops at the first.
    if (line.words.size() - i != 1) return Refusal {};
    const std::string& script = *line.words[i].argument;
    if (script.empty() || script[0] == '-') return Refusal {};
    arguments.script = script;
    return arguments;
}

std::string outcomeJson(const BuildRunner& runner)
{
    const Phase& phase = runner.phase();
    std::string json = "{";
    json += "\"phase\":" + jsonString(kindName(phase.kind()));
    json += ",\"message\":" + (phase.isFailed() ? jsonString(phase.message()) : std::string("null"));
    json +=
        ",\"status\":" + (runner.lastStatus() ? std::to_string(*runner.lastStatus()) : std::string("null"));
    json += ",\"step\":" + std::to_string(runner.step());
    json += ",\"steps\":" + std::to_string(runner.steps());
    json += ",\"stepTitle\":" + jsonString(runner.stepTitle());
    json += ",\"lines\":" + std::to_string(runner.handledLines());
    json += ",\"tail\":[";
    for (std::size_t i = 0; i < runner.tail().size(); ++i) {
        if (i > 0) json += ",";
        json += jsonString(runner.tail()[i]);
    }
    json += "]}";
    return json;
}

int refuse(const std::string& reason)
{
    if (!reason.empty()) std::cerr << "kestrune-build-monitor: " << reason << "\n";
    std::cerr << "usage: kestrune-build-monitor " << synopsis << "\n"
              << "Try 'kestrune-build-monitor --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Whoever started us may have left SIGCHLD ignored; the script's status depends on it.
    restoreDefaultChildSignal();

    const std::string summaryText = summary();
    const ProgramHelp help = programHelp(summaryText);
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    const CommandLine line = readCommandLine(words, help.options);
    const int answered = answerStandardRequest(line.request, help);
    if (answered >= 0) return answered;

    const auto read = readArguments(line);
    if (const auto* refusal = std::get_if<Refusal>(&read)) return refuse(refusal->reason);
    const Arguments& arguments = std::get<Arguments>(read);

    // The bundle's Resources, found as the installer finds them (this program sits in bin/).
    const std::optional<std::string> resources = resourceFolder();
    if (!resources) return refuse("no Resources folder beside this program's folder");

    // SIGTERM, SIGINT and SIGHUP end the build as the installer's own end does: SIGTERM to the
    // whole tree, SIGKILL after the grace. The script, in a process group of its own, hears of
    // them from us alone. Blocked before any thread exists, so that only the waiter takes them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, number);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    LoopQueue queue;
    BuildRunner runner(queue);
    // Refused as the installer refuses it: a FIFO would otherwise hold the shell for ever.
    if (const std::optional<Failure> refusal = builderRefusal(arguments.script)) {
        runner.refuse(*refusal);
        std::cout << outcomeJson(runner) << std::endl;
        return 0;
    }
    const Environment environment = processEnvironment();
    // The installer's own lock: this and a window never build at once.
    BuildLock lock;
    if (const auto outcome = lock.take(buildLockPathFor(environment, locationsFor(homeFolder()).supportDir));
        outcome != BuildLock::Outcome::taken) {
        // No window to follow the other build in, and none to cancel: the first sentence says it all.
        if (outcome == BuildLock::Outcome::heldElsewhere)
            runner.refuse("Another Kestrune Native Installer is already building for this user, and only one "
                          "build can run at a time.");
        else
            runner.refuse(lockFailure(outcome, lock.problem()));
        std::cout << outcomeJson(runner) << std::endl;
        return 0;
    }
    // Stops for exit under way; the outcome waits for them, so that none outlives the queue.
    int stopsRunning = 0;
    int signalsHeard = 0;
    std::atomic<bool> leaving = false;
    bool hurry = false;  // a second signal: the outcome does not wait for the stops under way
    auto waitForSignals = [&queue, &runner, &stopsRunning, &signalsHeard, &leaving, &hurry, quitSignals] {
        for (;;) {
            int number = 0;
            if (sigwait(&quitSignals, &number) != 0 || leaving) return;
            queue.post([&runner, &stopsRunning, &signalsHeard, &hurry] {
                // The first ends the build as the installer's end does; a second kills it at once.
                if (++signalsHeard > 1) {
                    hurry = true;
                    return runner.killNow();
                }
                ++stopsRunning;
                runner.stopBeforeExit(stopGrace, [&stopsRunning] { --stopsRunning; });
            });
        }
    };
    std::thread signalWaiter;
    try {
        signalWaiter = std::thread(waitForSignals);
    } catch (const std::system_error&) {
        // No thread to hear them: the quit signals act as they would without us.
        pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
    }
    bool ended = false;
    runner.setOnFinish([&] { ended = true; });  // the final phase is set by the time the task returns

    const auto startedAt = LoopQueue::Clock::now();
    runner.start(arguments.script,
        composeScriptEnvironment(environment, *resources, arguments.movies, arguments.source));
    // Which of the two guarantees holds for this build (see the README).
    if (const std::string guard = runner.treeGuard(); !guard.empty())
        std::cerr << "kestrune-build-monitor: the build's processes are looked after by " << guard << "\n";

    std::optional<LoopQueue::Clock::time_point> cancelAt;
    if (arguments.cancelAfter)
        cancelAt = startedAt +
            std::chrono::duration_cast<LoopQueue::Clock::duration>(
                std::chrono::duration<double>(*arguments.cancelAfter));
    while (!ended || (stopsRunning > 0 && !hurry)) {
        // The deadline comes before any queued work, however much a flood has queued.
        if (cancelAt && LoopQueue::Clock::now() >= *cancelAt) {
            runner.cancel();
            cancelAt.reset();
        }
        queue.runOne(cancelAt);
    }
    // A signal from now on changes nothing: what is left ends below, with the same grace.
    leaving = true;
    if (signalWaiter.joinable()) {
        pthread_kill(signalWaiter.native_handle(), SIGTERM);
        signalWaiter.join();
    }

    // What the build left running (a worker that ignored SIGTERM, say) ends with us.
    runner.stopBeforeExitNow(hurry ? std::chrono::milliseconds(0) : stopGrace);
    std::cout << outcomeJson(runner) << std::endl;
    return 0;
}
