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

StandardRequest standardRequestFor(
    const std::vector<std::string>& arguments, std::span<const OptionHelp> options)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == helpOption.name) return {StandardRequest::Kind::help, {}};
        if (argument == versionOption.name) return {StandardRequest::Kind::version, {}};
        if (argument.size() < 2 || argument[0] != '-') continue;  // an operand
        const auto known = std::ranges::find(options, std::string_view(argument), &OptionHelp::name);
        if (known == options.end()) return {StandardRequest::Kind::unknownOption, argument};
        if (!known->argument.empty()) ++i;  // its argument may look like anything, "-" included
    }
    return {};
}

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
