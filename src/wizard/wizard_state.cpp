#include "wizard/wizard_state.h"

#include <QCoreApplication>
#include <cmath>

#include "engine/installer/locations.h"

namespace kestrune {

FirstPage firstPageFor(const std::optional<std::string>& kstiPage)
{
    if (!kstiPage) return {pageList().front().id, false};
    const std::size_t sourcePage = placeOf(firstPageWith(&PageDescriptor::takesSource).id);
    for (const PageDescriptor& entry : pageList())
        for (const PagePreview& preview : entry.previews)
            if (preview.name == *kstiPage)
                return {entry.id, true, preview.sample, true,
                    placeOf(entry.id) > sourcePage ? previewSource() : ""};
    return {pageList().front().id, true, nullptr, true};
}

std::optional<std::string> kstiPageIn(const Environment& environment)
{
    const auto found = environment.find("KSTI_PAGE");
    if (found == environment.end()) return std::nullopt;
    return found->second;
}

// The buttons' words, marked for translation: the view says them in the user's language.
constexpr const char* backWord = QT_TRANSLATE_NOOP("WizardButtons", "< Back");
constexpr const char* nextWord = QT_TRANSLATE_NOOP("WizardButtons", "Next >");
constexpr const char* installWord = QT_TRANSLATE_NOOP("WizardButtons", "Install");
constexpr const char* cancelWord = QT_TRANSLATE_NOOP("WizardButtons", "Cancel");
constexpr const char* stopNowWord = QT_TRANSLATE_NOOP("WizardButtons", "Stop Now");
constexpr const char* finishWord = QT_TRANSLATE_NOOP("WizardButtons", "Finish");
constexpr const char* tryAgainWord = QT_TRANSLATE_NOOP("WizardButtons", "Try Again");
constexpr const char* removeWord = QT_TRANSLATE_NOOP("WizardButtons", "Remove");
constexpr const char* deleteWord = QT_TRANSLATE_NOOP("WizardButtons", "Delete");
constexpr const char* keepWord = QT_TRANSLATE_NOOP("WizardButtons", "Keep");

std::vector<WizardButton> removalRowFor(GameRemoval::Stage stage, bool canRemove)
{
    using Stage = GameRemoval::Stage;
    switch (stage) {
    case Stage::measuring:
    case Stage::listed:
    case Stage::refused:
        return {
            {backWord, false, true, ButtonAction::back},
            {removeWord, true, canRemove, ButtonAction::removeGame},
            {cancelWord, false, true, ButtonAction::quit},
        };
    case Stage::removing:
        // Short, and stopped half-way it would leave parts nobody named.
        return {
            {backWord, false, false, ButtonAction::none},
            {removeWord, true, false, ButtonAction::none},
            {cancelWord, false, false, ButtonAction::none},
        };
    case Stage::askingToDelete:
        // What cannot be got back is never the default.
        return {
            {deleteWord, false, true, ButtonAction::deleteLeft},
            {keepWord, true, true, ButtonAction::keepLeft},
            {cancelWord, false, true, ButtonAction::quit},
        };
    case Stage::finished:
        return {
            {backWord, false, true, ButtonAction::back},
            {finishWord, true, true, ButtonAction::quit},
        };
    }
    return {};
}

std::vector<WizardButton> buttonRowFor(Page page, Phase::Kind phase, bool canNext, BuildStop stop)
{
    const bool stopping = stop != BuildStop::none;
    if (pageEntry(page).besideTheWalk) return removalRowFor(GameRemoval::Stage::listed, canNext);
    if (!pageEntry(page).isBuildPage) {
        return {
            {backWord, false, page != pageList().front().id, ButtonAction::back},
            {leadsToBuild(page) ? installWord : nextWord, true, canNext, ButtonAction::next},
            {cancelWord, false, true, ButtonAction::quit},
        };
    }
    switch (phase) {
    case Phase::Kind::idle:
    case Phase::Kind::running:
        return {
            {backWord, false, false, ButtonAction::none},
            {nextWord, false, false, ButtonAction::none},
            stop == BuildStop::slow ? WizardButton {stopNowWord, false, true, ButtonAction::killBuild}
                                    : WizardButton {cancelWord, false, !stopping, ButtonAction::cancelBuild},
        };
    case Phase::Kind::done:
        return {{finishWord, true, true, ButtonAction::finish}};
    case Phase::Kind::failed:
        return {
            {backWord, false, true, ButtonAction::leaveFailed},
            {tryAgainWord, true, !stopping, ButtonAction::tryAgain},
            {cancelWord, false, true, ButtonAction::quit},
        };
    }
    return {};
}

namespace {

// A preview's sample build state goes on the runner before the state first reads the clock or
// the build: the sample's elapsed time is then exactly what the sample says.
Installer& withSample(Installer& installer, PreviewSample sample)
{
    if (!sample) return installer;
    RunnerSample shown = installer.sample();
    sample(shown);
    installer.showSample(std::move(shown));
    return installer;
}

}  // namespace

WizardState::WizardState(Installer& installer, MainQueue& queue, WizardHooks hooks, FirstPage first)
    : installer_(withSample(installer, first.sample)),
      queue_(queue),
      hooks_(std::move(hooks)),
      page_(first.page),
      accepted_(first.accepted),
      preview_(first.preview),
      path_(std::move(first.source)),
      self_(std::make_shared<WizardState*>(this))
{
    missingPart_ = installer_.missingPart();
    // The way to the page that shows the machine's findings looks at the machine on arrival. So a
    // wizard that opens before that page leaves the look (it runs a tool) out of the time to its
    // first frame; one that opens on it or after it looks now.
    if (!pageEntry(page_).besideTheWalk &&
        placeOf(page_) >= placeOf(firstPageWith(&PageDescriptor::watchesMachine).id)) {
        compilerToolsReady_ = hooks_.toolsReady ? hooks_.toolsReady() : false;
        freeGB_ = hooks_.freeGB ? hooks_.freeGB() : 0;
    }

    lastPhase_ = installer_.phase();
    installerWatch_ = installer_.subscribe([this] { installerChanged(); });
    if (pageEntry(page_).besideTheWalk) openRemoval();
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
    const PageDescriptor& entry = pageEntry(page_);
    if (entry.isBuildPage) return false;
    if (entry.besideTheWalk) return removal_ && removal_->canRemove();
    // No build starts while the last build's processes are being stopped, nor without a source.
    if (leadsToBuild(page_) && (installer_.stopping() || !sourceChosen())) return false;
    return !entry.canLeave || entry.canLeave(*this);
}

void WizardState::next()
{
    // The build page has no way forward, and nothing follows the last page.
    const std::size_t place = placeOf(page_);
    if (pageEntry(page_).isBuildPage || pageEntry(page_).besideTheWalk || place + 1 >= pageList().size())
        return;
    const PageDescriptor& arriving = pageList()[place + 1];
    if (arriving.isBuildPage && !sourceChosen()) return;  // a build from an empty source could only fail
    setPage(arriving.id);
    if (arriving.takesSource) preferTheGameHere();
    if (arriving.watchesMachine) recheckMachine();
    if (arriving.isBuildPage) startBuild();
}

void WizardState::back()
{
    // Nothing lies before the first page, and a build is left only through its own row.
    const std::size_t place = placeOf(page_);
    if (pageEntry(page_).besideTheWalk) {
        setPage(pageList().front().id);
        return;
    }
    if (pageEntry(page_).isBuildPage || place == 0) return;
    setPage(pageList()[place - 1].id);
}

void WizardState::preferTheGameHere()
{
    if (installer_.gameFolderPresent() && path_.empty()) setUseExisting(true);
}

std::vector<WizardButton> WizardState::buttons() const
{
    if (pageEntry(page_).besideTheWalk)
        return removalRowFor(removal_ ? removal_->stage() : GameRemoval::Stage::measuring, canNext());
    const BuildStop stop = !installer_.stopping() ? BuildStop::none
        : installer_.stopIsSlow()                 ? BuildStop::slow
                                                  : BuildStop::stopping;
    return buttonRowFor(page_, installer_.phase().kind(), canNext(), stop);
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
        installer_.cancel();
        break;
    case ButtonAction::killBuild:
        installer_.killNow();
        break;
    case ButtonAction::finish:
        if (launch_) installer_.playGame();
        if (hooks_.terminate) hooks_.terminate();
        break;
    case ButtonAction::leaveFailed:
        installer_.leaveOutcome();
        // The phase reaction may already have run (or run later): either way, end on the source page.
        setPage(firstPageWith(&PageDescriptor::takesSource).id);
        break;
    case ButtonAction::tryAgain:
        startBuild();
        break;
    case ButtonAction::removeGame:
        if (removal_) removal_->remove();
        break;
    case ButtonAction::deleteLeft:
        if (removal_) removal_->deleteForGood();
        break;
    case ButtonAction::keepLeft:
        if (removal_) removal_->keep();
        break;
    }
}

