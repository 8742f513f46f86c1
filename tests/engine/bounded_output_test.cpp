// Whatever a builder prints, the runner's memory stays bounded and it keeps what a person needs:
// real bash builders that flood after their report, print megabyte lines, end without a newline;
// and what a terminal would show of a line (escapes, '\r', directional overrides).
#include <gtest/gtest.h>

#include <fstream>

#include "engine/build/build_runner.h"
#include "engine/build/kept_output.h"
#include "engine/build/terminal_text.h"
#include "temp_folder.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;

// Bash scripts are run through a real BuildRunner, and the phase, the message, the kept tail and
// the test process's own peak memory are checked against fixed limits. runBuilder writes the
// script, drives the queue until the phase is no longer running, and returns an Outcome that the
// tests compare with expected text. The memory figure depends on order: resident size first, then
// the reset of the peak, then the build, then the peak. The later tests skip processes and feed
// terminalText, sizeText, keptLine and latestState directly.
long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    return -1;
}

// Holds values, because the runner they come from is destroyed when runBuilder returns.
struct Outcome {
    Phase phase;
    std::vector<std::string> tail;
    double peakMbAboveStart = 0;
};

// Runs `body` as a bash builder through the real runner; the peak memory is measured around it.
Outcome runBuilder(const std::string& body)
{
    test::TempFolder folder;
    const auto script = folder.path() / "build.sh";
    // The temporary stream is flushed and closed at the end of this statement, so the script is
    // complete before the runner starts it.
    std::ofstream(script) << body;
    // Declared before the runner that uses it, so it is destroyed after the runner.
    test::TestMainQueue queue;
    BuildRunner runner(queue);
    const long startKb = statusKilobytes("VmRSS:");
    // Writing 5 resets VmHWM to the current resident size. Without it, a higher peak from an
    // earlier test in the same process would be charged to this build.
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    runner.start(script.string(), {{"PATH", "/usr/bin:/bin"}, {"LC_ALL", "C"}});
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a timeout the Outcome still carries a running phase, which the callers' own checks
    // then reject.
    EXPECT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning(); }, 120s)) << body;
    const long peakKb = statusKilobytes("VmHWM:");
    // Both figures are in kB and the divisor is a double, so a growth of 51200 kB gives 50.0.
    return {runner.phase(), runner.tail(), (peakKb - startKb) / 1024.0};
}

std::size_t tailBytes(const std::vector<std::string>& tail)
{
    std::size_t bytes = 0;
    for (const auto& line : tail) bytes += line.size();
    return bytes;
}

// The figure the README states: a build's output costs the installer less than this.
constexpr double boundMb = 100;

