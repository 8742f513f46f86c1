/*
 * Drives the Installer from outside, mostly with small scripts in throwaway bundles that run as
 * real child processes. A test starts a build and then runs the TestMainQueue until the phase is
 * no longer running, because results of a running build arrive through that queue. Tests about
 * display or desktop requests skip the build and put a state in place with showSample, or pass
 * recording services. The home folder is shared within the process, so tests that leave files
 * there hold a HomeCleaner. For the lock between two installers, this test binary starts itself
 * again as a second process.
 */
#include "engine/installer/installer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/base/release.h"
#include "engine/installer/locations.h"
#include "home_locations.h"
#include "recording_services.h"
#include "temp_folder.h"
#include "test_bundle.h"
#include "test_main_queue.h"

using namespace kestrune;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Removes what a test put in the shared (per-process) home folder.
struct HomeCleaner {
    // Runs on an early return from a failed ASSERT too. The tests declare the cleaner first, so it
    // is destroyed last, after the installer that uses these folders. Missing folders are no
    // error.
    ~HomeCleaner()
    {
        std::error_code ignored;
        fs::remove_all(test::homeLocations().home + "/Library", ignored);
        fs::remove_all(test::homeLocations().home + "/Applications", ignored);
    }
};

// The environment is set even when it is empty, and that empty set is what the installer then
// starts from. A script that needs HOME or a path to write to has to be given it here explicitly.
Installer::Options optionsFor(const test::TestBundle& bundle, Environment environment = {})
{
    Installer::Options options;
    options.environment = std::move(environment);
    options.resources = bundle.resources().string();
    return options;
}

