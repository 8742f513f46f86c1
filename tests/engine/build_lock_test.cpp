// The build lock from outside: whatever stands at its path, a build either holds the lock or
// does not start, a builder that cleans its support folder keeps it, and the installer's model
// and the build monitor never build at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/installer/build_lock.h"
#include "engine/installer/installer.h"
#include "engine/installer/locations.h"
#include "file_text.h"
#include "home_locations.h"
#include "process_probe.h"
#include "test_bundle.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::fileText;

constexpr const char* heldSentence =
    "Another Kestrune Native Installer is already building for this user, and only one build can run at a "
    "time.";

// Without XDG_RUNTIME_DIR the lock is beside the support folder, in this test's own home.
fs::path lockPath()
{
    return test::homeLocations().home + "/Library/Application Support/kestrune-native-build.lock";
}

Installer::Options optionsFor(const test::TestBundle& bundle, Environment environment)
{
    Installer::Options options;
    options.environment = std::move(environment);
    options.resources = bundle.resources().string();
    return options;
}

// A script that says it runs (its pid, renamed into place at `marker`) and then waits.
std::string runningScript()
{
    return "echo $$ > \"$MARKER.tmp\" && mv \"$MARKER.tmp\" \"$MARKER\"; exec sleep 60\n";
}

bool cameUp(const fs::path& marker)
{
    return test::holds([&] { return !fileText(marker).empty(); }, 20s);
}

TEST(BuildLockPlace, TheRuntimeFolderFirstElseBesideTheSupportFolder)
{
    const std::string support = "/home/you/Library/Application Support/Kestrune Native";
    EXPECT_EQ(buildLockPathFor({{"XDG_RUNTIME_DIR", "/run/user/1000"}}, support),
        "/run/user/1000/kestrune-native-build.lock");
    EXPECT_EQ(buildLockPathFor({{"XDG_RUNTIME_DIR", "/run/user/1000/"}}, support),
        "/run/user/1000/kestrune-native-build.lock");
    for (const Environment& none : {Environment {}, Environment {{"XDG_RUNTIME_DIR", ""}},
             Environment {{"XDG_RUNTIME_DIR", "run/user/1000"}}})
        EXPECT_EQ(buildLockPathFor(none, support),
            "/home/you/Library/Application Support/kestrune-native-build.lock");
}

// Each thing at the lock's path refuses the build, naming the path and what is wrong, and
// changes nothing that the lock's path leads to.
TEST(BuildLock, AnythingButAFreeLockRefusesTheBuildAndSaysWhy)
{
    const fs::path lock = lockPath();
    const fs::path elsewhere = fs::path(test::homeLocations().home) / "elsewhere.txt";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string says;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(lock); }, lock.string() + " is a folder"},
        {"a symbolic link to a file", [&] { fs::create_symlink(elsewhere, lock); },
            lock.string() + " is a symbolic link"},
        {"a symbolic link to nothing",
            [&] { fs::create_symlink(fs::path(test::homeLocations().home) / "nothing", lock); },
            lock.string() + " is a symbolic link"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
            lock.string() + " is not a regular file"},
        {"a file of another user",
            [&] {
                std::ofstream(lock).flush();
                ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
            },
            lock.string() + " is owned by nobody", true},
        {"a folder that is a file",
            [&] {
                fs::remove_all(lock.parent_path());
                std::ofstream(lock.parent_path()).flush();
            },
            lock.string() + " cannot be opened (Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("skipped \"%s\": changing a file's owner needs root\n", c.what);
            continue;
        }
        fs::remove_all(fs::path(test::homeLocations().home) / "Library");
        fs::create_directories(lock.parent_path());
        std::ofstream(elsewhere) << "keep me\n";
        c.prepare();

        test::TestBundle bundle("echo ran > \"$RAN\"\n");
        test::TestMainQueue queue;
        const fs::path ran = bundle.file("ran");
        Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle, {{"RAN", ran.string()}}));
        installer.start(std::nullopt);
        ASSERT_TRUE(installer.phase().isFailed());
        EXPECT_EQ(installer.phase().message(),
            "The build cannot start: the lock that keeps two builds from running at once cannot be taken, "
            "because " +
                c.says + ". Remove it or put it right, then try again.");
        EXPECT_FALSE(fs::exists(ran));
        EXPECT_EQ(fileText(elsewhere), "keep me\n");
        EXPECT_FALSE(fs::exists(fs::path(test::homeLocations().home) / "nothing"));
    }
    fs::remove_all(fs::path(test::homeLocations().home) / "Library");
}

