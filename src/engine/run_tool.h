// Running a short-lived helper program: either to the end, with its output, or started and left.
// The child gets only standard input, output and error; nothing else of ours leaks into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

struct ToolResult {
    int status = 0;      // the exit code, or 128 + the signal number when a signal ended it
    std::string output;  // everything it wrote on standard output
};

// Runs program with args (argv[0] is the program path), standard input inherited,
// standard error discarded, and waits for its end. Nothing when it cannot be launched.
std::optional<ToolResult> runTool(const std::string& program, const std::vector<std::string>& args);

// Starts program with args and returns at once; its output is discarded and it is reaped
// in the background. False when it cannot be launched.
bool startTool(const std::string& program, const std::vector<std::string>& args);

}  // namespace kestrune