std::map<std::string, std::string> readEnvironmentDump(const fs::path& file)
{
    std::map<std::string, std::string> env;
    std::ifstream in(file);
    std::string entry;
    // Entries end in a zero byte, not a newline, so values that contain line breaks stay whole.
    // The name ends at the first "=", and later ones belong to the value: "A=b=c" gives A with
    // "b=c".
    while (std::getline(in, entry, '\0')) {
        const auto equals = entry.find('=');
        env.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return env;
}

TEST(Installer, StartsTheBundledScriptWithTheComposedEnvironmentOnly)
{
    // compgen -e lists the names of the exported variables and ${!v} reads the variable of that
    // name, so the script records what it really received, not what the installer meant to pass.
    test::TestBundle bundle(
        "for v in $(compgen -e); do printf '%s=%s\\0' \"$v\" \"${!v}\"; done > \"$DUMP\"\n");
    test::TestMainQueue queue;
    const std::string dump = bundle.file("env.dump").string();
    Installer installer(
        queue, {}, test::homeLocations(), optionsFor(bundle, {{"DUMP", dump}, {"KSTN_GAME", "/stale"}}));
    installer.setMovies(false);

    const fs::path gameDir = bundle.file("my game");
    // The folder has to exist before the start: a path with nothing at it would be handed over as
    // KSTN_INSTALLER instead of KSTN_GAME.
    fs::create_directory(gameDir);
    installer.start(gameDir.string());
    EXPECT_EQ(installer.chosen(), gameDir.string());
    ASSERT_TRUE(queue.runUntil([&] { return !installer.phase().isRunning(); }));
    EXPECT_EQ(installer.phase(), Phase::done());

    auto env = readEnvironmentDump(dump);
    // bash adds a few of its own; everything else must be exactly what the installer composed.
    for (const char* own : {"PWD", "SHLVL", "_", "OLDPWD"}) env.erase(own);
    // KSTN_GAME holds the chosen folder, not the "/stale" that came in, and the download switch is
    // "0" because of setMovies(false). The maps are compared whole, so one extra variable from the
    // test's own environment fails the test.
    const std::map<std::string, std::string> expected {
        {"DUMP", dump},
        {"KSTN_DIALOGS", "0"},
        {"PATH", "/usr/bin:/bin:/usr/sbin:/sbin:/opt/homebrew/bin:/usr/local/bin"},
        {"KSTN_INNOEXTRACT", bundle.resources().string() + "/builder/bin/innoextract"},
        {"KSTN_FFMPEG_DOWNLOAD", "0"},
        {"KSTN_INSTALLER_VERSION", std::string(release::version)},
        {"KSTN_GAME", gameDir.string()},
    };
    EXPECT_EQ(env, expected);
}

TEST(Installer, RefreshHasRunBeforeObserversSeeTheFinalPhase)
{
    HomeCleaner cleaner;
    test::TestBundle bundle("mkdir -p \"$HOME/Applications/Kestrune Native.app\"\necho '[13/13] Done'\n");
    test::TestMainQueue queue;
    // The script writes below $HOME, so HOME must be passed and must match the locations the
    // installer examines.
    Installer installer(
        queue, {}, test::homeLocations(), optionsFor(bundle, {{"HOME", test::homeLocations().home}}));
    ASSERT_FALSE(installer.appInstalled());

    // Overwritten by each notification, so after the run it tells what the observer saw at the
    // last one. If the phase were announced before the disk was examined, it would still be false.
    bool installedWhenPhaseWasAnnounced = false;
    int notifications = 0;
    auto subscription = installer.subscribe([&] {
        ++notifications;
        installedWhenPhaseWasAnnounced = installer.appInstalled();
    });
    installer.start(std::nullopt);
    ASSERT_TRUE(queue.runUntil([&] { return installer.phase().isDone(); }));
    // The last notification announced the final phase; the disk had been examined already.
    EXPECT_TRUE(installedWhenPhaseWasAnnounced);
    EXPECT_TRUE(installer.appInstalled());
    // The step comes from the "[13/13] Done" line printed by the script.
    EXPECT_EQ(installer.step(), 13);
    EXPECT_GT(notifications, 5);
}

TEST(Installer, StartIsRefusedWhileRunningAndWithoutResources)
{
    // Sleeps long enough for the second start and the cancel to meet a running build.
    test::TestBundle bundle("sleep 30\n");
    test::TestMainQueue queue;
    Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle));
    installer.start("/first/choice");
    ASSERT_TRUE(installer.phase().isRunning());

    installer.start("/second/choice");
    // The refused start must leave the earlier choice untouched, not merely avoid a second script.
    EXPECT_EQ(installer.chosen(), "/first/choice");

    installer.cancel();
    ASSERT_TRUE(queue.runUntil([&] { return !installer.phase().isRunning(); }));
    // A cancelled build returns to idle and is not reported as failed, although its script did not
    // finish.
    EXPECT_EQ(installer.phase(), Phase::idle());

    Installer::Options noBundle;
    noBundle.environment = Environment {};
    noBundle.resources = bundle.file("no such folder").string();
    Installer bundleless(queue, {}, test::homeLocations(), noBundle);
    bundleless.start("/some/choice");
    EXPECT_EQ(bundleless.chosen(), std::nullopt);
    // A build that cannot start ends at once as failed, naming what is missing: never stuck.
    ASSERT_TRUE(bundleless.phase().isFailed());
    EXPECT_NE(bundleless.phase().message().find("Resources folder is missing (" + *noBundle.resources + ")"),
        std::string::npos)
        << bundleless.phase().message();

    // Resources without the build script.
    Installer::Options noScript = noBundle;
    // The Resources folder stays, so this reaches the check for the script and not the one for the
    // folder, and the message differs accordingly.
    std::filesystem::remove(bundle.resources() / "builder/src/build.sh");
    noScript.resources = bundle.resources().string();
    Installer scriptless(queue, {}, test::homeLocations(), noScript);
    scriptless.start("/some/choice");
    ASSERT_TRUE(scriptless.phase().isFailed());
    EXPECT_NE(scriptless.phase().message().find("build script is missing"), std::string::npos)
        << scriptless.phase().message();
}

TEST(Installer, FindsTheGameInEitherFolder)
{
    HomeCleaner cleaner;
    test::TestMainQueue queue;
    Installer::Options options;
    options.environment = Environment {};
    Installer installer(queue, {}, test::homeLocations(), options);
    // The constructor has already looked at the disk once; later changes are followed by refresh()
    // before the next question.
    EXPECT_FALSE(installer.gameFolderPresent());

    fs::create_directories(test::homeLocations().wineGame);
    std::ofstream(test::homeLocations().wineGame + "/lithtech.exe") << "";
    installer.refresh();
    EXPECT_TRUE(installer.gameFolderPresent());

    // Removed before the other folder is filled, so that the next positive answer can come from
    // gameCopy alone.
    fs::remove(test::homeLocations().wineGame + "/lithtech.exe");
    fs::create_directories(
        test::homeLocations().gameCopy + "/lithtech.exe");  // any entry counts, a folder too
    installer.refresh();
    EXPECT_TRUE(installer.gameFolderPresent());

    fs::remove(test::homeLocations().gameCopy + "/lithtech.exe");
    installer.refresh();
    // Both folders still exist at this point but lack lithtech.exe, so a folder without that entry
    // does not count.
    EXPECT_FALSE(installer.gameFolderPresent());
}

