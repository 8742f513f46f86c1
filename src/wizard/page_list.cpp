#include "wizard/page_list.h"

#include <array>

#include "wizard/components_screen.h"
#include "wizard/failed_screen.h"
#include "wizard/finished_screen.h"
#include "wizard/installing_screen.h"
#include "wizard/license_screen.h"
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

void stay(WizardState&)
{
}

constexpr std::array<std::string_view, 1> welcomeNames {"welcome"};
constexpr std::array<std::string_view, 1> licenseNames {"license"};
constexpr std::array<std::string_view, 1> selectNames {"select"};
constexpr std::array<std::string_view, 1> componentsNames {"components"};
constexpr std::array<std::string_view, 3> installNames {"install", "done", "failed"};

const std::array<PageDescriptor, 5> pages {{
    {Page::welcome, welcomeNames, &always<WelcomeScreen>, [](const WizardState&) { return true; }, &stay,
        "Next >"},
    {Page::license, licenseNames, &always<LicenseScreen>,
        [](const WizardState& state) { return state.accepted(); },
        [](WizardState& state) { state.preferTheGameHere(); }, "Next >"},
    {Page::select, selectNames, &always<SelectScreen>,
        [](const WizardState& state) { return state.useExisting() || !state.path().empty(); },
        [](WizardState& state) { state.recheckMachine(); }, "Next >"},
    {Page::components, componentsNames, &always<ComponentsScreen>,
        [](const WizardState& state) {
            return state.cltOK() && state.freeGB() >= WizardState::neededGB && !state.installer().stopping();
        },
        [](WizardState& state) { state.startBuild(); }, "Install"},
    {Page::install, installNames, &buildScreen, [](const WizardState&) { return false; }, &stay, ""},
}};

}  // namespace

std::span<const PageDescriptor> pageList()
{
    return pages;
}

std::vector<std::string_view> previewNames()
{
    std::vector<std::string_view> names;
    for (const PageDescriptor& entry : pages)
        names.insert(names.end(), entry.previewNames.begin(), entry.previewNames.end());
    return names;
}

const PageDescriptor& pageEntry(Page page)
{
    for (const PageDescriptor& entry : pages)
        if (entry.id == page) return entry;
    return pages.front();  // unreachable: every page is listed
}

}  // namespace kestrune
