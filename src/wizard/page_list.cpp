/*
 * Holds the wizard's pages as one ordered table and answers questions about it: where a page
 * stands, which page has a given rule, which belong to the walk and which previews there are. An
 * entry creates no widget itself; its maker takes the build's phase and returns the function that
 * constructs the page. The order of the table carries meaning, since places are counted in it and
 * the page that leads to the build is found by looking one entry ahead.
 */
#include "wizard/page_list.h"

#include <array>
#include <chrono>

#include "engine/build/build_runner.h"
#include "engine/build/contract_words.h"
#include "engine/installer/locations.h"

#include "wizard/components_page.h"
#include "wizard/failed_page.h"
#include "wizard/finished_page.h"
#include "wizard/installing_page.h"
#include "wizard/license_page.h"
#include "wizard/remove_page.h"
#include "wizard/select_page.h"
#include "wizard/welcome_page.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

template <class PageType> PageWidget* make(WizardState& state, const PageServices& services)
{
    // No parent is passed, so the caller has to give the page one or delete it.
    return new PageType(state, services);
}

// Gives pages that look the same in every phase the signature that buildPageMaker() has, so the
// table can hold both.
template <class PageType> PageMaker always(Phase::Kind)
{
    return &make<PageType>;
}

// The build page shows the build while it is idle or running, then its outcome.
PageMaker buildPageMaker(Phase::Kind phase)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a phase is added.
    switch (phase) {
    case Phase::Kind::done:
        return &make<FinishedPage>;
    case Phase::Kind::failed:
        return &make<FailedPage>;
    case Phase::Kind::idle:
    case Phase::Kind::running:
        break;
    }
    return &make<InstallingPage>;
}

// The samples of the build page's previews.

void sampleBuildUnderWay(RunnerSample& sample)
{
    sample.phase = Phase::running();
    sample.step = 7;
    sample.stepTitle = "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)";
    // Set back from the present moment, so the preview has time to show: 420 seconds read as 7 min
    // 0 s.
    sample.started = BuildRunner::Clock::now() - std::chrono::seconds(420);
    sample.tail = {
        "[7/13] Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)",
        "lithtech.exe  import+analysis 112s",
        "d3d.ren       import+analysis  38s",
        "cshell.dll    import+analysis  71s",
    };
}

void sampleBuildDone(RunnerSample& sample)
{
    sample.phase = Phase::done();
}

void sampleBuildFailed(RunnerSample& sample)
{
    sample.phase =
        Phase::failed("Not enough free disk space: the build needs " + contract::neededSpaceInWords() +
            " free on the disk that holds " + locationsFor(previewHome).supportDir + ".");
}

// These arrays last as long as the program, so the table's entries can refer to them.
constexpr std::array<PagePreview, 1> welcomePreviews {{{"welcome"}}};
constexpr std::array<PagePreview, 1> licensePreviews {{{"license"}}};
constexpr std::array<PagePreview, 1> selectPreviews {{{"select"}}};
constexpr std::array<PagePreview, 1> componentsPreviews {{{"components"}}};
constexpr std::array<PagePreview, 1> removePreviews {{{"remove"}}};
// One page with three previews: each function sets the phase from which buildPageMaker() then
// picks the installing, finished or failed page.
constexpr std::array<PagePreview, 3> installPreviews {{
    {"install", &sampleBuildUnderWay},
    {"done", &sampleBuildDone},
    {"failed", &sampleBuildFailed},
}};

// The order here is the order of the walk. Each id stands once, as pageEntry() stops at the first
// match, and a page with no condition for going on leaves canLeave unset.
const std::array<PageDescriptor, 6> pages {{
    {.id = Page::welcome, .previews = welcomePreviews, .maker = &always<WelcomePage>},
    {.id = Page::license,
        .previews = licensePreviews,
        .maker = &always<LicensePage>,
        .canLeave = [](const WizardState& state) { return state.accepted(); }},
    {.id = Page::select,
        .previews = selectPreviews,
        .maker = &always<SelectPage>,
        .canLeave = [](const WizardState& state) { return state.sourceChosen(); },
        .takesSource = true},
    {.id = Page::components,
        .previews = componentsPreviews,
        .maker = &always<ComponentsPage>,
        .canLeave =
            [](const WizardState& state) {
                // Both must hold, and free space of exactly neededGB is enough.
                return state.compilerToolsReady() && state.freeGB() >= WizardState::neededGB;
            },
        .watchesMachine = true},
    {.id = Page::install, .previews = installPreviews, .maker = &buildPageMaker, .isBuildPage = true},
    {.id = Page::remove, .previews = removePreviews, .maker = &always<RemovePage>, .besideTheWalk = true},
}};

}  // namespace

std::span<const PageDescriptor> pageList()
{
    return pages;
}

std::string previewSource()
{
    return std::string(previewHome) + "/Downloads/setup_kestrune_ashen_vow_1.3_sample.exe";
}

std::vector<std::string_view> previewNames()
{
    // Names come in table order, with the three of the build page between "components" and
    // "remove".
    std::vector<std::string_view> names;
    for (const PageDescriptor& entry : pages)
        for (const PagePreview& preview : entry.previews) names.push_back(preview.name);
    return names;
}

const PageDescriptor& pageEntry(Page page)
{
    for (const PageDescriptor& entry : pages)
        if (entry.id == page) return entry;
    return pages.front();  // unreachable: every page is listed
}

std::size_t placeOf(Page page)
{
    // This works because pageEntry() returns a reference into the table, not a copy: the distance
    // from the first entry is the index, 0 for welcome and 4 for install.
    return static_cast<std::size_t>(&pageEntry(page) - pages.data());
}

const PageDescriptor& firstPageWith(bool PageDescriptor::*rule)
{
    for (const PageDescriptor& entry : pages)
        if (entry.*rule) return entry;
    // When no entry has the rule the first page comes back, so a caller cannot tell that from a
    // match.
    return pages.front();
}

std::vector<Page> walkPages()
{
    std::vector<Page> walk;
    for (const PageDescriptor& entry : pages)
        if (!entry.besideTheWalk) walk.push_back(entry.id);
    return walk;
}

bool leadsToBuild(Page page)
{
    // For components, at 3, next is 4, the build page, so the answer is true; for select it is
    // false. The size test has to come before pages[next], or the last entry could read past the
    // end.
    const std::size_t next = placeOf(page) + 1;
    return !pageEntry(page).isBuildPage && !pageEntry(page).besideTheWalk && next < pages.size() &&
        pages[next].isBuildPage;
}

}  // namespace kestrune
