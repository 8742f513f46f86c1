// The wizard's own state and rules, apart from any drawing: which page shows, what the user
// chose, the button row of every page and phase, navigation, the one-second tick with its
// re-checks, the reaction to the build's phase, drops and the file chooser's answer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/environment.h"
#include "engine/base/main_queue.h"
#include "engine/base/observable.h"
#include "engine/build/builder_contract.h"
#include "engine/build/phase.h"
#include "engine/installer/game_removal.h"
#include "engine/installer/installer.h"
#include "wizard/page_list.h"

namespace kestrune {

// Where the wizard opens, from KSTI_PAGE (unset: none): the page whose previews hold the value,
// else the first page. Any value makes a preview, whose notice starts accepted, with the
// preview's sample build state when it has one.
struct FirstPage {
    Page page;
    bool accepted;
    PreviewSample sample = nullptr;
    // A preview shows the pages and never acts on what is installed: it removes nothing.
    bool preview = false;
    std::string source = {};  // the chosen game source it opens with; empty: none yet
};
FirstPage firstPageFor(const std::optional<std::string>& kstiPage);

// KSTI_PAGE in the environment, the one place where it is read.
std::optional<std::string> kstiPageIn(const Environment& environment);

// What a button of the row does when pressed.
enum class ButtonAction {
    none,         // a disabled placeholder
    back,         // back()
    next,         // next(); "Install" where it leads to the build page
    quit,         // ends the program at once
    cancelBuild,  // stops the running build
    finish,       // opens the built application when asked, then ends the program
    leaveFailed,  // from the failed page back to the source page
    tryAgain,     // runs the build again with the same choice
    killBuild,    // kills a build whose stop takes long
    removeGame,   // takes the built game away, as listed on the removal page
    deleteLeft,   // deletes for good what no trash could take
    keepLeft,     // keeps what no trash could take
};

// Where the stop of a build's processes stands: none under way, under way, or under way for long.
enum class BuildStop { none, stopping, slow };

struct WizardButton {
    std::string title;  // in English; the view says it in the "WizardButtons" context
    bool isDefault = false;
    bool enabled = true;
    ButtonAction action = ButtonAction::none;
    friend bool operator==(const WizardButton&, const WizardButton&) = default;
};

// The row, left to right, for a page and (on the build page) the build's phase.
// While a build's processes are being stopped, no build starts, and Cancel has been heard.
std::vector<WizardButton> buttonRowFor(
    Page page, Phase::Kind phase, bool canNext, BuildStop stop = BuildStop::none);

// The removal page's row for where the removal stands; Remove is enabled when `canRemove`.
std::vector<WizardButton> removalRowFor(GameRemoval::Stage stage, bool canRemove);

// The wizard's links to the machine, swapped in tests.
struct WizardHooks {
    std::function<bool()> toolsReady;  // the compiler toolchain is installed
    std::function<double()> freeGB;    // free space on the home volume, in 2^30 bytes
    std::function<void()> terminate;   // ends the program at once, without a question
    Trash* trash = nullptr;            // where removed files go; none: nothing can be removed
};

class WizardState : public Observable {
public:
    using Clock = std::chrono::system_clock;
    static constexpr double neededGB = contract::neededFreeGB;

    // Opens on `first`, with its sample build state shown by the installer. The installer must
    // outlive the state.
    WizardState(Installer& installer, MainQueue& queue, WizardHooks hooks, FirstPage first);
    ~WizardState() override;

    Installer& installer() const { return installer_; }
    // The removal the removal page shows; none before that page first opens (or without a trash).
    GameRemoval* removal() const { return removal_.get(); }

    // Published fields.
    Page page() const { return page_; }
    bool accepted() const { return accepted_; }
    bool useExisting() const { return useExisting_; }
    const std::string& path() const { return path_; }
    bool launch() const { return launch_; }
    bool compilerToolsReady() const { return compilerToolsReady_; }
    // The part of the installer's bundle that is missing, as a path; empty when it is whole.
    const std::string& missingPart() const { return missingPart_; }
    double freeGB() const { return freeGB_; }
    bool targeted() const { return targeted_; }
    bool showDetails() const { return showDetails_; }
    Clock::time_point tick() const { return tick_; }

    void setAccepted(bool accepted);
    void setUseExisting(bool useExisting);
    void setLaunch(bool launch);
    void setShowDetails(bool showDetails);
    // A drag that carries local files hovers over the window (true) or left it (false).
    void setTargeted(bool targeted);

    // Navigation along the page list.
    bool canNext() const;
    // The game already here, or a chosen path: what a build needs before it can start.
    bool sourceChosen() const;
    void next();
    void back();

    // What arriving at a page forward does, as the page list asks.
    // Preselects the game already on this machine when one is there and no path was chosen.
    void preferTheGameHere();
    // Asks the machine again whether it is ready to build.
    void recheckMachine();
    // Starts the build from the chosen source, or from the game already here.
    void startBuild();
    // Opens the removal page, which lists what there is to remove afresh.
    void openRemoval();

    // The button row as it stands, and what pressing one of its actions does.
    std::vector<WizardButton> buttons() const;
    void press(ButtonAction action);

    // The title bar's close button, and any other closing of the window: stops a running
    // build, then ends the program; a removal under way is let finish first.
    void close();

    // The one-second timer: renews the clock and, on a page that watches the machine, re-checks it.
    void timerTick(Clock::time_point now = Clock::now());

    // Local file paths dropped on the window, first item first. False when refused
    // (not the source page, or nothing to take); the first path is taken as it is.
    bool drop(const std::vector<std::string>& paths);

    // The file chooser's answer: a path, or none when the user cancelled.
    void sourceChosen(const std::optional<std::string>& path);

    // The elapsed whole seconds of the running build, as the installing page shows them.
    long long elapsedSeconds() const;

private:
    void setPage(Page page);
    void setPath(std::string path);
    void installerChanged();
    void reactToPhase();
    void removalChanged();

    Installer& installer_;
    MainQueue& queue_;
    WizardHooks hooks_;

    Page page_;
    bool accepted_;
    bool preview_;
    bool quitAfterRemoval_ = false;
    bool useExisting_ = false;
    std::string path_;
    bool launch_ = true;
    bool compilerToolsReady_ = false;
    std::string missingPart_;
    double freeGB_ = 0;
    bool targeted_ = false;
    bool showDetails_ = false;
    Clock::time_point tick_ = Clock::now();

    Phase lastPhase_;
    bool phaseCheckPosted_ = false;
    Subscription installerWatch_;
    std::unique_ptr<GameRemoval> removal_;
    Subscription removalWatch_;
    std::shared_ptr<WizardState*> self_;  // posted checks hold this weakly
};

}  // namespace kestrune
