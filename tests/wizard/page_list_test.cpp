// The page list drives the wizard: every listed page has its previews, a widget for every build
// phase, a button row, and a place in the walk forward and back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <typeinfo>

#include "engine/installer/locations.h"
#include "home_locations.h"
#include "wizard/page_list.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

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

        // Each preview name opens the wizard on this page with its sample, and belongs to no other page.
        ASSERT_FALSE(entry.previews.empty());
        for (const PagePreview& preview : entry.previews) {
            EXPECT_TRUE(names.insert(preview.name).second) << preview.name;
            const FirstPage first = firstPageFor(std::string(preview.name));
            EXPECT_EQ(first.page, entry.id) << preview.name;
            EXPECT_TRUE(first.accepted);
            EXPECT_EQ(first.sample, preview.sample) << preview.name;
        }

        // A page for every phase, and a row whose forward button has the page's title.
        WizardFixture wizard;
        for (Phase::Kind phase : allPhases) {
            const PageMaker maker = entry.maker(phase);
            ASSERT_NE(maker, nullptr);
            std::unique_ptr<PageWidget> page(maker(wizard.state(), wizard.pageServices));
            ASSERT_NE(page, nullptr);

            const std::vector<WizardButton> row = buttonRowFor(entry.id, phase, true);
            ASSERT_FALSE(row.empty());
            if (!entry.isBuildPage && !entry.besideTheWalk) {
                ASSERT_EQ(row.size(), 3u);
                EXPECT_EQ(row[1].title, leadsToBuild(entry.id) ? "Install" : "Next >");
                EXPECT_EQ(row[1].action, ButtonAction::next);
            }
        }
    }
    // The rules that name one page each are each held by exactly one entry.
    for (bool PageDescriptor::*rule : {&PageDescriptor::isBuildPage, &PageDescriptor::takesSource,
             &PageDescriptor::watchesMachine, &PageDescriptor::besideTheWalk})
        EXPECT_EQ(
            std::ranges::count_if(pageList(), [rule](const PageDescriptor& entry) { return entry.*rule; }),
            1);
    const std::vector<std::string_view> listed = previewNames();
    EXPECT_EQ(std::set<std::string_view>(listed.begin(), listed.end()), names);
    EXPECT_EQ(listed.size(), names.size());
}

// With every page's condition met, Next walks the list in its order and the view shows the
// page each entry makes; Back walks it again the other way, up to the build page. A page beside
// the walk is never arrived at.
TEST(PageList, OrdersTheWalkAndThePages)
{
    WizardFixture wizard;
    WizardState& state = wizard.state();
    state.setAccepted(true);
    state.sourceChosen("/games/setup_kestrune.exe");
    std::vector<PageDescriptor> pages;
    for (Page page : walkPages()) pages.push_back(pageEntry(page));
    ASSERT_LT(pages.size(), pageList().size());

    auto showsItsPage = [&](const PageDescriptor& entry) {
        wizard.settle();
        std::unique_ptr<PageWidget> made(
            entry.maker(wizard.installer().phase().kind())(state, wizard.pageServices));
        ASSERT_NE(wizard.view->shownPage(), nullptr);
        EXPECT_EQ(typeid(*wizard.view->shownPage()), typeid(*made));
    };

    ASSERT_EQ(state.page(), pages.front().id);
    showsItsPage(pages.front());
    std::size_t place = 0;
    while (!pages[place].isBuildPage) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(state.canNext());
        state.next();
        ASSERT_LT(++place, pages.size());
        EXPECT_EQ(state.page(), pages[place].id);
        showsItsPage(pages[place]);
        // Back and forward again, except from the page without a way back.
        if (!pages[place].isBuildPage) {
            state.back();
            EXPECT_EQ(state.page(), pages[place - 1].id);
            state.next();
        }
    }
    EXPECT_EQ(place + 1, pages.size()) << "only the last page of the walk has no way forward";
    EXPECT_FALSE(state.canNext());
    state.back();
    EXPECT_EQ(state.page(), pages[place].id) << "nothing leads back from the build page";
}

// Each value of KSTI_PAGE opens its page with its sample build state; no builder runs in a
// preview, and none starts; a value no page lists opens the first page.
TEST(PageList, EveryPreviewOpensItsPageWithItsSample)
{
    fs::create_directories(test::homeLocations().appPath);
    struct RemoveApp {
        ~RemoveApp() { fs::remove_all(test::homeLocations().appPath); }
    } removeApp;
    const Phase noSpace =
        Phase::failed("Not enough free disk space: the build needs about 4 GB free on the disk that holds "s +
            previewHome + "/Library/Application Support/Kestrune Native.");
    struct Case {
        std::string value;
        Page page;
        Phase phase;
    };
    const std::vector<Case> cases = {
        {"welcome", Page::welcome, Phase::idle()},
        {"components", Page::components, Phase::idle()},
        {"install", Page::install, Phase::running()},
        {"done", Page::install, Phase::done()},
        {"failed", Page::install, noSpace},
        {"Install", Page::welcome, Phase::idle()},
        {"DONE", Page::welcome, Phase::idle()},
        {"", Page::welcome, Phase::idle()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto before = std::chrono::system_clock::now();
        WizardOptions options;
        options.environment = {{"KSTI_PAGE", c.value}};
        WizardFixture wizard(options);
        const auto after = std::chrono::system_clock::now();
        Installer& installer = wizard.installer();
        EXPECT_EQ(wizard.state().page(), c.page);
        EXPECT_EQ(installer.phase(), c.phase);
        EXPECT_FALSE(installer.appInstalled()) << "a preview never offers what is installed here";
        if (c.value != "install") continue;

        EXPECT_EQ(installer.step(), 7);
        EXPECT_EQ(installer.steps(), 13);
        EXPECT_EQ(installer.stepTitle(),
            "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)");
        EXPECT_THAT(installer.tail(),
            ::testing::ElementsAre(
                "[7/13] Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)",
                "lithtech.exe  import+analysis 112s", "d3d.ren       import+analysis  38s",
                "cshell.dll    import+analysis  71s"));
        EXPECT_GE(installer.started(), before - 420s);
        EXPECT_LE(installer.started(), after - 420s);
        installer.start("/some/game");
        EXPECT_EQ(installer.chosen(), std::nullopt);
        EXPECT_TRUE(installer.phase().isRunning());
    }
}

}  // namespace
}  // namespace kestrune::test