TEST(Installer, APreviewHidesTheInstalledApplication)
{
    HomeCleaner cleaner;
    fs::create_directories(test::homeLocations().appPath);
    test::TestMainQueue queue;
    Installer::Options options;
    options.environment = Environment {};
    options.preview = true;
    Installer installer(queue, {}, test::homeLocations(), options);

    // Asked before and after refresh(), because both the constructor and refresh() examine the
    // disk and the preview has to hold in each.
    EXPECT_FALSE(installer.appInstalled());
    installer.refresh();
    EXPECT_FALSE(installer.appInstalled());
}

TEST(Installer, ApplicationIsSeenWithoutPreview)
{
    // The same disk state as in the preview test with only the preview option left out, which
    // shows that the option alone hides the application.
    HomeCleaner cleaner;
    fs::create_directories(test::homeLocations().appPath);
    test::TestMainQueue queue;
    Installer::Options options;
    options.environment = Environment {};
    Installer installer(queue, {}, test::homeLocations(), options);
    EXPECT_TRUE(installer.appInstalled());
}

TEST(Installer, DestroyedDuringABuildNeitherCrashesNorCallsBack)
{
    // After the first line the script sleeps for a second, then prints another line and fails.
    // Both events fall after the installer's destruction and within the 2.5 seconds for which the
    // queue runs on.
    test::TestBundle bundle("echo '[1/13] Copying'\nsleep 1\necho '[2/13] More'\nexit 3\n");
    test::TestMainQueue queue;
    int notifications = 0;
    Observable::Subscription subscription;  // outlives the installer on purpose
    {
        Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle));
        subscription = installer.subscribe([&] { ++notifications; });
        installer.start(std::nullopt);
        ASSERT_TRUE(queue.runUntil([&] { return installer.step() == 1; }));
        // Reset just before the block ends, so a notification sent by the destructor itself would
        // be counted as well.
        notifications = 0;
    }
    queue.runFor(2500ms);  // whatever the dead runner's threads post must do nothing
    EXPECT_EQ(notifications, 0);
}

TEST(Installer, WritingThePhasePutsAFinishedBuildBack)
{
    test::TestMainQueue queue;
    Installer installer(queue, {}, test::homeLocations(), Installer::Options {Environment {}});
    // Starts from the installer's own sample and changes only the phase, so the other fields keep
    // values that belong together.
    RunnerSample failed = installer.sample();
    failed.phase = Phase::failed("The build stopped.");
    installer.showSample(failed);
    int notifications = 0;
    // Subscribed after showSample, so the one notification counted below belongs to leaveOutcome
    // alone.
    auto subscription = installer.subscribe([&] { ++notifications; });
    installer.leaveOutcome();
    EXPECT_EQ(installer.phase(), Phase::idle());
    EXPECT_EQ(notifications, 1);
}

// Handed another home than the process's, the installer looks for the game, the application
// and the log there alone.
TEST(Installer, LooksOnlyWhereItsLocationsSay)
{
    test::TestMainQueue queue;
    test::RecordingDesktopOpener desktopOpener;
    test::RecordingClipboard clipboard;
    test::TempFolder elsewhere;
    const Locations at = locationsFor(elsewhere.path().string());
    // If the two homes were equal, the checks below would pass without proving that the given
    // locations are used.
    ASSERT_NE(at.home, test::homeLocations().home);
    fs::create_directories(at.gameCopy);
    std::ofstream(at.gameCopy + "/lithtech.exe") << "";
    fs::create_directories(at.appPath);
    fs::create_directories(fs::path(at.logFile).parent_path());
    std::ofstream(at.logFile) << "the log of elsewhere\n";

    Installer installer(
        queue, {nullptr, &desktopOpener, &clipboard}, at, Installer::Options {Environment {}});
    EXPECT_EQ(installer.locations().supportDir, at.supportDir);
    EXPECT_TRUE(installer.gameFolderPresent());
    EXPECT_TRUE(installer.appInstalled());
    // The lock lies beside or below the given support folder's parent, so it too follows the
    // locations handed in.
    EXPECT_TRUE(installer.buildLockPath().starts_with(fs::path(at.supportDir).parent_path().string() + "/"));
    installer.playGame();
    installer.showLog();
    installer.copyLog();
    EXPECT_THAT(desktopOpener.opened, ::testing::ElementsAre(at.appPath));
    EXPECT_THAT(desktopOpener.revealed, ::testing::ElementsAre(at.logFile));
    // copyLog() returns before the log has been read; the text reaches the clipboard only once the
    // queue has run.
    ASSERT_TRUE(queue.runUntil([&] { return clipboard.texts.size() == 1; }));
    EXPECT_EQ(clipboard.texts[0], "the log of elsewhere\n");
}

