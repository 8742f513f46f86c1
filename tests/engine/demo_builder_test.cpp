// The demo builder, run through the real runner: it keeps the builder's side of the bargain
// (source check, log, game copy, thirteen steps, report, status, a tree that cancels cleanly), and
// as root it touches nothing outside its folders when its log cannot be had.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/build/build_runner.h"
#include "engine/build/builder_contract.h"
#include "engine/installer/installer.h"
#include "engine/keeper/pgrep_walk.h"
#include "file_text.h"
#include "process_probe.h"
#include "temp_folder.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::isGone;
using Env = std::map<std::string, std::string>;
const std::string gameVariable(contract::gameFolderVariable);
const std::string installerVariable(contract::installerFileVariable);

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the tests instead of an exception.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Gives each test its own home folder, queue, runner and record of steps. The order of the members
// matters: runner_ is built from queue_, so queue_ must be declared before it and outlive it.
class DemoBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter keeps tests in one process apart, and clearing the folder first removes what
        // an earlier run of the program left under the same number. Without that, an old game copy
        // could make a build look successful.
        home_ = fs::path(std::getenv("HOME")) / ("demo-" + std::to_string(++counter_));
        fs::remove_all(home_);
        fs::create_directories(home_);
        // A notification need not mean that the step has changed, so a step is recorded only when
        // it differs from the last one recorded. Notifications at 0, 1, 1, 2 leave 0, 1, 2.
        subscription_ = runner_.subscribe([this] {
            if (stepsSeen_.empty() || stepsSeen_.back() != runner_.step())
                stepsSeen_.push_back(runner_.step());
        });
    }

    Env environment(Env extra)
    {
        using namespace contract;
        // Defaults for a quick run without dialogs, with the home moved to this test's folder. No
        // game source is named here; a test that wants one passes it in.
        Env env {{std::string(searchPathVariable), "/usr/bin:/bin"}, {"HOME", home_.string()},
            {std::string(dialogsVariable), std::string(dialogsOff)},
            {std::string(extractorVariable), KESTRUNE_INNOEXTRACT}, {std::string(moviesVariable), "0"},
            {"KSTN_DEMO_STEP_SECONDS", "0"}};
        // Applied last, so a test's values win over the defaults: the cancel test turns the step
        // length from 0 into 3 this way.
        for (auto& [name, value] : extra) env[name] = value;
        return env;
    }

    void start(Env extra) { runner_.start(KESTRUNE_DEMO_BUILDER, environment(std::move(extra))); }

    void runToEnd()
    {
        // A failed ASSERT leaves just this helper, not the test that called it, so the callers go
        // on to check the phase themselves. The predicate is also true before a start, so start()
        // has to come first.
        ASSERT_TRUE(queue_.runUntil([&] { return !runner_.phase().isRunning(); }, 60s));
    }

    fs::path gameFolder()
    {
        // The space in the folder name is carried through the environment into the builder, so a
        // path split at spaces there would fail the tests that use this folder.
        const fs::path game = home_ / "my game";
        fs::create_directories(game / "Data");
        std::ofstream(game / "lithtech.exe") << "MZ";
        std::ofstream(game / "Data" / "level.dat") << "level";
        return game;
    }

    // Where the builder is to leave its work, for this test's home.
    fs::path supportDir() const { return home_.string() + std::string(contract::supportDirInHome); }
    // The contract's part is appended as text. The / of fs::path would drop the left side if the
    // right one began with a slash.
    fs::path gameCopy() const { return supportDir().string() + std::string(contract::gameCopyInSupport); }
    fs::path appPath() const { return home_.string() + std::string(contract::appPathInHome); }

    // A game in `folder`, as a previous build or the user left it.
    static void placeGame(const fs::path& folder)
    {
        fs::create_directories(folder / "Data");
        std::ofstream(folder / "lithtech.exe") << "MZ";
        std::ofstream(folder / "Data" / "level.dat") << "level";
    }
    // A missing file reads as empty and so counts as not whole; the contents are compared to catch
    // files that were emptied or cut short as well.
    static bool gameIsWhole(const fs::path& folder)
    {
        return readFile(folder / "lithtech.exe") == "MZ" &&
            readFile(folder / "Data" / "level.dat") == "level";
    }

    // Static because GoogleTest makes a new fixture object for each test; an ordinary member would
    // start from 0 again and give them all the same home.
    static inline int counter_ = 0;
    fs::path home_;
    test::TestMainQueue queue_;
    BuildRunner runner_ {queue_};
    Observable::Subscription subscription_;
    std::vector<std::int64_t> stepsSeen_;
};

