// kestrune-build-monitor [--cancel-after SECONDS] SCRIPT
//
// Runs SCRIPT exactly as the wizard would (through BuildRunner, with this program's environment)
// and, when the build has ended, prints one JSON object on standard output: phase, message,
// status, step, steps, stepTitle, lines, tail. Exits 0 whatever the build's outcome, 2 on bad
// arguments. For builder authors who want to see what the wizard will make of their script.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "engine/build_runner.h"
#include "engine/environment.h"
#include "json.h"
#include "engine/loop_queue.h"

namespace {

using namespace kestrune;

struct Arguments {
    std::optional<double> cancelAfter;
    std::string script;
};

std::optional<double> readSeconds(const char* text) {
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
    return seconds;
}

std::optional<Arguments> readArguments(int argc, char** argv) {
    Arguments arguments;
    int i = 1;
    if (i < argc && std::string(argv[i]) == "--cancel-after") {
        if (i + 1 >= argc) return std::nullopt;
        arguments.cancelAfter = readSeconds(argv[i + 1]);
        if (!arguments.cancelAfter) return std::nullopt;
        i += 2;
    }
    if (argc - i != 1 || argv[i][0] == '\0' || std::string(argv[i]).starts_with("-")) return std::nullopt;
    arguments.script = argv[i];
    return arguments;
}

std::string outcomeJson(const BuildRunner& runner) {
    const Phase& phase = runner.phase();
    std::string json = "{";
    json += "\"phase\":" + jsonString(kindName(phase.kind()));
    json += ",\"message\":" + (phase.isFailed() ? jsonString(phase.message()) : std::string("null"));
    json += ",\"status\":" + (runner.lastStatus() ? std::to_string(*runner.lastStatus()) : std::string("null"));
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

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = readArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: kestrune-build-monitor [--cancel-after SECONDS] SCRIPT\n";
        return 2;
    }

    LoopQueue queue;
    BuildRunner runner(queue);
    bool ended = false;
    runner.setOnFinish([&] { ended = true; });  // the final phase is set by the time the task returns

    const auto startedAt = LoopQueue::Clock::now();
    runner.start(arguments->script, processEnvironment());

    std::optional<LoopQueue::Clock::time_point> cancelAt;
    if (arguments->cancelAfter)
        cancelAt = startedAt + std::chrono::duration_cast<LoopQueue::Clock::duration>(
                                   std::chrono::duration<double>(*arguments->cancelAfter));
    while (!ended) {
        if (!queue.runOne(cancelAt) && cancelAt) {
            runner.cancel();
            cancelAt.reset();
        }
    }

    std::cout << outcomeJson(runner) << std::endl;
    return 0;
}
