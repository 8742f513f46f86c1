// The command-line rules every program of the installer follows, as GNU programs do: --help
// prints the usage on standard output, --version the name and release, and an unknown option
// is named on standard error with a pointer to --help. Each program lists its options once, as
// the data its --help is written from, and reads its words against that list here.
#pragma once

#include <optional>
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

// "Usage: ...", the summary, every option (--help and --version last) and the variables.
std::string helpText(const ProgramHelp& help);
// "kestrune-installer 0.1.0" and a line feed.
std::string versionText(std::string_view program);
// The two lines for an unknown option: its name, then "Try '... --help' for more information."
std::string unknownOptionText(std::string_view program, std::string_view option);

// What the command line asks before anything else: --help, --version or an unknown option.
struct StandardRequest {
    enum class Kind { none, help, version, unknownOption };
    Kind kind = Kind::none;
    std::string option;  // the unknown option, as given
    friend bool operator==(const StandardRequest&, const StandardRequest&) = default;
};

// One word of a command line as read against the program's options: an option (with the
// argument it takes, if it takes one and one follows) or an operand.
struct CommandWord {
    std::string option;                   // "--render-page"; empty for an operand
    std::optional<std::string> argument;  // an option's argument; the operand itself
    friend bool operator==(const CommandWord&, const CommandWord&) = default;
};

// A command line read left to right. The first of --help, --version or an unknown option
// decides the request, and reading stops there. An option's argument is the next word, whatever
// it looks like ("-" and "--help" included); an option's only form is its exact name (no
// "--name=value", no abbreviations). An operand is a word not starting with "-", or "-" alone.
struct CommandLine {
    StandardRequest request;
    std::vector<CommandWord> words;  // in order, up to the request

    bool has(std::string_view option) const;
    // The argument of the first `option` that has one.
    const std::string* firstArgument(std::string_view option) const;
    std::vector<std::string> operands() const;
};

// `words` are the arguments after the program's path.
CommandLine readCommandLine(std::span<const std::string> words, std::span<const OptionHelp> options);

// The request alone; `arguments` includes the program's path at index 0.
StandardRequest standardRequestFor(
    const std::vector<std::string>& arguments, std::span<const OptionHelp> options);

// The usual ending for each: the text on standard output (0) or standard error (2); none: -1.
int answerStandardRequest(const StandardRequest& request, const ProgramHelp& help);

}  // namespace kestrune
