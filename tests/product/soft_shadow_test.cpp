// The soft shadow effect keeps its blur between paints: whatever the widget painted before,
// every picture must equal what a fresh widget with a fresh effect paints in the same state.
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "product/artwork_logo.h"
#include "product/artwork_shadow.h"
#include "render.h"

using namespace kestrune;

namespace {

// An opaque block inset from the widget's edges: its shadow moves when the inset or size does.
class Block : public QWidget {
public:
    explicit Block(int inset)
        : inset_(inset)
    {
        setGraphicsEffect(new SoftShadowEffect(0.6, 3, QPointF(0, 2), this));
    }
    void setInset(int inset)
    {
        inset_ = inset;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect().adjusted(inset_, inset_, -inset_, -inset_), QColor(0x1B, 0x2A, 0x6B));
    }

private:
    int inset_;
};

struct State {
    qreal scale;
    QSize size;
    int inset;
};

// The block on a transparent page with room for its shadow.
class Page {
public:
    explicit Page(const State& state)
        : block_(new Block(state.inset))
    {
        page_.resize(120, 120);
        block_->setParent(&page_);
        block_->move(20, 20);
        block_->resize(state.size);
    }
    QImage render(const State& state)
    {
        block_->resize(state.size);
        block_->setInset(state.inset);
        return test::renderWidget(page_, state.scale);
    }

private:
    QWidget page_;
    Block* block_;
};

struct Walk {
    const char* name;
    std::vector<State> states;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

class KeptShadow : public ::testing::TestWithParam<Walk> { };

TEST_P(KeptShadow, EqualsAFreshShadowInEveryState)
{
    const std::vector<State>& states = GetParam().states;
    Page page(states.front());
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage kept = page.render(states[i]);
        Page freshPage(states[i]);
        const QImage fresh = freshPage.render(states[i]);
        EXPECT_EQ(kept, fresh);
        if (i > 0) {
            // Each state casts another shadow, so a stale one would show.
            Page previous(states[i - 1]);
            const QImage before = previous.render(states[i - 1]);
            EXPECT_TRUE(before.size() != fresh.size() || before != fresh);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, KeptShadow,
    ::testing::Values(Walk {"scaleUpAndBack", {{1, {60, 60}, 0}, {2, {60, 60}, 0}, {1, {60, 60}, 0}}},
        Walk {"resized", {{2, {60, 60}, 0}, {2, {70, 50}, 0}, {2, {60, 60}, 0}}},
        Walk {"contentChanged", {{2, {60, 60}, 0}, {2, {60, 60}, 10}, {2, {60, 60}, 0}}},
        Walk {"allAtOnce", {{1, {60, 60}, 0}, {2, {50, 70}, 6}, {1.5, {60, 60}, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogoShadow, AtTwoAfterOneEqualsAFreshLogo)
{
    auto logoPage = [](QWidget& page) {
        page.resize(80, 80);
        (new RoundedPicture(50, QImage(), PictureFit::fit, 8, {0.6, 2, 1}, &page))->move(15, 15);
    };
    QWidget page, freshPage;
    logoPage(page);
    logoPage(freshPage);
    test::renderWidget(page, 1);
    EXPECT_EQ(test::renderWidget(page, 2), test::renderWidget(freshPage, 2));
}

}  // namespace
