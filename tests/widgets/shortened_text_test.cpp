// What shows of a long text: lines cut between characters with a note of their size, lines past
// the limit left out with a note of how many, and selections that copy the whole text behind them.
#include "widgets/shortened_text.h"

#include <gtest/gtest.h>

#include "widgets/fonts.h"
#include "widgets/text_block.h"

namespace kestrune {
namespace {

// At most 10 bytes show of a line, and lines are added until the shown bytes reach 25. The total
// does not cut a line: four lines of 6 bytes make 24, so a fifth still shows in full and brings it
// to 30.
constexpr TextLimits limits {10, 25};

TEST(ShortenedText, TextWithinTheLimitsShowsAsItIs)
{
    // The last text has two lines of exactly 10 bytes, so a line at the limit is not yet cut.
    for (const std::string whole : {"", "one", "one\ntwo\n\nthree", "0123456789\n0123456789"}) {
        SCOPED_TRACE(whole);
        const ShortenedText text(whole, limits);
        EXPECT_FALSE(text.isShortened());
        EXPECT_EQ(text.shown().toStdString(), whole);
        EXPECT_EQ(text.wholeBetween(0, static_cast<int>(text.shown().size())).toStdString(), whole);
    }
}

TEST(ShortenedText, ALongLineShowsItsBeginningAndANoteAndTheLinesAfterIt)
{
    const std::string whole = "head\n" + std::string(5000, 'x') + "\ntail";
    const ShortenedText text(whole, limits);
    EXPECT_TRUE(text.isShortened());
    const QStringList lines = text.shown().split('\n');
    // Three lines mean that the note adds no line break. The tail also shows that a cut line
    // counts towards the total by what shows of it: 4 + 10 bytes stay under 25, where 5000 would
    // have ended the text.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "head");
    EXPECT_TRUE(lines[1].startsWith("xxxxxxxxxx…")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("shortened")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "tail");
}

TEST(ShortenedText, SelectionsCopyTheWholeTextBehindThem)
{
    const std::string longLine(5000, 'x');
    const std::string whole = "head\n" + longLine + "\ntail";
    const ShortenedText text(whole, limits);
    const QString& shown = text.shown();
    // Both positions are searched for, since the tail's place depends on the note's length. The
    // note itself starts at 15: "head" and its newline take 5 characters, the kept x's 10.
    const int noteStart = static_cast<int>(shown.indexOf(QChar(0x2026)));
    const int tailStart = static_cast<int>(shown.lastIndexOf('\n')) + 1;
    // Positions count characters of the shown text, and `to` is exclusive. The note stands for the
    // 4990 hidden x's as one piece: a selection that ends before it copies only the 10 shown, one
    // that takes in a single character of it copies all 4990, and one that starts inside it copies
    // them too, without the 10 before.
    const struct {
        const char* name;
        int from, to;
        std::string whole;
    } cases[] = {
        {"everything", 0, static_cast<int>(shown.size()), whole},
        {"before the cut", 0, 7, "head\nxx"},
        {"up to the note", 5, noteStart, std::string(10, 'x')},
        {"into the note", 5, noteStart + 1, longLine},
        {"from inside the note", noteStart + 3, tailStart + 2, std::string(4990, 'x') + "\nta"},
        {"after the note", tailStart, tailStart + 4, "tail"},
        {"nothing", 3, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.wholeBetween(c.from, c.to).toStdString(), c.whole);
    }
}

TEST(ShortenedText, CutsBetweenCharactersNeverInsideOne)
{
    // "é" is two bytes: ten bytes hold five, eleven still five.
    std::string accents;
    for (int i = 0; i < 100; ++i) accents += "é";
    for (std::size_t lineBytes : {10u, 11u}) {
        // The accents are 200 bytes, far under the total of 1000, so only the line limit acts
        // here.
        const ShortenedText text(accents, {lineBytes, 1000});
        EXPECT_TRUE(text.shown().startsWith(QString(5, QChar(0xE9)) + QChar(0x2026))) << lineBytes;
        // Half of a two-byte character would decode to the replacement character.
        EXPECT_FALSE(text.shown().contains(QChar::ReplacementCharacter));
        EXPECT_EQ(text.wholeBetween(0, static_cast<int>(text.shown().size())).toStdString(), accents);
        // The single-line function has to cut at the same place: five letters, then the ellipsis.
        EXPECT_EQ(shortenedLine(accents, lineBytes).left(6), QString(5, QChar(0xE9)) + QChar(0x2026));
    }
}

TEST(ShortenedText, LinesPastTheTotalAreLeftOutWithTheirCount)
{
    std::string whole;
    // The last line gets no newline, which would otherwise add an empty line and change the count
    // in the note.
    for (int i = 0; i < 1000; ++i) whole += "line " + std::to_string(i) + (i < 999 ? "\n" : "");
    const ShortenedText text(whole, limits);
    const QStringList lines = text.shown().split('\n');
    // "line 0" to "line 4" reach the 25 bytes; the 995 after them are left out.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], "line 4");
    EXPECT_EQ(lines[5], "… and 995 more lines");
    EXPECT_EQ(text.wholeBetween(0, static_cast<int>(text.shown().size())).toStdString(), whole);
    const int noteStart = static_cast<int>(text.shown().lastIndexOf('\n')) + 1;
    EXPECT_TRUE(text.wholeBetween(noteStart, noteStart + 1).startsWith("line 5\nline 6\n"));
}

TEST(ShortenedLine, KeepsAShortLineAndCutsALongOneWithItsSize)
{
    EXPECT_EQ(shortenedLine("cc -c a.c", 1024), "cc -c a.c");
    // Exactly 1024 bytes still fit; the cut starts with one byte more.
    EXPECT_EQ(shortenedLine(std::string(1024, 'y'), 1024), QString(1024, 'y'));
    // 4 << 20 is 4,194,304 bytes, or 4 MiB, so the note gives its size in that unit.
    const QString cut = shortenedLine(std::string(4 << 20, 'y'), 1024);
    EXPECT_TRUE(cut.startsWith(QString(1024, 'y') + QChar(0x2026)));
    EXPECT_LT(cut.size(), 1024 + 60);
    EXPECT_TRUE(cut.contains("MiB")) << cut.mid(1024).toStdString();
}

TEST(ShortenedText, ATextBlockCopiesTheWholeTextOfWhatIsSelected)
{
    const std::string whole = "head\n" + std::string(5000, 'x') + "\ntail";
    TextBlock block(QString(), tahoma(11), Qt::black);
    block.setSelectable(true);
    block.setShortenedText(ShortenedText(whole, limits));
    // text() gives the shortened form, about 20 characters and the note, while the selection below
    // copies 5010.
    EXPECT_LT(block.text().size(), 100);
    block.selectAll();
    EXPECT_EQ(block.selectedText().toStdString(), whole);

    // Plain text set afterwards copies as itself.
    block.setText("plain");
    // The block must have dropped the earlier ShortenedText by now, or this selection would be
    // looked up in the old whole text.
    block.selectAll();
    EXPECT_EQ(block.selectedText(), "plain");
}

}  // namespace
}  // namespace kestrune