void WizardState::close()
{
    // A removal under way ends first: stopped half-way, it would leave parts nobody named.
    if (removal_ && removal_->stage() == GameRemoval::Stage::removing) {
        quitAfterRemoval_ = true;
        return;
    }
    if (installer_.phase().isRunning()) installer_.cancel();
    if (hooks_.terminate) hooks_.terminate();
}

void WizardState::timerTick(Clock::time_point now)
{
    aboutToChange();
    tick_ = now;
    if (pageEntry(page_).watchesMachine) recheckMachine();
}

bool WizardState::drop(const std::vector<std::string>& paths)
{
    if (!pageEntry(page_).takesSource || paths.empty()) return false;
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
    const auto elapsed = std::chrono::duration<double>(tick_ - installer_.started()).count();
    return static_cast<long long>(std::trunc(elapsed));
}

void WizardState::recheckMachine()
{
    const bool ready = hooks_.toolsReady ? hooks_.toolsReady() : false;
    const double free = hooks_.freeGB ? hooks_.freeGB() : 0;
    std::string missing = installer_.missingPart();
    aboutToChange();
    compilerToolsReady_ = ready;
    aboutToChange();
    missingPart_ = std::move(missing);
    aboutToChange();
    freeGB_ = free;
}

bool WizardState::sourceChosen() const
{
    return useExisting_ || !path_.empty();
}

