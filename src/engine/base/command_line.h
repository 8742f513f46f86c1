// The command-line rules every program of the installer follows, as GNU programs do: --help
// prints the usage on standard output, --version the name and release, and an unknown option
// is named on standard error with a pointer to --help.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct OptionHelp {
    std::string_view name;      // "--render-page"
    std::string_view argument;  // "PATH", or empty for a flag
    std::string_view text;      // one line or more; later lines are indented as the first
};

struct VariableHelp {
    std::string_view name;
    std::string_view text;
};

struct ProgramHelp {
    std::string_view program;             // "kestrune-installer"
    std::string_view synopsis;            // what follows the program's name on the usage line
    std::string_view summary;             // a sentence or two on what the program does
    std::span<const OptionHelp> options;  // without --help and --version, which every program has
    std::span<const VariableHelp> variables;
};

// The demo builder's own controls, which reach it through the programs that start it.
inline constexpr std::array<VariableHelp, 2> demoBuilderVariables {{
    {"KSTN_DEMO_STEP_SECONDS", "seconds each step of the demo builder takes (default 3)"},
    {"KSTN_DEMO_FAIL_AT", "the step at which the demo builder stops with a failure report"},
}};

// "Usage: ...", the summary, every option (--help and --version last) and the variables.
std::string helpText(const ProgramHelp& help);
// "kestrune-installer 0.1.0" and a line feed.
std::string versionText(std::string_view program);
// The two lines for an unknown option: its name, then "Try '... --help' for more information."
std::string unknownOptionText(std::string_view program, std::string_view option);

// What the command line asks before anything else, read left to right: the first of --help,
// --version or an unknown option decides. Arguments taken by an option are skipped; an operand
// (a word not starting with "-", or "-" alone) is left to the program.
struct StandardRequest {
    enum class Kind { none, help, version, unknownOption };
    Kind kind = Kind::none;
    std::string option;  // the unknown option, as given
    friend bool operator==(const StandardRequest&, const StandardRequest&) = default;
};
StandardRequest standardRequestFor(
    const std::vector<std::string>& arguments, std::span<const OptionHelp> options);

// The usual ending for each: the text on standard output (0) or standard error (2); none: -1.
int answerStandardRequest(const StandardRequest& request, const ProgramHelp& help);

}  // namespace kestrune
