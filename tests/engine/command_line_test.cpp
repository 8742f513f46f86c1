// The command-line rules shared by the programs: which request the arguments make, and the texts.
#include "engine/base/command_line.h"

#include <gtest/gtest.h>

#include "engine/base/release.h"

using namespace kestrune;

namespace {

constexpr std::array<OptionHelp, 2> options {{
    {"--render-page", "PATH", "draw a page"},
    {"--list", "", "list"},
}};

StandardRequest requestFor(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "program");
    return standardRequestFor(arguments, options);
}

}  // namespace

TEST(StandardRequest, TheFirstOfHelpVersionOrAnUnknownOptionDecides)
{
    using Kind = StandardRequest::Kind;
    struct Case {
        std::vector<std::string> arguments;
        StandardRequest expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{"--list", "operand", "-"}, {}},
        {{"--help"}, {Kind::help, {}}},
        {{"--version"}, {Kind::version, {}}},
        {{"--list", "--version", "--help"}, {Kind::version, {}}},
        {{"--help", "--bogus"}, {Kind::help, {}}},
        {{"--bogus", "--help"}, {Kind::unknownOption, "--bogus"}},
        {{"-x"}, {Kind::unknownOption, "-x"}},
        {{"--render-page=a.png"}, {Kind::unknownOption, "--render-page=a.png"}},
        {{"--HELP"}, {Kind::unknownOption, "--HELP"}},
        // An option's argument is never read as an option, whatever it looks like.
        {{"--render-page", "--help"}, {}},
        {{"--render-page", "--bogus", "--list"}, {}},
        // An option with its argument missing is the program's business.
        {{"--render-page"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestFor(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
}

TEST(HelpText, ListsEveryOptionAndVariableWithUsageFirst)
{
    const std::array<VariableHelp, 1> variables {{{"KSTI_PAGE", "the first screen"}}};
    const std::string text = helpText({"program", "[OPTION]...", "Does things.", options, variables});
    EXPECT_TRUE(text.starts_with("Usage: program [OPTION]...\nDoes things.\n")) << text;
    for (const char* line : {"  --render-page PATH      draw a page\n", "  --list                  list\n",
             "  --help                  show this help and exit\n",
             "  --version               show the version and exit\n", "Environment:\n",
             "  KSTI_PAGE               the first screen\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(VersionAndUnknownOption, AreTheUsualLines)
{
    EXPECT_EQ(versionText("program"), "program " + std::string(release::version) + "\n");
    EXPECT_EQ(unknownOptionText("program", "--bogus"),
        "program: unrecognized option '--bogus'\nTry 'program --help' for more information.\n");
}

TEST(Release, VersionHasThreeNumbers)
{
    const std::string version(release::version);
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}
