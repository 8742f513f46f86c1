#include "wizard/page_list.h"

#include <array>
#include <chrono>

#include "engine/build/build_runner.h"
#include "engine/build/contract_words.h"
#include "engine/installer/locations.h"

#include "wizard/components_screen.h"
#include "wizard/failed_screen.h"
#include "wizard/finished_screen.h"
#include "wizard/installing_screen.h"
#include "wizard/license_screen.h"
#include "wizard/remove_screen.h"
#include "wizard/select_screen.h"
#include "wizard/welcome_screen.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

template <class Screen> WizardScreen* make(WizardState& state, const ScreenServices& services)
{
    return new Screen(state, services);
}

template <class Screen> ScreenMaker always(Phase::Kind)
{
    return &make<Screen>;
}

// The build page shows the build while it is idle or running, then its outcome.
ScreenMaker buildScreen(Phase::Kind phase)
{
    switch (phase) {
    case Phase::Kind::done:
        return &make<FinishedScreen>;
    case Phase::Kind::failed:
        return &make<FailedScreen>;
    case Phase::Kind::idle:
    case Phase::Kind::running:
        break;
    }
    return &make<InstallingScreen>;
}

// The samples of the build page's previews.

void sampleBuildUnderWay(RunnerSample& sample)
{
    sample.phase = Phase::running();
    sample.step = 7;
    sample.stepTitle = "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)";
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

constexpr std::array<PagePreview, 1> welcomePreviews {{{"welcome"}}};
constexpr std::array<PagePreview, 1> licensePreviews {{{"license"}}};
constexpr std::array<PagePreview, 1> selectPreviews {{{"select"}}};
constexpr std::array<PagePreview, 1> componentsPreviews {{{"components"}}};
constexpr std::array<PagePreview, 1> removePreviews {{{"remove"}}};
constexpr std::array<PagePreview, 3> installPreviews {{
    {"install", &sampleBuildUnderWay},
    {"done", &sampleBuildDone},
    {"failed", &sampleBuildFailed},
}};

const std::array<PageDescriptor, 6> pages {{
    {.id = Page::welcome, .previews = welcomePreviews, .screen = &always<WelcomeScreen>},
    {.id = Page::license,
        .previews = licensePreviews,
        .screen = &always<LicenseScreen>,
        .canLeave = [](const WizardState& state) { return state.accepted(); }},
    {.id = Page::select,
        .previews = selectPreviews,
        .screen = &always<SelectScreen>,
        .canLeave = [](const WizardState& state) { return state.sourceChosen(); },
        .takesSource = true},
    {.id = Page::components,
        .previews = componentsPreviews,
        .screen = &always<ComponentsScreen>,
        .canLeave =
            [](const WizardState& state) {
                return state.compilerToolsReady() && state.freeGB() >= WizardState::neededGB;
            },
        .watchesMachine = true},
    {.id = Page::install, .previews = installPreviews, .screen = &buildScreen, .isBuildPage = true},
    {.id = Page::remove, .previews = removePreviews, .screen = &always<RemoveScreen>, .besideTheWalk = true},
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
    return static_cast<std::size_t>(&pageEntry(page) - pages.data());
}

const PageDescriptor& firstPageWith(bool PageDescriptor::*rule)
{
    for (const PageDescriptor& entry : pages)
        if (entry.*rule) return entry;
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
    const std::size_t next = placeOf(page) + 1;
    return !pageEntry(page).isBuildPage && !pageEntry(page).besideTheWalk && next < pages.size() &&
        pages[next].isBuildPage;
}

}  // namespace kestrune
