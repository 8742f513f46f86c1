/*
 * Takes a build from the user's choices to a finished game. start() checks the resources and the
 * script, takes the build lock, composes the script's environment and hands over to the runner,
 * which holds the phase; a refused start is shown by setting that phase too. When the runner
 * finishes, its callback releases the lock, looks again at what is on disk and queues the menu
 * entry.
 */
#include "engine/installer.h"

#include "engine/builder_check.h"
#include "engine/builder_contract.h"
#include "engine/bundle.h"
#include "engine/file_checks.h"
#include "engine/game_menu_entry.h"
#include "engine/locations.h"
#include "engine/release.h"

namespace kestrune {

namespace {

// Held by the running build, in the support folder: one build per user at a time.
constexpr const char* buildLockInSupport = "/build.lock";

}  // namespace

// Works on its own copy of the environment, where the values set here replace inherited ones. At
// most one of the two source variables is left: a folder goes into the game folder variable,
// another path into the installer file variable, and without a source both stay unset.
Environment composeScriptEnvironment(Environment environment, const std::string& resources, bool movies,
    const std::optional<std::string>& source)
{
    using namespace contract;
    environment[std::string(dialogsVariable)] = dialogsOff;
    environment[std::string(searchPathVariable)] = searchPath;
    environment[std::string(extractorVariable)] = resources + std::string(extractorInBundle);
    // Values the user's shell happened to export must never choose the game source.
    environment.erase(std::string(gameFolderVariable));
    environment.erase(std::string(installerFileVariable));
    environment[std::string(moviesVariable)] = movies ? "1" : "0";
    environment[std::string(installerVersionVariable)] = release::version;
    if (source)
        environment[std::string(isFolder(*source) ? gameFolderVariable : installerFileVariable)] = *source;
    return environment;
}

Installer::Installer(MainQueue& queue, SystemServices services)
    : Installer(queue, services, Options {})
{
}

// runner_ is built from options_.programs, so options_ must be declared before it in the class.
// The callbacks hold self_ weakly: a task still queued when the installer is destroyed finds
// nothing and returns.
Installer::Installer(MainQueue& queue, SystemServices services, Options options)
    : options_(std::move(options)),
      queue_(queue),
      desktopOpener_(services.desktopOpener),
      runner_(std::make_unique<BuildRunner>(queue, services, options_.programs)),
      self_(std::make_shared<Installer*>(this))
{
    std::weak_ptr<Installer*> weakSelf = self_;
    forward_ = runner_->subscribe([weakSelf] {
        if (auto self = weakSelf.lock()) (*self)->aboutToChange();
    });
    // Also runs when the build's keeper cannot be started (status 127), so the lock is released on
    // that path too.
    runner_->setOnFinish([weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        (*self)->buildLock_.release();
        (*self)->refresh();
        // The runner sets the build's phase once this returns; the menu entry waits for it.
        (*self)->queue_.post([weakSelf] {
            if (auto self = weakSelf.lock()) (*self)->addBuiltGameToMenu();
        });
    });
    refresh();
}

Environment Installer::environment() const
{
    return options_.environment ? *options_.environment : processEnvironment();
}

// On Linux a built game is found through the applications menu; on macOS the Applications
// folder is that menu already.
void Installer::addBuiltGameToMenu()
{
#ifndef __APPLE__
    if (!phase().isDone()) return;
    const MenuEntryOutcome outcome = addGameToMenu(appPath(), dataHomeFor(environment(), home()));
    std::string note;
    if (outcome.kind == MenuEntryOutcome::Kind::noAppRun)
        note = "Not added to the applications menu: the build left no AppRun program in " + appPath() + ".";
    else if (outcome.kind == MenuEntryOutcome::Kind::failed)
        note = "Not added to the applications menu: " + outcome.entryPath + " could not be written (" +
            outcome.reason + ").";
    // For other outcomes the note is empty, which clears one left by an earlier build.
    aboutToChange();
    menuNote_ = note;
#endif
}

// Counts from the next start(): a running build keeps the environment it was given.
void Installer::setMovies(bool movies)
{
    aboutToChange();
    movies_ = movies;
}

void Installer::setPhase(Phase phase)
{
    runner_->setPhase(std::move(phase));
}

void Installer::refresh()
{
    // The marker decides, not the folder: a game copy without it counts as absent.
    const std::string marker = "/" + std::string(contract::gameMarker);
    const bool gamePresent = exists(gameCopy() + marker) || exists(wineGame() + marker);
    aboutToChange();
    gameFolderPresent_ = gamePresent;

    const bool installed = !options_.preview && exists(appPath());
    aboutToChange();
    appInstalled_ = installed;
}

// The last fallback may not exist; it still gives start() a path to name in its message.
std::string Installer::resources() const
{
    if (options_.resources) return *options_.resources;
    const auto found = resourceFolder();
    return found ? *found : executableFolder() + "/../Resources";
}

// Gives the first path that is missing, the folder before its contents, or an empty string when
// all are there.
std::string Installer::missingPart() const
{
    const std::string folder = resources();
    if (!isFolder(folder)) return folder;
    for (const std::string& part :
        {folder + std::string(selectorInResources), folder + std::string(contract::scriptInBundle)})
        if (!exists(part)) return part;
    return {};
}

void Installer::start(const std::optional<std::string>& source)
{
    if (phase().isRunning()) return;
    const std::string resources = this->resources();
    // A build that cannot start ends at once, saying what is missing, rather than never starting.
    if (!isFolder(resources)) {
        runner_->setPhase(Phase::failed(
            "The installer is incomplete: its Resources folder is missing (" + resources + ")."));
        return;
    }
    const std::string script = resources + std::string(contract::scriptInBundle);
    if (const std::optional<std::string> refusal = builderRefusal(script)) {
        runner_->setPhase(Phase::failed(*refusal));
        return;
    }
    // Comes after the other checks, so the refusals above have no lock to give back.
    if (buildLock_.take(supportDir() + buildLockInSupport) == BuildLock::Outcome::heldElsewhere) {
        runner_->setPhase(Phase::failed(
            "Another Kestrune Native Installer is already building for this user, and only one build can "
            "run at a time. Follow that build in its own window, or click Cancel to quit this one."));
        return;
    }

    Environment scriptEnvironment = composeScriptEnvironment(environment(), resources, movies_, source);
    // A refused start returns before this and keeps the earlier choice.
    aboutToChange();
    chosen_ = source;
    runner_->start(script, scriptEnvironment);
}

// Only asks for the stop: the phase turns idle once the script's end has been reported.
void Installer::cancel()
{
    runner_->cancel();
}
void Installer::killNow()
{
    runner_->killNow();
}
void Installer::showLog()
{
    runner_->showLog();
}
void Installer::copyLog()
{
    runner_->copyLog();
}

void Installer::playGame()
{
    if (desktopOpener_) desktopOpener_->openFile(appPath());
}

}  // namespace kestrune
