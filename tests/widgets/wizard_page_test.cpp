/*
 * Checks where a wizard page puts its content and how large it makes it, and how the two lines of
 * its header are spaced. A table of cases pairs a content widget with the size it should get; each
 * is put in a page of fixed size whose layout is activated by hand, because the pages are never
 * shown. Other tests render the page or its header to an image and read colours or rows of ink, so
 * they check what is drawn as well as the geometry.
 */
#include "widgets/wizard_page.h"

#include <QLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/text_line.h"
#include "widgets/xp_choices.h"

using namespace kestrune;

namespace {

// The page area under the title bar is 520 wide; 300 high leaves room to spare below any content.
constexpr int pageWidth = 520, pageHeight = 300;
// The content's corner: under the 62-point band and the 2-point etched line, 16 points in.
constexpr int contentLeft = 16, contentTop = XPWizardPage::headerHeight + 2 + 16;
// With a 62-point band the content starts at 62 + 2 + 16 = 80, which leaves a room of 520 - 32 =
// 488 by 300 - 80 - 16 = 204.
constexpr int roomWidth = pageWidth - 2 * 16, roomHeight = pageHeight - contentTop - 16;

// The margins are zero so that the content's size is that of its rows and the gaps between them.
// The spacing stays the style's own, so tests that need it read it from the layout.
QWidget* stack(std::initializer_list<QWidget*> children)
{
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : children) rows->addWidget(child);
    return content;
}

const QString longText = "Setup builds the game from your own copy of it. The build takes a while, and the "
                         "wizard keeps your Mac awake while it runs; you can cancel it at any time.";

// `make` builds a new widget on every call. `expected` runs after the layout, on the same widget,
// so it can answer from that widget's own hints.
struct Case {
    const char* name;
    std::function<QWidget*()> make;
    // The content's expected size in a 488 x 204 room.
    std::function<QSize(QWidget&)> expected;
};

// The table is built before main runs, when no QApplication exists yet and no widget may be
// created; that is why it holds functions and not widgets.
const Case cases[] = {
    {"two radio rows: full width, natural height",
        [] {
            return stack({new XPRadio("Use the game already on this Mac", true, {}),
                new XPRadio("Choose a file", false, {})});
        },
        [](QWidget& w) { return QSize(roomWidth, w.sizeHint().height()); }},
    {"fixed size: as it is",
        [] {
            auto* w = new QWidget;
            w->setFixedSize(100, 40);
            return w;
        },
        [](QWidget&) { return QSize(100, 40); }},
    {"horizontal Maximum: its natural width",
        [] {
            auto* w = stack({new XPRadio("Narrow", false, {})});
            // Maximum makes the size hint the upper limit, so the content must stay narrower than
            // the 488 points on offer.
            w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
            return w;
        },
        [](QWidget& w) { return w.sizeHint(); }},
    {"wrapped text: the height of its lines at the room's width",
        [] { return stack({new TextBlock(longText, tahoma(), fixed::black)}); },
        [](QWidget& w) { return QSize(roomWidth, w.heightForWidth(roomWidth)); }},
    {"vertical Expanding: fills the room",
        [] {
            auto* w = stack({new XPRadio("Fill", false, {})});
            w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            return w;
        },
        [](QWidget&) { return QSize(roomWidth, roomHeight); }},
    {"a stack holding something that expands: fills the room",
        [] {
            auto* filler = new QWidget;
            // Only the inner widget expands. The stack keeps its default policy, and the wish for
            // more height has to reach the page through the stack's layout.
            filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            return stack({new XPRadio("Above the box", false, {}), filler});
        },
        [](QWidget&) { return QSize(roomWidth, roomHeight); }},
    {"taller than the room: keeps its height, cut off by the page",
        [] {
            auto* w = new QWidget;
            // Starting at 80, a height of 400 ends at 480, far below the page's 300; the content
            // must be neither squeezed nor moved up.
            w->setFixedSize(100, 400);
            return w;
        },
        [](QWidget&) { return QSize(100, 400); }},
};

TEST(XPWizardPage, ContentStandsAtTheTopLeftAtItsNaturalSize)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* content = c.make();
        XPWizardPage page("Select Components", "Choose what Setup should install on your Mac.", content);
        page.resize(pageWidth, pageHeight);
        page.layout()->activate();
        EXPECT_EQ(content->pos(), QPoint(contentLeft, contentTop));
        EXPECT_EQ(content->size(), c.expected(*content));
    }
}

TEST(XPWizardPage, WrappedTextTakesMoreThanOneLine)
{
    QWidget* content = stack({new TextBlock(longText, tahoma(), fixed::black)});
    XPWizardPage page("Welcome", "Kestrune Native", content);
    page.resize(320, pageHeight);
    page.layout()->activate();
    EXPECT_EQ(content->width(), 320 - 32);
    EXPECT_GT(content->height(), 2 * lineHeight(tahoma()));
    // The upper bound of 204 is the whole room: wrapped text gets the height of its lines and is
    // not stretched to fill the page.
    EXPECT_LT(content->height(), pageHeight - contentTop - 16);
}

class WizardPagePixels : public ::testing::TestWithParam<qreal> { };

