// Cutting output into lines: only '\n' ends a line, pieces join across reads, malformed UTF-8
// is replaced, and output without newlines is delivered in runs of at most 1 MiB.
#include <gtest/gtest.h>

#include "engine/base/utf8.h"
#include "engine/build/line_cutter.h"

namespace kestrune {
namespace {

// Feeds pieces of output to a LineCutter and compares the lines it hands out, then checks
// isValidUtf8 on its own. cut makes a fresh cutter, passes the reads to feed in order, collects
// the finished lines in one vector and can report how many bytes still wait for a newline. Because
// unfinished bytes carry over from read to read, several tests split the same text in different
// places and expect equal lines. Tests that look at the cutter between feeds, or give it another
// limit, drive it directly.
std::vector<std::string> cut(const std::vector<std::string>& reads, std::size_t* pending = nullptr)
{
    LineCutter cutter;
    std::vector<std::string> lines;
    for (const auto& bytes : reads) cutter.feed(bytes, lines);
    if (pending) *pending = cutter.pendingSize();
    return lines;
}

TEST(LineCutter, Table)
{
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> lines;
        // Bytes left without a newline after the last read: "one\ntwo" delivers "one" and keeps
        // the 3 bytes of "two".
        std::size_t pending;
    };
    const Case cases[] = {
        {"one line in two reads", {"hel", "lo\n"}, {"hello"}, 0},
        {"carriage return stays", {"a\r\n", "b\r\r\n"}, {"a\r", "b\r\r"}, 0},
        {"empty lines", {"a\n\n\nb\n"}, {"a", "", "", "b"}, 0},
        {"no final newline", {"one\ntwo"}, {"one"}, 3},
        {"newline only", {"\n"}, {""}, 0},
        {"several lines per read, tail carried", {"x\ny", "\nz\n", "w"}, {"x", "y", "z"}, 1},
        {"lone carriage return does not end a line", {"a\rb\n"}, {"a\rb"}, 0},
    };
    for (const Case& c : cases) {
        std::size_t pending = 0;
        EXPECT_EQ(cut(c.reads, &pending), c.lines) << c.name;
        EXPECT_EQ(pending, c.pending) << c.name;
    }
}

TEST(LineCutter, MalformedUtf8BecomesReplacementCharacter)
{
    // U+FFFD, the Unicode replacement character, encoded in UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(cut({"caf\xC3\xA9\n"}), std::vector<std::string> {"caf\xC3\xA9"});
    // The literal is in two parts because a hex escape takes every hex digit that follows, and "b"
    // is one.
    EXPECT_EQ(cut({"a\xFF"
                   "b\n"}),
        std::vector<std::string> {"a" + replacement + "b"});
    // A sequence cut across two reads is joined before decoding.
    EXPECT_EQ(cut({"caf\xC3", "\xA9\n"}), std::vector<std::string> {"caf\xC3\xA9"});
    // The newline ends the line even though the lead byte still waits for its second byte, so the
    // lone byte is replaced.
    EXPECT_EQ(cut({"\xC3\n"}), std::vector<std::string> {replacement});
}

TEST(LineCutter, OutputWithoutNewlinesIsDeliveredInRunsOfOneMebibyte)
{
    const std::size_t limit = LineCutter::pendingLimit;
    LineCutter cutter;
    std::vector<std::string> lines;
    const std::string chunk(64 * 1024, 'x');
    // With a limit of 1 MiB this feeds 34 chunks of 64 KiB, 2176 KiB in all: two full runs go out
    // and 128 KiB stays pending.
    for (std::size_t written = 0; written < 2 * limit + 100 * 1024; written += chunk.size())
        cutter.feed(chunk, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), limit);
    EXPECT_EQ(lines[1].size(), limit);
    EXPECT_LT(cutter.pendingSize(), limit);

    // The rest ends at the next newline as a line of its own.
    const std::size_t rest = cutter.pendingSize();
    cutter.feed("tail\n", lines);
    ASSERT_EQ(lines.size(), 3u);
    // The 4 bytes of "tail" join what was pending; the newline itself is not counted.
    EXPECT_EQ(lines[2].size(), rest + 4);
}

