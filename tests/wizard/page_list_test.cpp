// The page list drives the wizard: every listed page has its preview names, a screen for every
// build phase, a button row, and a place in the walk forward and back.
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "wizard/page_list.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

const std::vector<Phase::Kind> allPhases = {
    Phase::Kind::idle, Phase::Kind::running, Phase::Kind::done, Phase::Kind::failed};

TEST(PageList, DrivesEveryDerivedTable)
{
    std::set<Page> seen;
    std::set<std::string_view> names;
    for (const PageDescriptor& entry : pageList()) {
        SCOPED_TRACE(static_cast<int>(entry.id));
        EXPECT_TRUE(seen.insert(entry.id).second) << "listed twice";
        EXPECT_EQ(&pageEntry(entry.id), &entry);

        // Each preview name opens the wizard on this page, and belongs to no other page.
        ASSERT_FALSE(entry.previewNames.empty());
        for (std::string_view name : entry.previewNames) {
            EXPECT_TRUE(names.insert(name).second) << name;
            const FirstPage first = firstPageFor(std::string(name));
            EXPECT_EQ(first.page, entry.id) << name;
            EXPECT_TRUE(first.accepted);
        }

        // A screen for every phase, and a row whose forward button has the page's title.
        WizardFixture wizard;
        for (Phase::Kind phase : allPhases) {
            const ScreenMaker maker = entry.screen(phase);
            ASSERT_NE(maker, nullptr);
            std::unique_ptr<WizardScreen> screen(maker(wizard.state(), wizard.screens));
            ASSERT_NE(screen, nullptr);

            const std::vector<WizardButton> row = buttonRowFor(entry.id, phase, true);
            ASSERT_FALSE(row.empty());
            if (!entry.forwardTitle.empty()) {
                ASSERT_EQ(row.size(), 3u);
                EXPECT_EQ(row[1].title, entry.forwardTitle);
                EXPECT_EQ(row[1].action, ButtonAction::next);
            }
        }
    }
    const std::vector<std::string_view> listed = previewNames();
    EXPECT_EQ(std::set<std::string_view>(listed.begin(), listed.end()), names);
    EXPECT_EQ(listed.size(), names.size());
}

// With every page's condition met, Next walks the list in its order and the view shows the
// screen each entry makes; Back walks it again the other way, up to the build page.
TEST(PageList, OrdersTheWalkAndTheScreens)
{
    WizardFixture wizard;
    WizardState& state = wizard.state();
    state.setAccepted(true);
    state.sourceChosen("/games/setup_kestrune.exe");
    const auto pages = pageList();

    auto showsItsScreen = [&](const PageDescriptor& entry) {
        wizard.settle();
        std::unique_ptr<WizardScreen> made(
            entry.screen(wizard.installer().phase().kind())(state, wizard.screens));
        ASSERT_NE(wizard.view->screen(), nullptr);
        EXPECT_EQ(typeid(*wizard.view->screen()), typeid(*made));
    };

    ASSERT_EQ(state.page(), pages.front().id);
    showsItsScreen(pages.front());
    std::size_t place = 0;
    while (!pages[place].forwardTitle.empty()) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(state.canNext());
        state.next();
        ASSERT_LT(++place, pages.size());
        EXPECT_EQ(state.page(), pages[place].id);
        showsItsScreen(pages[place]);
        // Back and forward again, except from the page without a way back.
        if (!pages[place].forwardTitle.empty()) {
            state.back();
            EXPECT_EQ(state.page(), pages[place - 1].id);
            state.next();
        }
    }
    EXPECT_EQ(place + 1, pages.size()) << "only the last page has no way forward";
    EXPECT_FALSE(state.canNext());
    state.back();
    EXPECT_EQ(state.page(), pages[place].id) << "nothing leads back from the build page";
}

}  // namespace
}  // namespace kestrune::test