// A builder that removes its whole support folder leaves the lock where it was, still held.
TEST(BuildLock, ABuilderCleaningItsSupportFolderKeepsTheLock)
{
    test::TestBundle bundle(
        "rm -rf -- \"${HOME:?}/Library/Application Support/Kestrune Native\"\n" + runningScript());
    test::TestMainQueue queue;
    const fs::path marker = bundle.file("running");
    fs::create_directories(test::homeLocations().supportDir);
    std::ofstream(test::homeLocations().supportDir + "/left-over") << "x";
    Installer first(queue, {}, test::homeLocations(),
        optionsFor(bundle, {{"MARKER", marker.string()}, {"HOME", test::homeLocations().home}}));
    first.start(std::nullopt);
    ASSERT_TRUE(first.phase().isRunning());
    ASSERT_TRUE(cameUp(marker));
    ASSERT_FALSE(fs::exists(test::homeLocations().supportDir)) << "the builder did not clean";

    Installer second(
        queue, {}, test::homeLocations(), optionsFor(bundle, {{"MARKER", bundle.file("second").string()}}));
    second.start(std::nullopt);
    ASSERT_TRUE(second.phase().isFailed());
    EXPECT_TRUE(second.phase().message().starts_with(heldSentence)) << second.phase().message();

    first.killNow();
    ASSERT_TRUE(queue.runUntil([&] { return !first.phase().isRunning(); }, 20s));
}

// The build monitor, with this test's home and no runtime folder, as a user would start it;
// its standard output and errors go to `output`.
pid_t startMonitor(const fs::path& script, const fs::path& marker, const fs::path& output)
{
    const std::string homeWord = "HOME=" + test::homeLocations().home,
                      markerWord = "MARKER=" + marker.string();
    const char* environment[] = {"PATH=/usr/bin:/bin", homeWord.c_str(), markerWord.c_str(), nullptr};
    const char* argv[] = {KESTRUNE_BUILD_MONITOR, script.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, KESTRUNE_BUILD_MONITOR, &actions, nullptr, const_cast<char**>(argv),
        const_cast<char**>(environment));
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

TEST(BuildLock, TheMonitorAndTheInstallerExcludeEachOther)
{
    test::TempFolder folder;
    const fs::path script = folder.path() / "build.sh";
    std::ofstream(script) << runningScript();

    // The installer builds: the monitor reports the refusal as its outcome, and runs nothing.
    {
        test::TestBundle bundle(runningScript());
        test::TestMainQueue queue;
        const fs::path marker = bundle.file("installer-running");
        Installer installer(
            queue, {}, test::homeLocations(), optionsFor(bundle, {{"MARKER", marker.string()}}));
        installer.start(std::nullopt);
        ASSERT_TRUE(cameUp(marker));

        const fs::path output = folder.path() / "refused.json";
        const fs::path monitorMarker = folder.path() / "monitor-running";
        const pid_t monitor = startMonitor(script, monitorMarker, output);
        ASSERT_GT(monitor, 0);
        const int status = waitFor(monitor);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(fileText(output).starts_with(
            std::string(R"({"phase":"failed","message":")") + heldSentence + R"(","status":null,)"))
            << fileText(output);
        EXPECT_FALSE(fs::exists(monitorMarker));

        installer.killNow();
        ASSERT_TRUE(queue.runUntil([&] { return !installer.phase().isRunning(); }, 20s));
    }

    // The monitor builds: the installer refuses, and starts once the monitor has ended.
    const fs::path output = folder.path() / "held.json";
    const fs::path monitorMarker = folder.path() / "monitor-holds";
    const pid_t monitor = startMonitor(script, monitorMarker, output);
    ASSERT_GT(monitor, 0);
    ASSERT_TRUE(cameUp(monitorMarker)) << fileText(output);

    test::TestBundle bundle("echo ran > \"$RAN\"\n");
    test::TestMainQueue queue;
    const fs::path ran = bundle.file("ran");
    Installer installer(queue, {}, test::homeLocations(), optionsFor(bundle, {{"RAN", ran.string()}}));
    installer.start(std::nullopt);
    ASSERT_TRUE(installer.phase().isFailed());
    EXPECT_TRUE(installer.phase().message().starts_with(heldSentence)) << installer.phase().message();
    EXPECT_FALSE(fs::exists(ran));

    // The first quit signal stops the monitor's build as the installer's end does.
    kill(monitor, SIGTERM);
    waitFor(monitor);
    // The outcome is the last line; a note on standard error may come before it.
    const std::string said = fileText(output);
    EXPECT_TRUE(said.substr(said.rfind('\n', said.size() - 2) + 1).starts_with(R"({"phase":"idle")")) << said;
    installer.start(std::nullopt);
    ASSERT_TRUE(queue.runUntil([&] { return !installer.phase().isRunning(); }, 20s));
    EXPECT_EQ(installer.phase(), Phase::done());
    EXPECT_EQ(fileText(ran), "ran\n");
}

}  // namespace
}  // namespace kestrune
