#include "widgets/wizard_page.h"

#include <QLayout>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/xp_choices.h"

using namespace kestrune;

namespace {

// The page area under the title bar is 520 wide; 300 high leaves room to spare below any content.
constexpr int pageWidth = 520, pageHeight = 300;
// The content's corner: under the 62-point band and the 2-point etched line, 16 points in.
constexpr int contentLeft = 16, contentTop = XPWizardPage::headerHeight + 2 + 16;
constexpr int roomWidth = pageWidth - 2 * 16, roomHeight = pageHeight - contentTop - 16;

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

struct Case {
    const char* name;
    std::function<QWidget*()> make;
    // The content's expected size in a 488 x 204 room.
    std::function<QSize(QWidget&)> expected;
};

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
            filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            return stack({new XPRadio("Above the box", false, {}), filler});
        },
        [](QWidget&) { return QSize(roomWidth, roomHeight); }},
    {"taller than the room: keeps its height, cut off by the page",
        [] {
            auto* w = new QWidget;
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
    content->layout()->activate();
    const int spacing = content->layout()->spacing();
    EXPECT_EQ(first->geometry(), QRect(QPoint(0, 0), first->sizeHint()));
    EXPECT_EQ(second->geometry(), QRect(QPoint(0, first->sizeHint().height() + spacing), second->sizeHint()));
    EXPECT_EQ(second->y(), 19);

    // The second row's green dot, at the centre of its 13-point circle.
    const QImage image = test::renderWidget(page, GetParam());
    const QPointF dot(contentLeft + 6.5, contentTop + 19 + 6.5);
    EXPECT_EQ(test::pixelAt(image, dot.x(), dot.y()), QColor(0x21, 0xA1, 0x21));
    EXPECT_NE(test::pixelAt(image, contentLeft + 6.5, contentTop + 6.5), QColor(0x21, 0xA1, 0x21));
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, WizardPagePixels, ::testing::Values(1.0, 2.0));

}  // namespace