void WizardState::startBuild()
{
    if (!sourceChosen()) return;
    installer_.start(useExisting_ ? std::nullopt : std::optional<std::string>(path_));
}

void WizardState::openRemoval()
{
    // A build must be over before anything it made is taken away.
    if (installer_.phase().isRunning() || installer_.stopping()) return;
    removalWatch_.reset();
    removal_.reset();
    if (hooks_.trash && !preview_) {
        const Locations& at = installer_.locations();
        RemovalPlaces places {at.appPath, installer_.dataHome(), at.supportDir, installer_.buildLockPath(),
            {at.wineGame}, installer_.applicationsMenu()};
        if (!path_.empty()) places.untouchable.push_back(path_);
        if (installer_.chosen()) places.untouchable.push_back(*installer_.chosen());
        removal_ = std::make_unique<GameRemoval>(queue_, *hooks_.trash, std::move(places));
        removalWatch_ = removal_->subscribe([this] { removalChanged(); });
    }
    setPage(firstPageWith(&PageDescriptor::besideTheWalk).id);
}

void WizardState::removalChanged()
{
    aboutToChange();
    // Told before the change: look once it is made, and see the disk as the removal left it.
    std::weak_ptr<WizardState*> weakSelf = self_;
    queue_.post([weakSelf] {
        auto self = weakSelf.lock();
        if (!self || !(*self)->removal_) return;
        WizardState& state = **self;
        const GameRemoval::Stage stage = state.removal_->stage();
        if (stage == GameRemoval::Stage::finished) state.installer_.refresh();
        if (state.quitAfterRemoval_ && stage != GameRemoval::Stage::removing) {
            state.quitAfterRemoval_ = false;
            if (state.hooks_.terminate) state.hooks_.terminate();
        }
    });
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
    const Phase now = installer_.phase();
    if (now == lastPhase_) return;
    lastPhase_ = now;
    installer_.refresh();
    // Back from the build page to the page that leads to it.
    if (now.isIdle() && pageEntry(page_).isBuildPage && placeOf(page_) > 0)
        setPage(pageList()[placeOf(page_) - 1].id);
}

}  // namespace kestrune
