/*
 * Runs a build for the wizard, from the chosen game source to the applications menu. start()
 * checks the bundle, takes the build lock, composes the script's environment and hands script and
 * environment to the BuildRunner; a failed check is given to the runner as a Failure instead. The
 * runner answers through callbacks set in the constructor: its changes are passed on to the
 * Installer's own observers, its finish refreshes what is known of the disk and then posts the
 * menu step, and the lock is released when it reports the build gone.
 */
#include "engine/installer/installer.h"

#include <filesystem>
#include <system_error>

#include "engine/base/bundle.h"
#include "engine/base/file_checks.h"
#include "engine/base/release.h"
#include "engine/build/builder_check.h"
#include "engine/build/builder_contract.h"
#include "engine/installer/game_removal.h"
#include "engine/installer/locations.h"

namespace kestrune {

std::string dataHomeFor(const Environment& environment, const std::string& home)
{
    const auto found = environment.find("XDG_DATA_HOME");
    if (found != environment.end() && found->second.starts_with('/')) return found->second;
    return home + "/.local/share";
}

std::string englishNote(const MenuEntryOutcome& outcome)
{
    switch (outcome.kind) {
    case MenuEntryOutcome::Kind::written:
        break;
    case MenuEntryOutcome::Kind::noAppRun:
        return "Not added to the applications menu: the build left no AppRun program in " +
            outcome.appFolder + ".";
    case MenuEntryOutcome::Kind::failed:
        return "Not added to the applications menu: " + outcome.entryPath + " could not be written (" +
            outcome.reason + ").";
    }
    return {};
}

// Call this only when the lock was not taken: `taken` with no problem would come out as
// lockCannotOpen. A refusal starts as that kind with the path filled in; the switch then narrows
// the kind and adds the owner or the errno's text as detail.
Failure lockFailure(BuildLock::Outcome outcome, const BuildLock::Problem& problem)
{
    using Kind = BuildLock::Problem::Kind;
    if (outcome == BuildLock::Outcome::heldElsewhere)
        return Failure {Failure::Kind::anotherBuild, {}, {}, {}};
    Failure failure {Failure::Kind::lockCannotOpen, problem.path, {}, {}};
    switch (problem.kind) {
    case Kind::folder:
        failure.kind = Failure::Kind::lockIsFolder;
        break;
    case Kind::symbolicLink:
        failure.kind = Failure::Kind::lockIsSymbolicLink;
        break;
    case Kind::notRegularFile:
        failure.kind = Failure::Kind::lockIsNotRegularFile;
        break;
    case Kind::foreignOwner:
        failure.kind = Failure::Kind::lockOwnedByOther;
        failure.detail = problem.owner;
        break;
    case Kind::cannotLock:
        failure.kind = Failure::Kind::lockCannotLock;
        failure.detail = std::generic_category().message(problem.error);
        break;
    case Kind::cannotOpen:
    case Kind::none:
        failure.detail = std::generic_category().message(problem.error);
        break;
    }
    return failure;
}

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
    // Both variables were erased above, so at most one is set here: a source that is a folder goes
    // into the game folder's variable, any other into the installer file's. With no source the
    // script gets neither.
    if (source)
        environment[std::string(isFolder(*source) ? gameFolderVariable : installerFileVariable)] = *source;
    return environment;
}

Installer::Installer(MainQueue& queue, SystemServices services, Locations locations)
    : Installer(queue, services, std::move(locations), Options {})
{
}