TEST(LineCutter, LongLineIsCutTheSameWhateverTheReadSizes)
{
    const std::size_t limit = LineCutter::pendingLimit;
    const std::string line(limit + 10, 'y');
    const auto inOneRead = cut({line + "\n"});
    // Runs are measured from the start of the line, not of the read, so a cut after 5 bytes must
    // not move the limit.
    const auto inTwoReads = cut({line.substr(0, 5), line.substr(5) + "\n"});
    ASSERT_EQ(inOneRead.size(), 2u);
    EXPECT_EQ(inOneRead[0].size(), limit);
    EXPECT_EQ(inOneRead[1].size(), 10u);
    EXPECT_EQ(inOneRead, inTwoReads);
}

TEST(LineCutter, LineOfExactlyOneRunIsOneLineWhateverTheReadSizes)
{
    const std::size_t limit = LineCutter::pendingLimit;
    const std::string line(limit, 'z');
    const std::vector<std::string> expected {line, "next"};
    EXPECT_EQ(cut({line + "\nnext\n"}), expected);
    // The pending bytes fill a run exactly when the read ends. The newline that comes next must
    // end that run and not add an empty line after it.
    EXPECT_EQ(cut({line, "\nnext\n"}), expected);  // a pause just before the newline
    EXPECT_EQ(cut({line.substr(0, 7), line.substr(7), "\n", "next\n"}), expected);
    EXPECT_EQ(cut({line + "\n", "next\n"}), expected);

    // One byte more is a run and a line of its own, again whatever the read sizes.
    const std::vector<std::string> longer {line, "+", "next"};
    EXPECT_EQ(cut({line + "+\nnext\n"}), longer);
    EXPECT_EQ(cut({line, "+", "\nnext\n"}), longer);
}

TEST(LineCutter, RunsAreCutBeforeACharacterTheyWouldSplit)
{
    const std::size_t limit = LineCutter::pendingLimit;
    const std::string euro = "\xE2\x82\xAC";      // three bytes
    const std::string grin = "\xF0\x9F\x98\x80";  // four bytes
    struct Case {
        const char* name;
        std::string character;
        std::size_t bytesBeforeTheLimit;  // of the character, 1 to its length - 1
    };
    const Case cases[] = {
        {"e acute, 1 of 2 bytes", "\xC3\xA9", 1},
        {"euro, 1 of 3 bytes", euro, 1},
        {"euro, 2 of 3 bytes", euro, 2},
        {"emoji, 1 of 4 bytes", grin, 1},
        {"emoji, 3 of 4 bytes", grin, 3},
    };
    for (const Case& c : cases) {
        // Places the character across the limit. For the euro with 2 of 3 bytes before it, head is
        // limit - 2 bytes long and the character would end at limit + 1, so the run stops after
        // head and the whole character opens the next one.
        const std::string head(limit - c.bytesBeforeTheLimit, 'a');
        const std::string line = head + c.character + "tail";
        const std::vector<std::string> expected {head, c.character + "tail"};
        EXPECT_EQ(cut({line + "\n"}), expected) << c.name;
        // These splits end a read one byte before the limit and right at it, where the cutter may
        // hold only part of the character.
        EXPECT_EQ(cut({line.substr(0, limit - 1), line.substr(limit - 1), "\n"}), expected) << c.name;
        EXPECT_EQ(cut({line.substr(0, limit), line.substr(limit) + "\n"}), expected) << c.name;
    }

    // A character that ends exactly at the limit stays where it is.
    const std::string fits = std::string(limit - 3, 'b') + euro;
    EXPECT_EQ(cut({fits + "c\n"}), (std::vector<std::string> {fits, "c"}));
}

TEST(LineCutter, ShortRunsForTheSameRules)
{
    std::vector<std::string> lines;
    LineCutter cutter(4);
    // With runs of 4 bytes, "abcd" fits exactly and "abcde" leaves "e" over. The two euro signs
    // take 6 bytes, so the second would be split at the limit and moves to a run of its own.
    cutter.feed("abcd\nabcde\n\xE2\x82\xAC\xE2\x82\xAC\n", lines);
    EXPECT_EQ(lines, (std::vector<std::string> {"abcd", "abcd", "e", "\xE2\x82\xAC", "\xE2\x82\xAC"}));
    // A UTF-8 character can take 4 bytes, and a run of 3 could not hold one whole.
    EXPECT_THROW(LineCutter(3), std::invalid_argument);
}

TEST(Utf8, Validity)
{
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("\xE2\x80\x94 dash"));
    EXPECT_FALSE(isValidUtf8("\xFF"));
    // A lead byte with nothing after it is incomplete, hence invalid.
    EXPECT_FALSE(isValidUtf8("\xC3"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // an overlong form
}

}  // namespace
}  // namespace kestrune