TEST_P(WizardPagePixels, RadioRowsKeepTheirHeightsAtTheTop)
{
    auto* first = new XPRadio("Use the game already on this Mac", false, {});
    auto* second = new XPRadio("Choose a file or folder", true, {});
    QWidget* content = stack({first, second});
    XPWizardPage page("Select Source", "Where is your copy of the game?", content);
    page.resize(pageWidth, pageHeight);
    page.layout()->activate();
    // Has to follow the page's layout, which gives the content its size; only then can the rows be
    // placed inside it.
    content->layout()->activate();
    const int spacing = content->layout()->spacing();
    EXPECT_EQ(first->geometry(), QRect(QPoint(0, 0), first->sizeHint()));
    EXPECT_EQ(second->geometry(), QRect(QPoint(0, first->sizeHint().height() + spacing), second->sizeHint()));
    // Pins the first row's height plus the spacing to a number, since the pixel positions below
    // are built on 19.
    EXPECT_EQ(second->y(), 19);

    // The second row's green dot, at the centre of its 13-point circle.
    const QImage image = test::renderWidget(page, GetParam());
    // Comes to (22.5, 105.5) in points, which is pixel (22, 105) at scale 1 and (45, 211) at scale
    // 2.
    const QPointF dot(contentLeft + 6.5, contentTop + 19 + 6.5);
    EXPECT_EQ(test::pixelAt(image, dot.x(), dot.y()), QColor(0x21, 0xA1, 0x21));
    // The first radio is off, so the same spot in its circle must not be green.
    EXPECT_NE(test::pixelAt(image, contentLeft + 6.5, contentTop + 6.5), QColor(0x21, 0xA1, 0x21));
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, WizardPagePixels, ::testing::Values(1.0, 2.0));

}  // namespace

namespace {

// The rows (device pixels) of an image that hold ink, by a test of each pixel in the columns.
std::vector<int> inkRows(
    const QImage& image, int fromColumn, int toColumn, const std::function<bool(int x, int y)>& isInk)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x < toColumn; ++x)
            if (isInk(x, y)) {
                rows.push_back(y);
                // One inked pixel is enough. Leaving the row here lists it once, and the rows come
                // out in ascending order, as runStarts needs.
                break;
            }
    return rows;
}

// The first row of each run of consecutive rows.
std::vector<int> runStarts(const std::vector<int>& rows)
{
    std::vector<int> starts;
    // Rows 4, 5, 6, 10, 11 give the starts 4 and 10; an empty list gives none.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1) starts.push_back(rows[i]);
    return starts;
}

TEST(XPWizardPage, TitleAndSubtitleStandFourPointsApartByPixels)
{
    // Two device pixels to the point let positions be measured to half a point. Rows are counted
    // in device pixels and divided by this to get points.
    const qreal scale = 2;
    XPWizardPage page(
        "License Agreement", "Please read the following notice before continuing.", new QWidget);
    page.resize(pageWidth, pageHeight);
    page.layout()->activate();
    page.header()->layout()->activate();
    const QList<TextLine*> lines = page.header()->findChildren<TextLine*>();
    ASSERT_EQ(lines.size(), 2);
    // Relies on the header having the title as the earlier of its two TextLine children.
    TextLine* title = lines[0];
    TextLine* subtitle = lines[1];

    // Where the ink of each line starts inside its own box, drawn alone on nothing.
    const auto inkTopAlone = [&](TextLine& line) {
        const QImage alone = test::renderWidget(line, scale);
        // The line is drawn on a transparent image, so alpha alone tells ink from nothing; the
        // threshold leaves out the faint edges of smoothed glyphs.
        const auto rows = inkRows(
            alone, 0, alone.width(), [&](int x, int y) { return alone.pixelColor(x, y).alpha() > 96; });
        // A line without ink gives -1, which the assertions below catch before the value is used
        // in a sum.
        return rows.empty() ? -1 : rows.front();
    };
    const int titleInk = inkTopAlone(*title), subtitleInk = inkTopAlone(*subtitle);
    ASSERT_GE(titleInk, 0);
    ASSERT_GE(subtitleInk, 0);

    // The same ink in the band, over its vertical gradient (column 4 holds no text).
    const QImage band = test::renderWidget(*page.header(), scale);
    const auto rows = inkRows(band, 16 * scale, 300 * scale, [&](int x, int y) {
        // Each pixel is compared with the background of its own row, so the gradient from top to
        // bottom cancels out and only text differs enough to count.
        const QColor pixel = band.pixelColor(x, y), background = band.pixelColor(4 * scale, y);
        return std::abs(pixel.lightness() - background.lightness()) > 96;
    });
    const std::vector<int> starts = runStarts(rows);
    ASSERT_GE(starts.size(), 2u);
    // Taking off the blank rows above the glyphs turns the first ink row into the top of the box:
    // ink at row 30 in the band and at row 6 alone would give (30 - 6) / 2 = 12 points.
    const double titleTop = (starts.front() - titleInk) / scale;
    // The subtitle's ink starts in the first run that begins below the title's box.
    const double titleBottom = titleTop + title->height();
    // Text can break into several runs of rows, so the second run need not be the subtitle; runs
    // that start within the title's box are passed over.
    const auto subtitleRun =
        std::find_if(starts.begin(), starts.end(), [&](int start) { return start / scale >= titleBottom; });
    ASSERT_NE(subtitleRun, starts.end());
    const double subtitleTop = (*subtitleRun - subtitleInk) / scale;

    // The tolerance of half a point is one device row at this scale.
    EXPECT_NEAR(subtitleTop - titleBottom, 4, 0.5);
    // The two lines are centred together in the 62-point band.
    EXPECT_NEAR((titleTop + subtitleTop + subtitle->height()) / 2, XPWizardPage::headerHeight / 2.0, 1);
}

}  // namespace