// The runner is built from options_ and locations_ because the parameters have been moved from by
// then; this relies on both members being declared before runner_.
Installer::Installer(MainQueue& queue, SystemServices services, Locations locations, Options options)
    : options_(std::move(options)),
      locations_(std::move(locations)),
      queue_(queue),
      desktopOpener_(services.desktopOpener),
      applicationsMenu_(services.applicationsMenu),
      runner_(std::make_unique<BuildRunner>(queue, services, options_.programs, locations_.logFile)),
      self_(std::make_shared<Installer*>(this))
{
    // self_ is the last member and so the first destroyed: a callback that fires while runner_ is
    // being torn down, or a posted one that runs later, finds the pointer expired and does
    // nothing.
    std::weak_ptr<Installer*> weakSelf = self_;
    forward_ = runner_->subscribe([weakSelf] {
        if (auto self = weakSelf.lock()) (*self)->aboutToChange();
    });
    // Held while anything of the build may still run: its leftovers, or what a keeper that died left.
    runner_->setOnBuildGone([weakSelf] {
        if (auto self = weakSelf.lock()) (*self)->buildLock_.release();
    });
    runner_->setOnFinish([weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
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

std::string Installer::buildLockPath() const
{
    return buildLockPathFor(environment(), locations_.supportDir);
}

// On Linux a built game is found through the applications menu; on macOS the Applications
// folder is that menu already.
void Installer::addBuiltGameToMenu()
{
    if (!phase().isDone() || !applicationsMenu_) return;
    // The entry offers to remove the game only where the installer will still be found.
    std::error_code unknown;
    // If the link cannot be read the path is empty; stableInstallerPath then answers empty too,
    // and no remover is passed on.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", unknown).string();
    const std::optional<MenuEntryOutcome> outcome = applicationsMenu_->addGame(
        locations_.appPath, dataHome(), options_.menuComment, stableInstallerPath(self, locations_.home));
    aboutToChange();
    menuOutcome_ = outcome;
}

void Installer::setMovies(bool movies)
{
    aboutToChange();
    movies_ = movies;
}

void Installer::showSample(RunnerSample sample)
{
    runner_->showSample(std::move(sample));
}

void Installer::refresh()
{
    // The folder alone is not enough: the game counts as present when the marker exists in
    // gameCopy or in wineGame.
    const std::string marker = "/" + std::string(contract::gameMarker);
    const bool gamePresent = exists(locations_.gameCopy + marker) || exists(locations_.wineGame + marker);
    aboutToChange();
    gameFolderPresent_ = gamePresent;

    // A preview reports the application as not installed without looking at the disk.
    const bool installed = !options_.preview && exists(locations_.appPath);
    aboutToChange();
    appInstalled_ = installed;
}

std::string Installer::resources() const
{
    if (options_.resources) return *options_.resources;
    const auto found = resourceFolder();
    // The expected path is returned even when no folder was found, so that start() and
    // missingPart() can name what is missing.
    return found ? *found : resourceFolderPath();
}

std::string Installer::dataHome() const
{
    return dataHomeFor(environment(), locations_.home);
}

std::string Installer::missingPart() const
{
    const std::string folder = resources();
    if (!isFolder(folder)) return folder;
    for (const std::string& part :
        {folder + std::string(selectorInResources), folder + std::string(contract::scriptInBundle)})
        if (!exists(part)) return part;
    return {};
}

// Does nothing while a build runs. The lock is taken after the other checks, so a start they
// refuse does not take it. Past that point nothing returns early, and the runner's build-gone
// callback gives the lock back.
void Installer::start(const std::optional<std::string>& source)
{
    if (phase().isRunning()) return;
    const std::string resources = this->resources();
    // A build that cannot start ends at once, saying what is missing, rather than never starting.
    if (!isFolder(resources)) {
        runner_->refuse(Failure {Failure::Kind::resourcesMissing, resources, {}, {}});
        return;
    }
    const std::string script = resources + std::string(contract::scriptInBundle);
    if (const std::optional<Failure> refusal = builderRefusal(script)) {
        runner_->refuse(*refusal);
        return;
    }
    const BuildLock::Outcome lock = buildLock_.take(buildLockPath());
    if (lock != BuildLock::Outcome::taken) {
        runner_->refuse(lockFailure(lock, buildLock_.problem()));
        return;
    }

    Environment scriptEnvironment = composeScriptEnvironment(environment(), resources, movies_, source);
    aboutToChange();
    // Set only once the build is going ahead: a refused start leaves the earlier choice in place.
    chosen_ = source;
    runner_->start(script, scriptEnvironment);
}

// The lock is not released here, since processes of the build may still be running; it goes when
// the runner reports the build gone.
void Installer::cancel()
{
    runner_->cancel();
}
void Installer::killNow()
{
    runner_->killNow();
}
void Installer::leaveOutcome()
{
    runner_->leaveOutcome();
}
void Installer::stopBeforeExit(std::chrono::milliseconds grace, std::function<void()> whenStopped)
{
    runner_->stopBeforeExit(grace, std::move(whenStopped));
}
void Installer::stopBeforeExitNow(std::chrono::milliseconds grace)
{
    runner_->stopBeforeExitNow(grace);
}
void Installer::showLog()
{
    runner_->showLog();
}
void Installer::copyLog()
{
    runner_->copyLog();
}

// Does not check that the application exists; appInstalled() tells that as of the last refresh().
void Installer::playGame()
{
    if (desktopOpener_) desktopOpener_->openFile(locations_.appPath);
}

}  // namespace kestrune