TEST(Installer, HandsLogAndGameRequestsToTheDesktop)
{
    test::TestMainQueue queue;
    test::RecordingDesktopOpener desktopOpener;
    test::RecordingClipboard clipboard;
    Installer installer(queue, {nullptr, &desktopOpener, &clipboard}, test::homeLocations(),
        Installer::Options {Environment {}});
    RunnerSample sample = installer.sample();
    sample.tail = {"[7/13] Analysing the code", "lithtech.exe  import+analysis 112s"};
    installer.showSample(sample);

    installer.playGame();
    installer.showLog();
    installer.copyLog();
    EXPECT_THAT(desktopOpener.opened, ::testing::ElementsAre(test::homeLocations().appPath));
    EXPECT_THAT(desktopOpener.revealed, ::testing::ElementsAre(test::homeLocations().logFile));
    // No log file here: the tail is copied, once the log's reader has said so.
    ASSERT_TRUE(queue.runUntil([&] { return clipboard.texts.size() == 1; }));
    // The search text spans the end of the heading and the start of the first tail line, so it
    // also checks that the output follows the heading directly.
    EXPECT_NE(clipboard.texts[0].find("latest output]\n[7/13] "), std::string::npos);
}

}  // namespace

// A builder that cannot be run is refused before anything starts, naming its path; one that the
// shell starts but cannot run says so too. "Stopped unexpectedly" is kept for real builds.
TEST(Installer, NamesABuilderThatCannotRun)
{
    // The place function receives the path of build.sh after the bundle's own script was removed,
    // and puts something unusable there. says ends in an open bracket because the check appends
    // the script's path and the closing one.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> place;
        std::string says;
    };
    // The first two are refused by looking at the kind of file. This matters most for the FIFO,
    // since opening one for reading blocks until a writer comes. The binary file passes that
    // check, and only bash finds that it cannot run it.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0700), 0); },
            "its build script is not a readable file ("},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
            "its build script is not a readable file ("},
        {"a binary file",
            [](const fs::path& p) {
                // The length of 8 is needed because the literal contains zero bytes: without it
                // the string would end after "ELF". The first byte is split off because the hex
                // escape would otherwise swallow the E.
                std::ofstream(p, std::ios::binary) << std::string("\x7F"
                                                                  "ELF\0\0\0\x01",
                    8);
            },
            "The build script could not be run by /bin/bash ("},
    };
    for (const Case& c : cases) {
        test::TestBundle bundle("");
        const fs::path script = bundle.resources() / "builder/src/build.sh";
        fs::remove(script);
        c.place(script);
        test::TestMainQueue queue;
        Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle));
        installer.start(std::nullopt);
        ASSERT_TRUE(queue.runUntil([&] { return !installer.phase().isRunning(); }, 10s)) << c.name;
        ASSERT_TRUE(installer.phase().isFailed()) << c.name;
        EXPECT_NE(installer.phase().message().find(c.says + script.string() + ")"), std::string::npos)
            << c.name << ": " << installer.phase().message();
    }
}

// The other installer of the lock test: a real process of its own that holds a build until it
// is killed. Runs only when the test below starts it.
TEST(InstallerLockHolder, HoldsABuild)
{
    const char* marker = std::getenv("KESTRUNE_LOCK_HOLDER_MARKER");
    // In a normal run of all tests the marker variable is absent and this test does nothing.
    if (marker == nullptr) GTEST_SKIP() << "started by OneBuildPerUserAtATime only";
    // The pid is written aside and renamed into place whole (mv by its path: there is no PATH), so
    // that the file is never seen before its number is in it.
    test::TestBundle bundle(
        "echo $$ > \"$SCRIPT_PID.new\" && /bin/mv \"$SCRIPT_PID.new\" \"$SCRIPT_PID\"; exec sleep 60\n");
    test::TestMainQueue queue;
    Installer installer(queue, {}, test::homeLocations(),
        optionsFor(bundle, {{"SCRIPT_PID", std::string(marker) + ".script"}}));
    installer.start(std::nullopt);
    ASSERT_TRUE(installer.phase().isRunning());
    // Waits for the script's number before writing the marker, so that the other process, which
    // waits for the marker, can then read that number. The script ends in exec, which keeps its
    // pid, so the number is also that of the sleep.
    queue.runUntil([&] { return fs::exists(std::string(marker) + ".script"); }, 10s);
    std::ofstream(marker) << "running";
    // The limit is longer than the script's 60 seconds, so a holder that nobody kills still ends
    // by itself.
    queue.runUntil([&] { return !installer.phase().isRunning(); }, 120s);
}

