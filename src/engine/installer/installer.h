// The one model object behind the wizard: owns the build runner and is its only face (the runner
// itself is never handed out), knows what is already on disk, and turns the chosen game source
// into the script's environment.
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
#include "engine/base/system_services.h"
#include "engine/build/build_runner.h"
#include "engine/build/phase.h"
#include "engine/installer/build_lock.h"
#include "engine/installer/locations.h"

namespace kestrune {

// The script's environment: the inherited one with the installer's variables set,
// inherited KSTN_GAME and KSTN_INSTALLER removed, and the chosen source passed on as
// KSTN_GAME (a folder, or a link to one) or KSTN_INSTALLER (anything else).
Environment composeScriptEnvironment(Environment inherited, const std::string& resources, bool movies,
    const std::optional<std::string>& source);

// Where desktop entries and icons of this user go: $XDG_DATA_HOME when it is an absolute path,
// else `home` + "/.local/share".
std::string dataHomeFor(const Environment& environment, const std::string& home);

// Why the game is not in the menu, in English for the tools and logs of our own; empty when the
// entry was written.
std::string englishNote(const MenuEntryOutcome& outcome);

// Why a build could not have the lock (held by another build, or refused), as a failure.
Failure lockFailure(BuildLock::Outcome outcome, const BuildLock::Problem& problem);

class Installer : public Observable {
public:
    struct Options {
        // Handed on to the script; this process's own when unset.
        std::optional<Environment> environment = std::nullopt;
        std::optional<std::string> resources = std::nullopt;  // the bundle's Resources; found when unset
        RunnerPrograms programs = {};
        // A preview or picture, whose state is a sample: it never offers to launch whatever
        // happens to be installed on this machine.
        bool preview = false;
        // The built game's menu entry carries its Comment in this language too.
        std::optional<TranslatedText> menuComment = std::nullopt;
    };

    // `locations` are where this installer keeps things and looks for the build's results (those of
    // the user's home, from the program's start). The queue and the services must outlive it.
    Installer(MainQueue& queue, SystemServices services, Locations locations);
    Installer(MainQueue& queue, SystemServices services, Locations locations, Options options);

    const Locations& locations() const { return locations_; }

    // Published: what is on disk, and the user's choices.
    const std::optional<std::string>& chosen() const { return chosen_; }
    bool gameFolderPresent() const { return gameFolderPresent_; }
    bool appInstalled() const { return appInstalled_; }
    bool movies() const { return movies_; }
    void setMovies(bool movies);

    // The runner's state, read through.
    const Phase& phase() const { return runner_->phase(); }
    std::int64_t step() const { return runner_->step(); }
    bool stopping() const { return runner_->stopping(); }
    bool stopIsSlow() const { return runner_->stopIsSlow(); }
    std::int64_t steps() const { return runner_->steps(); }
    const std::string& stepTitle() const { return runner_->stepTitle(); }
    const std::vector<std::string>& tail() const { return runner_->tail(); }
    std::chrono::system_clock::time_point started() const { return runner_->started(); }
    const LogNotice& logNotice() const { return runner_->logNotice(); }
    // For previews and the pages' tests only: the runner's state as one value, and a sample of
    // it shown as if a build were there (see BuildRunner::showSample).
    RunnerSample sample() const { return runner_->sample(); }
    void showSample(RunnerSample sample);
    // For tools: how many output lines the runner handled since the last start.
    std::uint64_t handledLines() const { return runner_->handledLines(); }
    // After a successful build: how adding the game to the applications menu went; nothing
    // before any build has succeeded. menuNote says why it is not there in English, empty when it is.
    const std::optional<MenuEntryOutcome>& menuOutcome() const { return menuOutcome_; }
    std::string menuNote() const { return menuOutcome_ ? englishNote(*menuOutcome_) : std::string(); }

    // The first part of the bundle that a build needs and that is missing (the Resources folder,
    // the toolchain selector, the build script), as a path; empty when none is missing.
    std::string missingPart() const;
    // The user's data folder, where the game's menu entry and its icons go.
    std::string dataHome() const;
    // The menu the built game is added to; none when there is no such menu.
    const ApplicationsMenu* applicationsMenu() const { return applicationsMenu_; }
    // The build lock's file: one build per user at a time, and nothing removed during one.
    std::string buildLockPath() const;

    // Re-examines the disk: is a game present, is the built application installed.
    void refresh();
    // Starts a build from the chosen source; with none, from the game already on this machine.
    void start(const std::optional<std::string>& source);
    void cancel();
    void killNow();
    // The user has read how the last build ended: back to no build.
    void leaveOutcome();
    // For the program's end: the last build's processes are stopped (see BuildRunner).
    void stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped);
    void stopBeforeExitNow(std::chrono::milliseconds grace);
    void playGame();
    void showLog();
    void copyLog();

private:
    void addBuiltGameToMenu();
    Environment environment() const;
    // The bundle's Resources as given or found, else where they were expected.
    std::string resources() const;

    Options options_;
    Locations locations_;
    MainQueue& queue_;
    DesktopOpener* desktopOpener_;
    ApplicationsMenu* applicationsMenu_;
    std::unique_ptr<BuildRunner> runner_;
    std::optional<std::string> chosen_;
    bool gameFolderPresent_ = false;
    bool appInstalled_ = false;
    bool movies_ = true;
    std::optional<MenuEntryOutcome> menuOutcome_;
    BuildLock buildLock_;  // held from start until the build's end is reported
    Subscription forward_;
    // Callbacks handed to the runner hold this weakly; it dies with the installer.
    std::shared_ptr<Installer*> self_;
};

}  // namespace kestrune