TEST_F(DemoBuilder, BuildsFromAGameFolder)
{
    start({{gameVariable, gameFolder().string()}});
    runToEnd();
    EXPECT_EQ(runner_.phase(), Phase::done());
    EXPECT_EQ(runner_.step(), 13);
    EXPECT_EQ(runner_.steps(), 13);
    // Comparing the whole list catches a step that is skipped, repeated later or out of order,
    // which the final number 13 would not show. The 0 is the step seen before the first one
    // begins.
    const std::vector<std::int64_t> allSteps {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(stepsSeen_, allSteps);
    EXPECT_TRUE(fs::exists(supportDir() / "game/lithtech.exe"));
    EXPECT_TRUE(fs::exists(supportDir() / "game/Data/level.dat"));
    EXPECT_TRUE(fs::is_directory(home_ / "Applications/Kestrune Native.app"));
    EXPECT_NE(readFile(supportDir().string() + std::string(contract::logFileInSupport)).find("demo"),
        std::string::npos);
    ASSERT_FALSE(runner_.tail().empty());
    EXPECT_NE(
        runner_.tail()[runner_.tail().size() - 2].find("demo build: no game was built"), std::string::npos);
}

// Big-endian 32-bit number at `offset`.
std::uint32_t bigEndianAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // The cast keeps bytes above 0x7F from being sign-extended into the bits already gathered. The
    // bytes 00 00 01 00 give 0, 0, 1 and then 1 << 8, which is 256. The caller must make sure that
    // four bytes exist at the offset.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Runs `command` under sh and returns what it printed.
std::string outputOf(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives the same empty string as a command that prints nothing.
    // Only standard output is captured; errors go to the test's own error stream.
    if (pipe == nullptr) return output;
    char buffer[1024];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

TEST_F(DemoBuilder, LeavesAnApplicationDirectoryThatSaysItIsAPlaceholder)
{
    start({{gameVariable, gameFolder().string()}});
    runToEnd();
    ASSERT_EQ(runner_.phase(), Phase::done());

    const fs::path appRun = appPath() / "AppRun";
    ASSERT_TRUE(fs::is_regular_file(appRun));
    EXPECT_NE(fs::status(appRun).permissions() & fs::perms::owner_exec, fs::perms::none);

    // The logo as a 256 x 256 PNG: the signature, then the IHDR chunk with width and height.
    const std::string icon = readFile(appPath() / ".DirIcon");
    ASSERT_GE(icon.size(), 33u);
    EXPECT_EQ(icon.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(icon.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndianAt(icon, 16), 256u);
    EXPECT_EQ(bigEndianAt(icon, 20), 256u);

    const std::string note =
        "This is the demo builder's placeholder for Kestrune Native; a real builder puts the game here.\n";
    EXPECT_EQ(readFile(appPath() / "PLACEHOLDER.txt"), note);

    // Without xdg-open it prints the note, and keeps the note's file.
    fs::remove(appPath() / "PLACEHOLDER.txt");
    EXPECT_EQ(outputOf("env -i PATH=/nonexistent '" + appRun.string() + "'"), note);
    EXPECT_EQ(readFile(appPath() / "PLACEHOLDER.txt"), note);

    // With xdg-open it opens the note, detached, and prints nothing.
    const fs::path tools = home_ / "tools";
    const fs::path opened = home_ / "opened";
    fs::create_directories(tools);
    // Written aside and renamed into place whole (mv by its path: PATH holds only the tools), so
    // that the test never reads it half written.
    std::ofstream(tools / "xdg-open")
        << "#!/bin/sh\necho \"$1\" > '" << opened.string() << ".new' && /bin/mv '" << opened.string()
        << ".new' '" << opened.string() << "'\n";
    fs::permissions(tools / "xdg-open", fs::perms::owner_all);
    EXPECT_EQ(outputOf("env -i PATH=" + tools.string() + " '" + appRun.string() + "'"), "");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fs::exists(opened) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(readFile(opened), (appPath() / "PLACEHOLDER.txt").string() + "\n");
}

TEST_F(DemoBuilder, RejectsSourcesThatAreNotTheGame)
{
    const fs::path junk = home_ / "setup_kestrune_junk.exe";
    std::ofstream(junk) << "this is not an installer";
    const fs::path notAGame = home_ / "empty folder";
    fs::create_directories(notAGame);
    struct Case {
        const char* name;
        Env source;
    };
    // The first four cases name a source that is absent or wrong. The last names none, and this
    // test's home holds no game that the builder could find by itself, so it must stop at the same
    // step.
    const Case cases[] = {
        {"folder without lithtech.exe", {{gameVariable, notAGame.string()}}},
        {"missing folder", {{gameVariable, (home_ / "nowhere").string()}}},
        {"missing installer", {{installerVariable, (home_ / "nowhere.exe").string()}}},
        {"installer innoextract rejects", {{installerVariable, junk.string()}}},
        {"no source and no game on this computer", {}},
    };
    for (const Case& c : cases) {
        start(c.source);
        runToEnd();
        ASSERT_TRUE(runner_.phase().isFailed()) << c.name;
        const std::string& message = runner_.phase().message();
        EXPECT_TRUE(message.starts_with("The build stopped at step 1 of 13: Checking the game source\n"))
            << message;
        EXPECT_NE(message.find("demo builder"), std::string::npos) << message;
        EXPECT_EQ(message.find("Full log"), std::string::npos) << message;
        EXPECT_EQ(runner_.lastStatus(), 1) << c.name;
        // A refusal has to come before the copying; a game file here would mean that the check ran
        // too late.
        EXPECT_FALSE(fs::exists(supportDir() / "game/lithtech.exe")) << c.name;
    }
}

// The wizard tells a folder from a file when the build starts; a chosen folder that is gone by
// then reaches the builder as an installer file. The report names what the user chose.
TEST_F(DemoBuilder, NamesAChosenSourceThatIsGoneForWhatWasChosen)
{
    const fs::path installer = home_ / "setup_kestrune_1.0.exe";
    const struct {
        const char* name;
        fs::path chosen;
        const char* named;
    } cases[] = {
        {"a game folder", gameFolder(), "The chosen game source does not exist"},
        {"an installer file", installer, "The chosen installer file does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again in each round and before the removal, so that only the chosen source is
        // missing. In the folder case the installer stays in place; in the installer case it is
        // this very file that goes.
        std::ofstream(installer) << "MZ";
        fs::remove_all(c.chosen);
        // Composed after the removal, when the path no longer shows on disk whether it was a
        // folder or a file.
        Env env = composeScriptEnvironment(environment({}), "/nonexistent", false, c.chosen.string());
        runner_.start(KESTRUNE_DEMO_BUILDER, env);
        runToEnd();
        ASSERT_TRUE(runner_.phase().isFailed());
        const std::string& message = runner_.phase().message();
        EXPECT_TRUE(message.starts_with("The build stopped at step 1 of 13: Checking the game source\n"))
            << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find(c.chosen.string()), std::string::npos) << message;
    }

    // A folder that is back by the time the builder looks is built from as a game folder.
    start({{"KSTN_INSTALLER", gameFolder().string()}});
    runToEnd();
    EXPECT_EQ(runner_.phase(), Phase::done()) << runner_.phase().message();
    EXPECT_TRUE(fs::exists(gameCopy() / "Data/level.dat"));
}

// The game copy chosen under another spelling is still the copy: used in place, never removed.
TEST_F(DemoBuilder, UsesTheGameCopyInPlaceUnderAnySpelling)
{
    const fs::path link = home_ / "link to the copy";
    struct Case {
        const char* name;
        std::string spelling;
    };
    // All of these lead to one folder, though the strings differ. A builder that compared text
    // would take the copy for a foreign source, clear the old copy and so delete the game it was
    // about to read.
    const Case cases[] = {
        {"plain", gameCopy().string()},
        {"trailing slash", gameCopy().string() + "/"},
        {"symbolic link", link.string()},
        {"link and trailing slash", link.string() + "/"},
        {"/./ inside", (home_ / "Library/Application Support/./Kestrune Native/game").string()},
        {"/../ inside", (supportDir() / "logs/../game").string()},
    };
    for (const Case& c : cases) {
        // Each round starts from a fresh game and link, so damage done under one spelling cannot
        // be blamed on the next. The old link has to go first because creating a link over an
        // existing one throws; fs::remove takes away the link itself, not what it leads to.
        fs::remove_all(gameCopy());
        placeGame(gameCopy());
        fs::remove(link);
        fs::create_directory_symlink(gameCopy(), link);
        start({{gameVariable, c.spelling}});
        runToEnd();
        EXPECT_EQ(runner_.phase(), Phase::done()) << c.name;
        EXPECT_TRUE(gameIsWhole(gameCopy())) << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    }
}

// A source in the folders the build replaces would be removed under its own feet; so would a
// source that holds the copy. Each is refused before anything is touched.
TEST_F(DemoBuilder, RefusesASourceInTheFoldersTheBuildReplaces)
{
    struct Case {
        const char* name;
        fs::path source;
        const char* reason;
    };
    // The last case is the reverse of the others: the source is not inside a replaced folder but
    // contains one, so looking only for a source below the copy would let it through.
    const Case cases[] = {
        {"inside the copy", gameCopy() / "backup", "inside the build's own copy of the game"},
        {"inside the copy, through a link", home_ / "link to the copy" / "backup",
            "inside the build's own copy"},
        {"inside the working folder", supportDir() / "work/installer/app",
            "inside the build's working folder"},
        {"the application folder", appPath(), "inside the application folder"},
        {"inside the application folder", appPath() / "Contents/game", "inside the application folder"},
        {"holding the copy", supportDir(), "holds the build's own copy"},
    };
    for (const Case& c : cases) {
        fs::remove_all(gameCopy());
        placeGame(gameCopy());
        fs::remove(home_ / "link to the copy");
        // The link must exist before placeGame below, since one source path runs through it.
        // Otherwise create_directories would make an ordinary folder of that name, and the case
        // would no longer lead into the copy.
        fs::create_directory_symlink(gameCopy(), home_ / "link to the copy");
        // Every source gets a complete game, so its contents give no ground for refusal and its
        // location must be the reason.
        placeGame(c.source);
        start({{gameVariable, c.source.string()}});
        runToEnd();
        ASSERT_TRUE(runner_.phase().isFailed()) << c.name;
        const std::string& message = runner_.phase().message();
        EXPECT_TRUE(message.starts_with("The build stopped at step 1 of 13: Checking the game source\n"))
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(runner_.lastStatus(), 1) << c.name;
        EXPECT_TRUE(gameIsWhole(c.source)) << c.name;
        EXPECT_TRUE(gameIsWhole(gameCopy())) << c.name;
        // Takes away just the two things placeGame added, not the source folder, because in the
        // last case that is the support folder with the copy inside it. Left in place, the files
        // would remain for later rounds.
        fs::remove_all(c.source / "lithtech.exe");
        fs::remove_all(c.source / "Data");
    }
}

TEST_F(DemoBuilder, FailsAtTheChosenStepWithAReport)
{
    start({{gameVariable, gameFolder().string()}, {"KSTN_DEMO_FAIL_AT", "9"}});
    runToEnd();
    // The whole message is compared: the step's headline, the reason, and the line saying that
    // this builder makes no game.
    EXPECT_EQ(runner_.phase(),
        Phase::failed("The build stopped at step 9 of 13: Generating the native sources\n"
                      "The demo was asked to fail here (KSTN_DEMO_FAIL_AT=9).\n"
                      "This is the demo builder: it builds no game."));
    EXPECT_EQ(runner_.step(), 9);
}

// A link left where the log goes is replaced by a new file, never followed: its target stays.
TEST_F(DemoBuilder, ReplacesALinkWhereTheLogGoes)
{
    const fs::path log = home_ / "Library/Application Support/Kestrune Native/logs/build.log";
    const fs::path target = home_ / "precious.txt";
    std::ofstream(target) << "keep me\n";
    fs::create_directories(log.parent_path());
    // The link cannot be created while something has its name, and its parent folder must exist by
    // then.
    fs::remove(log);
    fs::create_symlink(target, log);
    // Failing at the first step keeps the run short and still puts a line in the log that can be
    // looked for.
    start({{gameVariable, gameFolder().string()}, {"KSTN_DEMO_FAIL_AT", "1"}});
    runToEnd();
    EXPECT_EQ(readFile(target), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(log));
    EXPECT_NE(readFile(log).find("FAILED at step 1"), std::string::npos) << readFile(log);
}

TEST_F(DemoBuilder, UsesTheGameAlreadyOnThisComputer)
{
    // This folder is "Kestrune", next to the builder's own "Kestrune Native", so finding the game
    // here is not the same as reusing the build's copy. With no source given, the game must still
    // end up in the support folder.
    const fs::path wineGame = home_ / "Library/Application Support/Kestrune/game";
    fs::create_directories(wineGame);
    std::ofstream(wineGame / "lithtech.exe") << "MZ";
    start({});
    runToEnd();
    EXPECT_EQ(runner_.phase(), Phase::done());
    EXPECT_TRUE(fs::exists(supportDir() / "game/lithtech.exe"));
}

TEST_F(DemoBuilder, CancelDuringTheParallelStepStopsEveryWorker)
{
    // A step length above zero keeps the workers alive long enough to be found and cancelled.
    start({{gameVariable, gameFolder().string()}, {"KSTN_DEMO_STEP_SECONDS", "3"}});
    ASSERT_TRUE(queue_.runUntil([&] { return runner_.step() == 7; }, 120s));
    // The script, three workers and their sleeps, all below this process.
    std::vector<pid_t> tree;
    const auto waitUntil = std::chrono::steady_clock::now() + 20s;
    // Seven is one script, three workers and three sleeps. The step may be seen before all of them
    // have started, so the tree is read again every 50 ms while the queue keeps running.
    while (tree.size() < 7 && std::chrono::steady_clock::now() < waitUntil) {
        queue_.runFor(50ms);
        // The process ids must be gathered before the cancel: once a parent dies, its children get
        // another parent and are no longer found below this process.
        tree = descendants(getpid());
    }
    ASSERT_GE(tree.size(), 7u);

    runner_.cancel();
    runToEnd();
    // A cancel brings the runner back to idle; it is not reported as a failed build.
    EXPECT_EQ(runner_.phase(), Phase::idle());
    EXPECT_EQ(runner_.lastStatus(), 15);

    // One deadline for the whole tree, not 20 seconds for each process. Once it has passed, the
    // remaining processes are checked without further waiting.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (pid_t pid : tree) {
        while (!isGone(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(isGone(pid)) << pid;
    }
    EXPECT_NE(readFile(supportDir().string() + std::string(contract::logFileInSupport))
                  .find("Stopped on request during step 7"),
        std::string::npos);
}

// As root, where nothing of /dev is the machine's (a private mount namespace with a tmpfs there):
// a builder that cannot have its log in its support folder stops at once with a report, and
// changes nothing, neither in /dev nor in the home.
TEST(DemoBuilderAsRoot, WithoutItsLogInItsFolderItReportsAndChangesNothing)
{
    if (geteuid() != 0 || std::system("unshare -m --propagation private true 2>/dev/null") != 0)
        GTEST_SKIP() << "unshare -m is not permitted here";
    const std::string helper = std::string(KESTRUNE_TEST_SCRIPTS) + "/demo_builder_private_mounts.sh";
    struct Case {
        const char* setup;
        const char* says;
    };
    const Case cases[] = {
        {"read-only-home", "The build cannot write its support folder"},
        {"log-folder-is-a-link-to-dev", "The build's log folder leads outside its support folder"},
        {"work-folder-is-a-link-to-dev", "The build's working folder leads outside its support folder"},
        {"device-at-the-log", "Something that is not a log stands where the build writes its log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        test::TempFolder work;
        const std::string command = "unshare -m --propagation private /bin/bash '" + helper + "' '" +
            KESTRUNE_DEMO_BUILDER + "' '" + work.path().string() + "' " + c.setup;
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "the private mounts cannot be made";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(test::fileText(work.path() / "status"), "1\n");
        const std::string output = test::fileText(work.path() / "output");
        EXPECT_TRUE(
            output.starts_with(std::string("The build stopped at step 0 of 13: Starting\n  ") + c.says))
            << output;
        EXPECT_EQ(test::fileText(work.path() / "changes"), "");
    }
}

}  // namespace
}  // namespace kestrune