TEST(BoundedOutput, BuildersThatPrintWithoutEnd)
{
    struct Case {
        const char* name;
        std::string body;
        std::string messageStart;
    };
    // The two 450-line cases print 450 MiB, over four times boundMb, so holding all the output
    // would fail the test. With the long lines before the report, the message must still begin at
    // the report line; with them inside it, the line is cut to keptLineBytes and its note gives
    // the full size.
    const Case cases[] = {
        {"a flood after the report (a tool still running, a yes)",
            "echo 'The build stopped at step 2 of 2: Linking'\n"
            "timeout 4 yes 'ld: still printing after the report, line after line' \n"
            "exit 1\n",
            "The build stopped at step 2 of 2: Linking\nld: still printing"},
        {"450 lines of 1 MiB",
            "for i in $(seq 450); do head -c 1048576 /dev/zero | tr '\\0' y; echo; done\n"
            "echo 'The build stopped at step 1 of 1: x'; exit 1\n",
            "The build stopped at step 1 of 1: x"},
        {"450 lines of 1 MiB inside the report",
            "echo 'The build stopped at step 1 of 1: x'\n"
            "for i in $(seq 450); do head -c 1048576 /dev/zero | tr '\\0' y; echo; done\n"
            "exit 1\n",
            "The build stopped at step 1 of 1: x\n" + std::string(keptLineBytes, 'y') +
                " \u2026 (shortened, 1.00 MiB in all)"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runBuilder(c.body);
        // Stops the whole test on the first build that did not fail, because the checks below read
        // the failure message.
        ASSERT_TRUE(outcome.phase.isFailed()) << c.name;
        const std::string& message = outcome.phase.message();
        EXPECT_TRUE(message.starts_with(c.messageStart)) << c.name << ": " << message.substr(0, 200);
        // The report keeps its head and its end, and says how much it left out.
        EXPECT_LT(message.size(), (ReportLines::headLines + ReportLines::tailLines + 1) * 1200) << c.name;
        // Lines and bytes are limited separately: a few long lines could pass the first check and
        // many short ones the second.
        EXPECT_LE(outcome.tail.size(), tailLimit) << c.name;
        EXPECT_LE(tailBytes(outcome.tail), tailByteLimit) << c.name;
        // The figure covers the test process alone; memory used by bash, head and tr is not in it.
        EXPECT_LT(outcome.peakMbAboveStart, boundMb) << c.name;
        std::cout << "[ figure   ] " << c.name << ": peak " << outcome.peakMbAboveStart
                  << " MB above the start\n";
    }
}

TEST(BoundedOutput, ReportKeepsItsHeadAndEndAndCountsWhatItLeftOut)
{
    const Outcome outcome = runBuilder("echo 'The build stopped at step 3 of 9: Packing'\n"
                                       "for i in $(seq 1 1000); do echo \"detail $i\"; done\n"
                                       "exit 1\n");
    const std::string& message = outcome.phase.message();
    EXPECT_TRUE(message.starts_with("The build stopped at step 3 of 9: Packing\ndetail 1\n"));
    // The report has 1001 lines, its first line and 1000 details. The head holds the first line
    // and details 1 to 99, the end holds details 901 to 1000, and 1001 - 100 - 100 leaves 801.
    EXPECT_NE(
        message.find("\ndetail 99\n\u2026 (801 more lines left out) \u2026\ndetail 901\n"), std::string::npos)
        << message.substr(0, 2000);
    EXPECT_TRUE(message.ends_with("\ndetail 1000"));
}

// U+FFFD takes three bytes in UTF-8, so the result is 3 * count bytes long.
std::string replacements(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "\uFFFD";
    return text;
}

TEST(BoundedOutput, TheLastLineCountsWithoutANewline)
{
    struct Case {
        const char* name;
        std::string body;
        Phase phase;
        std::vector<std::string> tail;
    };
    // The long line of z's keeps its first keptLineBytes and also what follows the '\r', so its
    // newest state is not lost in the cut. 3000000 bytes over 1048576 give the 2.86 MiB in the
    // notes. For malformed bytes the limit applies to the three-byte replacements, hence
    // keptLineBytes / 3 of them.
    const Case cases[] = {
        {"a report", "printf 'The build stopped at step 2 of 2: Linking'; exit 1\n",
            Phase::failed("The build stopped at step 2 of 2: Linking"),
            {"The build stopped at step 2 of 2: Linking"}},
        {"a progress line", "printf 'x\\n[2/2] Done'\n", Phase::done(), {"x", "[2/2] Done"}},
        {"a line that was delivered in runs",
            "head -c 3000000 /dev/zero | tr '\\0' z; printf '\\rthe latest state'\n", Phase::done(),
            {std::string(keptLineBytes, 'z') + "\rthe latest state \u2026 (shortened, 2.86 MiB in all)"}},
        // A malformed byte shows as U+FFFD (three bytes) but counts as the one byte it was.
        {"malformed bytes", "printf '\\377\\377 ok\\n'; head -c 3000000 /dev/zero | tr '\\0' '\\377'\n",
            Phase::done(),
            {"\uFFFD\uFFFD ok", replacements(keptLineBytes / 3) + " \u2026 (shortened, 2.86 MiB in all)"}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runBuilder(c.body);
        EXPECT_EQ(outcome.phase, c.phase) << c.name;
        EXPECT_EQ(outcome.tail, c.tail) << c.name;
    }
}

TEST(TerminalText, ShowsWhatATerminalWould)
{
    struct Case {
        const char* name;
        std::string line;
        std::string shown;
    };
    // Some literals are split because a hex escape takes in all hex digits after it: "\x9B"
    // followed directly by "31m" would be read as one number. The dash case shares its first two
    // bytes, E2 80, with the override, so the third byte must decide.
    const Case cases[] = {
        {"plain", "plain text\tand a tab", "plain text\tand a tab"},
        {"gcc's colours", "\x1B[01m\x1B[Kmain.c:3:5:\x1B[m\x1B[K \x1B[01;31m\x1B[Kerror: \x1B[m\x1B[Kno",
            "main.c:3:5: error: no"},
        {"cmake and ninja", "\x1B[1m\x1B[32m-- Configuring done\x1B[0m", "-- Configuring done"},
        {"cursor moves and erases", "\x1B[2K\x1B[1G[12/80] cc\x1B[?25l", "[12/80] cc"},
        {"a title (OSC, ended by BEL)", "\x1B]0;building\aok", "ok"},
        {"a link (OSC 8, ended by ESC \\)", "\x1B]8;;http://x\x1B\\here\x1B]8;;\x1B\\", "here"},
        {"C1 controls as characters",
            "\xC2\x9B"
            "31mred\xC2\x9B"
            "0m",
            "red"},
        {"a charset switch",
            "\x1B(Bok\x1B"
            "7",
            "ok"},
        {"an escape cut short", "text\x1B[01;3", "text"},
        {"curl's progress", "  0 of 9 MB\r 45 of 9 MB\r100 of 9 MB", "100 of 9 MB"},
        {"a line ending in \\r\\n", "[3/9] Copying\r", "[3/9] Copying"},
        {"right-to-left override",
            "file \xE2\x80\xAE"
            "live.sh",
            "file <RLO>live.sh"},
        {"isolates and embeddings",
            "\xE2\x81\xA6"
            "a\xE2\x81\xA9\xE2\x80\xAB"
            "b\xE2\x80\xAC\xE2\x81\xA7\xE2\x81\xA8",
            "<LRI>a<PDI><RLE>b<PDF><RLI><FSI>"},
        {"other characters of that block stay",
            "a\xE2\x80\x94"
            "b",
            "a\xE2\x80\x94"
            "b"},
        {"bell and backspace go", "a\a\bb", "ab"},
        {"several lines, each on its own", "one\x1B[0m\ntwo\rTWO", "one\nTWO"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminalText(c.line), c.shown) << c.name;
}

TEST(KeptOutput, SizesAsTheNotesSayThem)
{
    EXPECT_EQ(sizeText(512), "512 bytes");
    EXPECT_EQ(sizeText(1536), "1.50 KiB");
    EXPECT_EQ(sizeText(8u << 20), "8.00 MiB");
    EXPECT_EQ(keptLine({"short", 5}), "short");
    // The text is six bytes long while the count says two: the count is the size as received and
    // may be smaller than the text.
    EXPECT_EQ(keptLine({"\uFFFD\uFFFD", 2}), "\uFFFD\uFFFD") << "two malformed bytes, shown whole";
    EXPECT_EQ(keptLine({std::string(2000, 'a'), 2000}),
        std::string(keptLineBytes, 'a') + " \u2026 (shortened, 1.95 KiB in all)");
    // Cut between characters: a euro sign that would be split goes whole.
    const std::string euros = std::string(keptLineBytes - 1, 'a') + "\xE2\x82\xAC";
    // The euro sign's first byte would be the last one kept, so the text ends one byte under the
    // limit, while the note still counts the whole line.
    EXPECT_EQ(keptLine({euros, euros.size()}),
        std::string(keptLineBytes - 1, 'a') + " \u2026 (shortened, 1.00 KiB in all)");
}

TEST(KeptOutput, LatestStateOfALineStillBeingWritten)
{
    const std::string dots(3000, '.');
    // The 500 malformed bytes grow to 1500 bytes of replacements and are cut, yet the note gives
    // the 500 received. In the last case the text before '\r' is dropped first, then the dots are
    // shortened.
    const std::pair<std::string, std::string> cases[] = {
        {"  12%\r  13%", "  13%"},
        {"  12%\r  13%\r", "  13%"},  // the next state has not begun
        {"Downloading", "Downloading"},
        {"\r\xE2\x82", "\uFFFD"},  // a character cut by the read
        {std::string(500, '\xFF'), replacements(keptLineBytes / 3) + " \u2026 (shortened, 500 bytes in all)"},
        {"0%\r" + dots, std::string(keptLineBytes, '.') + " \u2026 (shortened, 2.93 KiB in all)"},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(latestState(bytes), shown) << bytes;
}

}  // namespace
}  // namespace kestrune
