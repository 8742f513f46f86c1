// Reading progress lines and trimming, with the regular-expression engine's own rules.
#include <gtest/gtest.h>

#include "engine/base/trim.h"
#include "engine/build/progress_line.h"

namespace kestrune {
namespace {

TEST(ProgressLine, Table)
{
    using P = ProgressLine;
    // An expected value of nullopt means the line is no progress line at all. That differs from a
    // ProgressLine with an empty number, where the line matched but the digits did not convert:
    // "[99999999999999999999/13] huge" still yields 13 and the title.
    struct Case {
        std::string line;
        std::optional<ProgressLine> expected;
    };
    const std::string ghidra = "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)";
    // One line terminator at the very end is dropped, but a terminator anywhere before it refuses
    // the whole line. So "a\r\n" passes because the pair counts as one, while "a\r\r" fails: its
    // first "\r" would have to belong to the title. The literal before "b" is split because a hex
    // escape would otherwise take the b as another digit.
    const Case cases[] = {
        {"[7/13] " + ghidra, P {7, 13, ghidra}},
        {"[1/1] a", P {1, 1, "a"}},
        {"[0/0] ", P {0, 0, ""}},
        {"[2/9]    ", P {2, 9, ""}},
        {"[2/9]  \xC2\xA0 padded \t", P {2, 9, "padded"}},
        {"[3/9] Copying\r", P {3, 9, "Copying"}},            // '$' before a final line terminator
        {"[3/9] Copying\r\n", P {3, 9, "Copying"}},          // "\r\n" ends a line as one terminator
        {"[3/9] Copying\xE2\x80\xA8", P {3, 9, "Copying"}},  // so does the line separator
        {"[3/9] a]b", P {3, 9, "a]b"}},
        {"[99999999999999999999/13] huge", P {std::nullopt, 13, "huge"}},
        {"[4/99999999999999999999] huge", P {4, std::nullopt, "huge"}},
        {"[\xD9\xA7/13] Arabic-Indic seven", P {std::nullopt, 13, "Arabic-Indic seven"}},
        {"[2/\xEF\xBC\x91] fullwidth one", P {2, std::nullopt, "fullwidth one"}},
        {" [7/13] leading space", std::nullopt},
        {"[7/13]no space", std::nullopt},
        {"[7/13]", std::nullopt},
        {"[7-13] dash", std::nullopt},
        {"[/13] no step", std::nullopt},
        {"[3/9] a\rb", std::nullopt},  // '.' stops at a line terminator
        {"[3/9] a\r\r", std::nullopt},
        {"[3/9] a\xE2\x80\xA8"
         "b",
            std::nullopt},
        {"[3/9] a\x0B\x0B", std::nullopt},
        {"text [7/13] inside", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto actual = readProgressLine(c.line);
        // Both sides must agree on having a value before either is dereferenced; after this
        // assertion, a value in actual means there is one in expected too.
        ASSERT_EQ(actual.has_value(), c.expected.has_value()) << c.line;
        if (actual) {
            EXPECT_EQ(*actual, *c.expected) << c.line;
        }
    }
}

TEST(ProgressLine, HugeNumbersAndLongTitlesAreReadInOnePass)
{
    // These digits are far beyond any 64-bit number, so the number reads as empty while the other
    // number and the title are still returned.
    const std::string digits(200'000, '9');
    EXPECT_EQ(
        readProgressLine("[" + digits + "/13] huge step"), (ProgressLine {std::nullopt, 13, "huge step"}));
    EXPECT_EQ(
        readProgressLine("[4/" + digits + "] huge count"), (ProgressLine {4, std::nullopt, "huge count"}));

    // 1 << 20 gives a title of 1,048,576 characters. The "\r" after it must go without costing any
    // of them.
    const std::string title(1 << 20, 't');
    EXPECT_EQ(readProgressLine("[5/13] " + title + "\r"), (ProgressLine {5, 13, title}));
    // Nothing follows the closing bracket, not even the required space, so the line is refused
    // after both long numbers.
    EXPECT_EQ(readProgressLine("[" + digits + "/" + digits + "]"), std::nullopt);
}

TEST(Trim, SpaceSeparatorsAndTabOnly)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Spaces of several encoded lengths are removed from the ends, while "\r" and "\n" stay,
    // unlike under the other rule. "em space" is a literal of its own because its first letter
    // would be read as part of the hex escape.
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"\ta\t", "a"},
        {"\xC2\xA0no-break\xC2\xA0", "no-break"},
        {"\xE2\x80\x83"
         "em space",
            "em space"},
        {"\xE3\x80\x80ideographic", "ideographic"},
        {"line\r", "line\r"},
        {"\nline", "\nline"},
        {"\xE2\x80\x8Bzero width", "\xE2\x80\x8Bzero width"},  // a format character, not a space
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(trimmed(c.text, TrimRule::spacesInLine), c.expected) << c.text;
}

TEST(Trim, AsciiWhitespaceTakesLineBreaksButNoUnicodeSpace)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Blanks inside the text stay, as in "path with spaces". In the ideographic case the newline
    // goes while the leading wide space is kept.
    const Case cases[] = {
        {"/Library/Developer/CommandLineTools\n", "/Library/Developer/CommandLineTools"},
        {" \t\r\n\v\fpath with spaces\r\n", "path with spaces"},
        {"\xC2\xA0no-break\xC2\xA0", "\xC2\xA0no-break\xC2\xA0"},  // not an ASCII blank
        {"\xE3\x80\x80ideographic\n", "\xE3\x80\x80ideographic"},
        {"\n\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(trimmed(c.text, TrimRule::asciiWhitespace), c.expected) << c.text;
}

}  // namespace
}  // namespace kestrune
