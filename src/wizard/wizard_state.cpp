#include "wizard/wizard_state.h"

#include <cmath>

namespace kestrune {

FirstPage firstPageFor(const std::optional<std::string>& kstiPage)
{
    if (!kstiPage) return {pageList().front().id, false};
    for (const PageDescriptor& entry : pageList())
        for (std::string_view name : entry.previewNames)
            if (name == *kstiPage) return {entry.id, true};
    return {pageList().front().id, true};
}

std::vector<WizardButton> buttonRowFor(Page page, Phase::Kind phase, bool canNext, BuildStop stop)
{
    const bool stopping = stop != BuildStop::none;
    const PageDescriptor& entry = pageEntry(page);
    if (!entry.forwardTitle.empty()) {
        return {
            {"< Back", false, page != pageList().front().id, ButtonAction::back},
            {std::string(entry.forwardTitle), true, canNext, ButtonAction::next},
            {"Cancel", false, true, ButtonAction::quit},
        };
    }
    switch (phase) {
    case Phase::Kind::idle:
    case Phase::Kind::running:
        return {
            {"< Back", false, false, ButtonAction::none},
            {"Next >", false, false, ButtonAction::none},
            stop == BuildStop::slow ? WizardButton {"Stop Now", false, true, ButtonAction::killBuild}
                                    : WizardButton {"Cancel", false, !stopping, ButtonAction::cancelBuild},
        };
    case Phase::Kind::done:
        return {{"Finish", true, true, ButtonAction::finish}};
    case Phase::Kind::failed:
        return {
            {"< Back", false, true, ButtonAction::leaveFailed},
            {"Try Again", true, !stopping, ButtonAction::tryAgain},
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
    missingPart_ = inst_.missingPart();
    // The machine's findings show on the components page alone, and the way there from the source
    // page or before it passes the source page's Next, which looks again. So a wizard that opens
    // on one of those pages leaves the look (it runs a tool) out of the time to its first frame.
    if (page_ > Page::select) {
        cltOK_ = hooks_.toolsReady ? hooks_.toolsReady() : false;
        freeGB_ = hooks_.freeGB ? hooks_.freeGB() : 0;
    }

    lastPhase_ = inst_.phase();
    installerWatch_ = inst_.subscribe([this] { installerChanged(); });
}

WizardState::~WizardState() = default;

void WizardState::setAccepted(bool accepted)
{
    aboutToChange();
    accepted_ = accepted;
}

void WizardState::setUseExisting(bool useExisting)
{
    aboutToChange();
    useExisting_ = useExisting;
}

void WizardState::setLaunch(bool launch)
{
    aboutToChange();
    launch_ = launch;
}

void WizardState::setShowDetails(bool showDetails)
{
    aboutToChange();
    showDetails_ = showDetails;
}

void WizardState::setTargeted(bool targeted)
{
    if (targeted == targeted_) return;
    aboutToChange();
    targeted_ = targeted;
}

void WizardState::setPage(Page page)
{
    aboutToChange();
    page_ = page;
}

void WizardState::setPath(std::string path)
{
    aboutToChange();
    path_ = std::move(path);
}

bool WizardState::canNext() const
{
    return pageEntry(page_).canLeave(*this);
}

namespace {

// Where the page sits in the list.
std::size_t placeOf(Page page)
{
    const auto pages = pageList();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].id == page) return i;
    return 0;
}

}  // namespace

void WizardState::next()
{
    // The build page has no way forward; the list's last page is the build page.
    const PageDescriptor& leaving = pageEntry(page_);
    const std::size_t place = placeOf(page_);
    if (leaving.forwardTitle.empty() || place + 1 >= pageList().size()) return;
    setPage(pageList()[place + 1].id);
    leaving.onLeave(*this);
}

void WizardState::back()
{
    // Nothing lies before the first page, and a build is left only through its own row.
    const std::size_t place = placeOf(page_);
    if (pageEntry(page_).forwardTitle.empty() || place == 0) return;
    setPage(pageList()[place - 1].id);
}

void WizardState::preferTheGameHere()
{
    if (inst_.gameFolderPresent() && path_.empty()) setUseExisting(true);
}

std::vector<WizardButton> WizardState::buttons() const
{
    const BuildStop stop = !inst_.stopping() ? BuildStop::none
        : inst_.stopIsSlow()                 ? BuildStop::slow
                                             : BuildStop::stopping;
    return buttonRowFor(page_, inst_.phase().kind(), canNext(), stop);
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
    case ButtonAction::killBuild:
        inst_.killNow();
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
    aboutToChange();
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

void WizardState::sourceChosen(const std::optional<std::string>& path)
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
    std::string missing = inst_.missingPart();
    aboutToChange();
    cltOK_ = ready;
    aboutToChange();
    missingPart_ = std::move(missing);
    aboutToChange();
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
    aboutToChange();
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
