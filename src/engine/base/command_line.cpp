/*
 * Parses command lines against a table of options and writes the standard answers. readCommandLine
 * goes from left to right and stops at the first help, version or unknown option, which it records
 * as the request; words read before that stay in the result. The lookups of CommandLine search
 * those words, while answerStandardRequest prints the text for a request and gives the exit
 * status.
 */
#include "engine/base/command_line.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/release.h"

namespace kestrune {

namespace {

constexpr OptionHelp helpOption {"--help", "", "show this help and exit"};
constexpr OptionHelp versionOption {"--version", "", "show the version and exit"};

// Where the descriptions start, and how a description's later lines are indented.
constexpr std::size_t textColumn = 26;

void appendColumns(std::string& out, std::string left, std::string_view text)
{
    // At least two spaces follow the left part: "  --help" is padded from 8 to 26 characters,
    // while a left part of 30 grows to 32 and pushes its first description line to the right.
    left.resize(std::max(left.size() + 2, textColumn), ' ');
    out += left;
    for (char c : text) {
        out += c;
        if (c == '\n') out.append(textColumn, ' ');
    }
    out += '\n';
}

}  // namespace

std::string helpText(const ProgramHelp& help)
{
    std::string out = "Usage: " + std::string(help.program) + " " + std::string(help.synopsis) + "\n";
    out += std::string(help.summary) + "\n\nOptions:\n";
    // Copied so that the two standard options can be listed last; the program's own table need not
    // hold them.
    std::vector<OptionHelp> options(help.options.begin(), help.options.end());
    options.push_back(helpOption);
    options.push_back(versionOption);
    for (const OptionHelp& option : options) {
        std::string left = "  " + std::string(option.name);
        if (!option.argument.empty()) left += " " + std::string(option.argument);
        appendColumns(out, left, option.text);
    }
    if (!help.variables.empty()) {
        out += "\nEnvironment:\n";
        for (const VariableHelp& variable : help.variables)
            appendColumns(out, "  " + std::string(variable.name), variable.text);
    }
    return out;
}

std::string versionText(std::string_view program)
{
    return std::string(program) + " " + std::string(release::version) + "\n";
}

std::string unknownOptionText(std::string_view program, std::string_view option)
{
    const std::string name(program);
    return name + ": unrecognized option '" + std::string(option) + "'\nTry '" + name +
        " --help' for more information.\n";
}

CommandLine readCommandLine(std::span<const std::string> words, std::span<const OptionHelp> options)
{
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == helpOption.name) {
            line.request = {StandardRequest::Kind::help, {}};
            break;
        }
        if (word == versionOption.name) {
            line.request = {StandardRequest::Kind::version, {}};
            break;
        }
        // An empty word or a lone "-" is an operand, stored with an empty option name. "--" gets
        // no special treatment: it is looked up like other options.
        if (word.size() < 2 || word[0] != '-') {
            line.words.push_back({{}, word});
            continue;
        }
        const auto known = std::ranges::find(options, std::string_view(word), &OptionHelp::name);
        if (known == options.end()) {
            line.request = {StandardRequest::Kind::unknownOption, word};
            break;
        }
        // The next word is taken as the argument whatever it looks like: "--render-page --help"
        // stores "--help" as the path, and no help is requested.
        CommandWord& option = line.words.emplace_back(CommandWord {word, std::nullopt});
        // Missing only at the end: what that means is the program's business.
        if (!known->argument.empty() && i + 1 < words.size()) option.argument = words[++i];
    }
    return line;
}

bool CommandLine::has(std::string_view option) const
{
    return std::ranges::find(words, option, &CommandWord::option) != words.end();
}

// The pointer leads into this object's words, so it is good only while they live unchanged. An
// option left without its argument is passed over.
const std::string* CommandLine::firstArgument(std::string_view option) const
{
    for (const CommandWord& word : words)
        if (word.option == option && word.argument) return &*word.argument;
    return nullptr;
}

std::vector<std::string> CommandLine::operands() const
{
    std::vector<std::string> found;
    // An empty option name marks an operand, and readCommandLine always gives those their text as
    // argument, so it can be read unchecked.
    for (const CommandWord& word : words)
        if (word.option.empty()) found.push_back(*word.argument);
    return found;
}

StandardRequest standardRequestFor(
    const std::vector<std::string>& arguments, std::span<const OptionHelp> options)
{
    // The first entry is the program's name and is skipped; an empty list has to leave before
    // subspan(1), which needs at least one element.
    if (arguments.empty()) return {};
    return readCommandLine(std::span(arguments).subspan(1), options).request;
}

// Returns the exit status after printing, 0 or 2, or -1 when nothing was requested and the program
// should carry on.
int answerStandardRequest(const StandardRequest& request, const ProgramHelp& help)
{
    switch (request.kind) {
    case StandardRequest::Kind::help:
        std::fputs(helpText(help).c_str(), stdout);
        return 0;
    case StandardRequest::Kind::version:
        std::fputs(versionText(help.program).c_str(), stdout);
        return 0;
    case StandardRequest::Kind::unknownOption:
        std::fputs(unknownOptionText(help.program, request.option).c_str(), stderr);
        return 2;
    case StandardRequest::Kind::none:
        break;
    }
    return -1;
}

}  // namespace kestrune
