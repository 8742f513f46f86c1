// TextBlock keeps its layout between calls: after any change of text or width, its hints, its
// pixels and its mouse hits must be those of a fresh block showing the same text at that width.
#include <QAccessible>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/text_block.h"

using namespace kestrune;

namespace {

struct Shown {
    QString text;
    int width;
};

struct Walk {
    const char* name;
    std::vector<Shown> steps;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

const QString shortText = QStringLiteral("Short words");
const QString longText = QStringLiteral("A much longer sentence that wraps onto several lines when narrow");
const QString twoParagraphs = QStringLiteral("First paragraph here\nSecond one, a bit longer than the first");

class KeptLayout : public ::testing::TestWithParam<Walk> { };

TEST_P(KeptLayout, AnswersAsAFreshBlockAfterEveryChange)
{
    const std::vector<Shown>& steps = GetParam().steps;
    TextBlock block(steps.front().text, tahoma(11), Qt::black);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Shown& step = steps[i];
        SCOPED_TRACE(i);
        if (block.text() != step.text) block.setText(step.text);
        TextBlock fresh(step.text, tahoma(11), Qt::black);
        EXPECT_EQ(block.sizeHint(), fresh.sizeHint());
        EXPECT_EQ(block.minimumSizeHint(), fresh.minimumSizeHint());
        EXPECT_EQ(block.heightForWidth(step.width), fresh.heightForWidth(step.width));
        block.resize(step.width, block.heightForWidth(step.width));
        fresh.resize(step.width, fresh.heightForWidth(step.width));
        EXPECT_EQ(test::renderWidget(block, 2), test::renderWidget(fresh, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, KeptLayout,
    ::testing::Values(Walk {"newTextSameWidth", {{shortText, 120}, {longText, 120}, {shortText, 120}}},
        Walk {"sameTextNewWidth", {{longText, 300}, {longText, 90}, {longText, 300}}},
        Walk {"newParagraphs", {{longText, 150}, {twoParagraphs, 150}, {twoParagraphs, 110}}},
        Walk {"emptied", {{longText, 150}, {QString(), 150}, {longText, 150}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextBlockLayout, NewTextWrapsAtTheSameWidth)
{
    // The same width, a longer text: a layout kept from the short one would still say one line.
    TextBlock block(shortText, tahoma(11), Qt::black);
    const int oneLine = block.heightForWidth(120);
    block.setText(longText);
    EXPECT_GE(block.heightForWidth(120), 3 * oneLine);
}

TEST(TextBlockLayout, DoubleClickFindsTheWordOfTheNewText)
{
    // The mouse maps through the layout: after new text at the same width it must hit the new words.
    TextBlock block(QStringLiteral("aaaa bbbb"), tahoma(11), Qt::black);
    block.setSelectable(true);
    block.resize(300, block.heightForWidth(300));
    test::renderWidget(block, 1);
    block.setText(QStringLiteral("iiiiiiiiiiii wwwwwwwwwwww"));
    const int x = block.sizeHint().width() - 5;  // inside the last word
    QTest::mouseDClick(&block, Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(block.selectedText(), QStringLiteral("wwwwwwwwwwww"));
}

}  // namespace

TEST(TextBlockReading, ScreenReadersReadItByLineAndWordWithTheMouseSelection)
{
    TextBlock block("First line of the notice.\nSecond line.", tahoma(), Qt::black);
    block.resize(400, 100);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&block);
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), block.text().size());
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(30, QAccessible::LineBoundary, &start, &end).trimmed(), "Second line.");
    EXPECT_EQ(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end).trimmed(), "line");
    EXPECT_FALSE(text->characterRect(0).isEmpty());

    EXPECT_EQ(text->selectionCount(), 0);
    block.setSelectable(true);
    text->setSelection(0, 6, 10);
    EXPECT_EQ(block.selectedText(), "line");
    EXPECT_EQ(text->selectionCount(), 1);
    // Only a click focuses selectable text: it is no Tab stop, and does not say it is one.
    EXPECT_FALSE(face->state().focusable);
}
