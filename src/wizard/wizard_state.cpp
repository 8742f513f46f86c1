#include "wizard/wizard_state.h"

#include <cmath>

namespace kestrune {

FirstPage firstPageFor(const std::optional<std::string>& kstiPage)
{
    if (!kstiPage) return {Page::welcome, false};
    const std::string& value = *kstiPage;
    if (value == "license") return {Page::license, true};
    if (value == "select") return {Page::select, true};
    if (value == "components") return {Page::components, true};
    if (value == "install" || value == "done" || value == "failed") return {Page::install, true};
    return {Page::welcome, true};
}

std::vector<WizardButton> buttonRowFor(Page page, Phase::Kind phase, bool canNext)
{
    if (page != Page::install) {
        return {
            {"< Back", false, page != Page::welcome, ButtonAction::back},
            {page == Page::components ? "Install" : "Next >", true, canNext, ButtonAction::next},
            {"Cancel", false, true, ButtonAction::quit},
        };
    }
    switch (phase) {
    case Phase::Kind::idle:
    case Phase::Kind::running:
        return {
            {"< Back", false, false, ButtonAction::none},
            {"Next >", false, false, ButtonAction::none},
            {"Cancel", false, true, ButtonAction::cancelBuild},
        };
    case Phase::Kind::done:
        return {{"Finish", true, true, ButtonAction::finish}};
    case Phase::Kind::failed:
        return {
            {"< Back", false, true, ButtonAction::leaveFailed},
            {"Try Again", true, true, ButtonAction::tryAgain},
            {"Cancel", false, true, ButtonAction::quit},
        };
    }
    return {};
}

WizardState::WizardState(
    Installer& installer, MainQueue& queue, WizardHooks hooks, const Environment& environment)
    : inst_(installer),
      queue_(queue),
      hooks_(std::move(hooks)),
      self_(std::make_shared<WizardState*>(this))
{
    const auto found = environment.find("KSTI_PAGE");
    const FirstPage first =
        firstPageFor(found == environment.end() ? std::nullopt : std::optional<std::string>(found->second));
    page_ = first.page;
    accepted_ = first.accepted;
    cltOK_ = hooks_.toolsReady ? hooks_.toolsReady() : false;
    freeGB_ = hooks_.freeGB ? hooks_.freeGB() : 0;

    lastPhase_ = inst_.phase();
    installerWatch_ = inst_.subscribe([this] { installerChanged(); });
}

WizardState::~WizardState() = default;

void WizardState::setAccepted(bool accepted)
{
    willChange();
    accepted_ = accepted;
}

void WizardState::setUseExisting(bool useExisting)
{
    willChange();
    useExisting_ = useExisting;
}

void WizardState::setLaunch(bool launch)
{
    willChange();
    launch_ = launch;
}

void WizardState::setShowDetails(bool showDetails)
{
    willChange();
    showDetails_ = showDetails;
}

void WizardState::setTargeted(bool targeted)
{
    if (targeted == targeted_) return;
    willChange();
    targeted_ = targeted;
}

void WizardState::setPage(Page page)
{
    willChange();
    page_ = page;
}

void WizardState::setPath(std::string path)
{
    willChange();
    path_ = std::move(path);
}

bool WizardState::canNext() const
{
    switch (page_) {
    case Page::welcome:
        return true;
    case Page::license:
        return accepted_;
    case Page::select:
        return useExisting_ || !path_.empty();
    case Page::components:
        return cltOK_ && freeGB_ >= neededGB;
    case Page::install:
        return false;
    }
    return false;
}

void WizardState::next()
{
    switch (page_) {
    case Page::welcome:
        setPage(Page::license);
        break;
    case Page::license:
        setPage(Page::select);
        if (inst_.gameFolderPresent() && path_.empty()) setUseExisting(true);
        break;
    case Page::select:
        setPage(Page::components);
        recheckMachine();
        break;
    case Page::components:
        setPage(Page::install);
        startBuild();
        break;
    case Page::install:
        break;
    }
}

void WizardState::back()
{
    switch (page_) {
    case Page::welcome:
    case Page::install:
        break;
    case Page::license:
        setPage(Page::welcome);
        break;
    case Page::select:
        setPage(Page::license);
        break;
    case Page::components:
        setPage(Page::select);
        break;
    }
}

std::vector<WizardButton> WizardState::buttons() const
{
    return buttonRowFor(page_, inst_.phase().kind(), canNext());
}

void WizardState::press(ButtonAction action)
{
    // Only what the row shows, enabled, may act: a stale click on a button that has since
    // been disabled or replaced does nothing.
    bool offered = false;
    for (const WizardButton& button : buttons())
        offered = offered || (button.action == action && button.enabled);
    if (!offered) return;

    switch (action) {
    case ButtonAction::none:
        break;
    case ButtonAction::back:
        back();
        break;
    case ButtonAction::next:
        if (canNext()) next();
        break;
    case ButtonAction::quit:
        if (hooks_.terminate) hooks_.terminate();
        break;
    case ButtonAction::cancelBuild:
        inst_.cancel();
        break;
    case ButtonAction::finish:
        if (launch_) inst_.playGame();
        if (hooks_.terminate) hooks_.terminate();
        break;
    case ButtonAction::leaveFailed:
        inst_.setPhase(Phase::idle());
        // The phase reaction may already have run (or run later): either way, end on the source page.
        setPage(Page::select);
        break;
    case ButtonAction::tryAgain:
        startBuild();
        break;
    }
}

void WizardState::close()
{
    if (inst_.phase().isRunning()) inst_.cancel();
    if (hooks_.terminate) hooks_.terminate();
}

void WizardState::timerTick(Clock::time_point now)
{
    willChange();
    tick_ = now;
    if (page_ == Page::components) recheckMachine();
}

bool WizardState::drop(const std::vector<std::string>& paths)
{
    if (page_ != Page::select || paths.empty()) return false;
    setPath(paths.front());
    setUseExisting(false);
    return true;
}

void WizardState::chosen(const std::optional<std::string>& path)
{
    if (!path) return;
    setPath(*path);
    setUseExisting(false);
}

long long WizardState::elapsedSeconds() const
{
    const auto elapsed = std::chrono::duration<double>(tick_ - inst_.started()).count();
    return static_cast<long long>(std::trunc(elapsed));
}

void WizardState::recheckMachine()
{
    const bool ready = hooks_.toolsReady ? hooks_.toolsReady() : false;
    const double free = hooks_.freeGB ? hooks_.freeGB() : 0;
    willChange();
    cltOK_ = ready;
    willChange();
    freeGB_ = free;
}

void WizardState::startBuild()
{
    inst_.start(useExisting_ ? std::nullopt : std::optional<std::string>(path_));
}

void WizardState::installerChanged()
{
    // Observers hear of a change before it is made: look at the phase once the change is done,
    // on a later turn of the main queue, and only once for a burst of changes.
    willChange();
    if (phaseCheckPosted_) return;
    phaseCheckPosted_ = true;
    std::weak_ptr<WizardState*> weakSelf = self_;
    queue_.post([weakSelf] {
        if (auto self = weakSelf.lock()) (*self)->reactToPhase();
    });
}

void WizardState::reactToPhase()
{
    phaseCheckPosted_ = false;
    const Phase now = inst_.phase();
    if (now == lastPhase_) return;
    lastPhase_ = now;
    inst_.refresh();
    if (now.isIdle() && page_ == Page::install) setPage(Page::components);
}

}  // namespace kestrune
