// Cutting output into lines: only '\n' ends a line, pieces join across reads, malformed UTF-8
// is replaced, and output without newlines is delivered in runs of at most 1 MiB.
#include <gtest/gtest.h>

#include "engine/line_cutter.h"
#include "engine/utf8.h"

namespace kestrune {
namespace {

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
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(cut({"caf\xC3\xA9\n"}), std::vector<std::string> {"caf\xC3\xA9"});
    EXPECT_EQ(cut({"a\xFF"
                   "b\n"}),
        std::vector<std::string> {"a" + replacement + "b"});
    // A sequence cut across two reads is joined before decoding.
    EXPECT_EQ(cut({"caf\xC3", "\xA9\n"}), std::vector<std::string> {"caf\xC3\xA9"});
    EXPECT_EQ(cut({"\xC3\n"}), std::vector<std::string> {replacement});
}

TEST(LineCutter, OutputWithoutNewlinesIsDeliveredInRunsOfOneMebibyte)
{
    const std::size_t limit = LineCutter::pendingLimit;
    LineCutter cutter;
    std::vector<std::string> lines;
    const std::string chunk(64 * 1024, 'x');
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
    EXPECT_EQ(lines[2].size(), rest + 4);
}

TEST(LineCutter, LongLineIsCutTheSameWhateverTheReadSizes)
{
    const std::size_t limit = LineCutter::pendingLimit;
    const std::string line(limit + 10, 'y');
    const auto inOneRead = cut({line + "\n"});
    const auto inTwoReads = cut({line.substr(0, 5), line.substr(5) + "\n"});
    ASSERT_EQ(inOneRead.size(), 2u);
    EXPECT_EQ(inOneRead[0].size(), limit);
    EXPECT_EQ(inOneRead[1].size(), 10u);
    EXPECT_EQ(inOneRead, inTwoReads);
}

TEST(Utf8, Validity)
{
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("\xE2\x80\x94 dash"));
    EXPECT_FALSE(isValidUtf8("\xFF"));
    EXPECT_FALSE(isValidUtf8("\xC3"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // an overlong form
}

}  // namespace
}  // namespace kestrune