TEST(Installer, OneBuildPerUserAtATime)
{
    HomeCleaner cleaner;
    test::TempFolder folder;
    const fs::path marker = folder.path() / "holder-runs";
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        setenv("KESTRUNE_LOCK_HOLDER_MARKER", marker.c_str(), 1);
        setenv("KESTRUNE_TEST_KEEP_HOME", "1", 1);  // the same user's home
        // Runs this same test binary again, limited to the one test that holds a build. A real
        // exec gives the holder a process state of its own instead of a forked copy of this one.
        execl("/proc/self/exe", "installer-lock-holder", "--gtest_filter=InstallerLockHolder.HoldsABuild",
            static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and the buffered output
        // that the child copied from its parent.
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The holder is another process and posts nothing to a queue here, so its marker file is
    // polled until the deadline.
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(fs::exists(marker)) << "the first installer never started its build";

    // The second installer says so, and its script never runs.
    test::TestBundle bundle("echo ran > \"$RAN\"\n");
    test::TestMainQueue queue;
    const fs::path ran = bundle.file("ran");
    Installer second(queue, {}, test::homeLocations(), optionsFor(bundle, {{"RAN", ran.string()}}));
    second.start(std::nullopt);
    ASSERT_TRUE(second.phase().isFailed());
    EXPECT_TRUE(second.phase().message().starts_with("Another Kestrune Native Installer is already building"))
        << second.phase().message();
    EXPECT_NE(second.phase().message().find("click Cancel to quit"), std::string::npos);
    // Gives a script that was started by mistake time to write its file; checking at once could
    // miss it.
    queue.runFor(300ms);
    EXPECT_FALSE(fs::exists(ran));

    // A first installer that crashes leaves no lock behind.
    kill(holder, SIGKILL);
    int status = 0;
    // SIGKILL leaves the holder no chance to tidy up. Waiting for its end makes sure that it is
    // gone before the next start tries the lock.
    waitpid(holder, &status, 0);
    std::ifstream scriptPid(marker.string() + ".script");
    // The script outlives the killed holder and would sleep on. The test for a positive number is
    // essential: kill with 0 would signal this test's own process group.
    if (pid_t script = 0; scriptPid >> script && script > 0) kill(script, SIGKILL);  // its orphan
    // The same installer object is started again, so a refusal because of the lock must not keep
    // it from a later build.
    second.start(std::nullopt);
    ASSERT_TRUE(queue.runUntil([&] { return !second.phase().isRunning(); }, 10s));
    EXPECT_EQ(second.phase(), Phase::done());
    EXPECT_TRUE(fs::exists(ran));
}

// What the components page names instead of "the compiler tools are missing".
TEST(Installer, NamesTheMissingPartOfItsBundle)
{
    test::TestBundle bundle("exit 0\n");
    test::TestMainQueue queue;
    Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle));
    EXPECT_EQ(installer.missingPart(), "");

    // Each removal adds to the ones before, which shows the order of the checks. With build.sh
    // already gone, removing xcode-select changes the answer to that path, so it is looked for
    // first; the Resources folder comes before both. No refresh() is needed in between.
    fs::remove(bundle.resources() / "builder/src/build.sh");
    EXPECT_EQ(installer.missingPart(), (bundle.resources() / "builder/src/build.sh").string());
    fs::remove(bundle.resources() / "platform/xcode-select");
    EXPECT_EQ(installer.missingPart(), (bundle.resources() / "platform/xcode-select").string());
    fs::remove_all(bundle.resources());
    EXPECT_EQ(installer.missingPart(), bundle.resources().string());
}

TEST(DataHome, IsXdgDataHomeWhenAbsoluteElseInTheHomeFolder)
{
    // Only an absolute path is taken over as it is. "relative/data" is dropped, not joined to the
    // home folder, and an empty value counts like a missing one; all three give
    // /home/you/.local/share.
    EXPECT_EQ(dataHomeFor({{"XDG_DATA_HOME", "/data/you"}}, "/home/you"), "/data/you");
    EXPECT_EQ(dataHomeFor({{"XDG_DATA_HOME", "relative/data"}}, "/home/you"), "/home/you/.local/share");
    EXPECT_EQ(dataHomeFor({{"XDG_DATA_HOME", ""}}, "/home/you"), "/home/you/.local/share");
    EXPECT_EQ(dataHomeFor({}, "/home/you"), "/home/you/.local/share");
}
