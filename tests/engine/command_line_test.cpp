// The command-line rules shared by the programs: which request the arguments make, and the texts.
#include "engine/base/command_line.h"

#include <gtest/gtest.h>

#include "engine/base/release.h"

using namespace kestrune;

namespace {

// Checks how a table of options turns program arguments into a request and a list of words, and
// how the help, version and error texts come out. The parsing tests share the small table below,
// which has one option that takes an argument and one flag, and they compare whole results.
// requestFor goes through standardRequestFor with a program name in front, while the CommandLine
// tests give readCommandLine the arguments alone. The text tests match exact strings, so spacing
// and line ends count.
constexpr std::array<OptionHelp, 2> options {{
    {"--render-page", "PATH", "draw a page"},
    {"--list", "", "list"},
}};

// Takes the arguments by value, so that putting the program name in front changes only this copy
// and the caller can still print the case as written.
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
    // An expected {} is a default StandardRequest: nothing on the line decided, and the program
    // carries on. Arguments are scanned from the left and the first match wins, so "--help
    // --bogus" is help and "--bogus --help" is an unknown option.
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

// What each program reads from: the words up to the request, options with their arguments.
TEST(CommandLine, ReadsOptionsArgumentsAndOperandsInOrderUpToTheRequest)
{
    using Kind = StandardRequest::Kind;
    using Words = std::vector<CommandWord>;
    struct Case {
        std::vector<std::string> arguments;
        StandardRequest request;
        Words words;
    };
    // A word with an empty name is an operand; one with no argument is a flag or an option whose
    // argument is missing. In "--render-page --list --render-page" the first option swallows
    // "--list" as its argument, and the last has nothing left to take.
    const Case cases[] = {
        {{}, {}, {}},
        {{"--list", "a.sh", "-", ""}, {}, Words {{"--list", {}}, {"", "a.sh"}, {"", "-"}, {"", ""}}},
        {{"x", "--render-page", "-", "y"}, {}, Words {{"", "x"}, {"--render-page", "-"}, {"", "y"}}},
        {{"--render-page", "--list", "--render-page"}, {},
            Words {{"--render-page", "--list"}, {"--render-page", std::nullopt}}},
        {{"--list", "--help", "b"}, {Kind::help, {}}, Words {{"--list", {}}}},
        {{"a", "--version"}, {Kind::version, {}}, Words {{"", "a"}}},
        {{"a", "--bogus", "--help"}, {Kind::unknownOption, "--bogus"}, Words {{"", "a"}}},
        {{"--", "b"}, {Kind::unknownOption, "--"}, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.arguments, options);
        EXPECT_EQ(line.request, c.request) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(line.words, c.words) << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, AnswersForTheFirstOptionThatHasAnArgument)
{
    // "a" and "c" belong to --render-page, but "b" follows a flag and so counts as an operand.
    const std::vector<std::string> arguments {"--render-page", "a", "--list", "b", "--render-page", "c"};
    const CommandLine line = readCommandLine(arguments, options);
    EXPECT_TRUE(line.has("--list"));
    EXPECT_FALSE(line.has("--help"));
    // Has to stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE(line.firstArgument("--render-page"), nullptr);
    EXPECT_EQ(*line.firstArgument("--render-page"), "a");
    EXPECT_EQ(line.firstArgument("--list"), nullptr) << "a flag takes none";
    EXPECT_EQ(line.operands(), std::vector<std::string> {"b"});
    const std::vector<std::string> last {"--render-page"};
    // A missing argument gives null just as an absent option does; has() tells whether the option
    // was there.
    EXPECT_EQ(readCommandLine(last, options).firstArgument("--render-page"), nullptr);
}

TEST(HelpText, ListsEveryOptionAndVariableWithUsageFirst)
{
    const std::array<VariableHelp, 1> variables {{{"KSTI_PAGE", "the first screen"}}};
    const std::string text = helpText({"program", "[OPTION]...", "Does things.", options, variables});
    EXPECT_TRUE(text.starts_with("Usage: program [OPTION]...\nDoes things.\n")) << text;
    // Descriptions line up after 26 characters: "  --list" is 8 and gets 18 spaces, "  --version"
    // is 11 and gets 15. --help and --version are not in the table, so helpText adds them itself.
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
    // Two dots and otherwise only digits: "1.2.3" passes, "1.2" and "1.2.3-rc1" fail.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}
