// kestrune-build-monitor as a black box on the demo builder and on a script that prints its
// environment: one JSON object on standard output, exit 0 whatever the outcome, 2 with a usage
// line for bad arguments; the script sees the environment the installer composes.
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
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "process_probe.h"
#include "temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// Looked for with find in standard error, so the monitor may print a reason beside it; the line
// break at the end is part of the match.
constexpr const char* usageLine = "usage: kestrune-build-monitor [--game FOLDER | --installer FILE] "
                                  "[--no-movies] [--cancel-after SECONDS] SCRIPT\n";
// The whole PATH the script must see, in this order, whatever PATH the monitor itself was started
// with.
constexpr const char* installerPath = "/usr/bin:/bin:/usr/sbin:/sbin:/opt/homebrew/bin:/usr/local/bin";
// Starts the rest of its command line with SIGCHLD ignored, as some parents leave it.
constexpr const char* withChildSignalIgnored = "bash -c 'trap \"\" CHLD; exec \"$@\"' launcher ";

// exitCode stays -1 when popen fails or the shell is ended by a signal, a value no test expects,
// so neither can pass for an outcome.
struct Result {
    std::string output;
    std::string errors;
    int exitCode = -1;
};

// A file that cannot be opened gives an empty string, so callers cannot tell a missing file from
// an empty one.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Runs `command` under sh; standard output and standard error kept apart.
Result runCommand(const std::string& command)
{
    // Holds the standard error file and must live until that has been read, at the end of the
    // function.
    test::TempFolder temp;
    const fs::path errors = temp.path() / "stderr";
    Result result;
    // popen gives a pipe for one stream only, so standard error goes to a file. The redirection is
    // added to the end of the text, so `command` has to be one simple command; in a list, only the
    // last part would be redirected.
    FILE* pipe = popen((command + " 2>" + errors.string()).c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    // The end of standard output does not mean the command has ended. pclose waits for that, so
    // the error file is complete when it is read below.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = readFile(errors);
    return result;
}

// `environment` is a list of NAME=value words for env(1); paths must not hold spaces.
Result runMonitor(
    const std::string& environment, const std::string& arguments, const std::string& launcher = "")
{
    // env -i empties the environment, so nothing set around the test run reaches the monitor. The
    // words of `environment` come after the defaults and win over them: PATH=/somewhere/else
    // replaces /usr/bin:/bin. The launcher stands before env and so still runs with the test's own
    // environment. HOME must be set, as a string cannot be made from a null pointer.
    return runCommand(launcher + "env -i PATH=/usr/bin:/bin HOME=" + std::string(std::getenv("HOME")) + " " +
        environment + " " + KESTRUNE_BUILD_MONITOR + " " + arguments);
}

std::string script(const std::string& name)
{
    return std::string(KESTRUNE_TEST_SCRIPTS) + "/" + name;
}

class BuildMonitor : public ::testing::Test {
protected:
    // The folder stays the same from test to test; create_directories accepts one that is already
    // there, and the file is written afresh.
    void SetUp() override
    {
        game_ = fs::path(std::getenv("HOME")) / "monitor-game";
        fs::create_directories(game_);
        std::ofstream(game_ / "lithtech.exe") << "MZ";
    }
    // The extra options go before the builder because the script has to be the last word: "x.sh
    // --no-movies" is among the refused command lines below.
    std::string demo(const std::string& more) const
    {
        return "--game " + game_.string() + " --no-movies " + more + " " + KESTRUNE_DEMO_BUILDER;
    }
    fs::path game_;
};

TEST_F(BuildMonitor, ReportsADoneBuild)
{
    const Result r = runMonitor("KSTN_DEMO_STEP_SECONDS=0", demo(""));
    EXPECT_EQ(r.exitCode, 0);
    // The object is compared as text, not parsed, so the order of the keys (phase, message,
    // status, step, steps) is part of what is tested.
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"done","message":null,"status":0,"step":13,"steps":13,)"))
        << r.output;
    EXPECT_NE(r.output.find(R"("stepTitle":"Installing into your Applications folder","lines":)"),
        std::string::npos);
    EXPECT_TRUE(r.output.ends_with("]}\n")) << "one object, one line, nothing else";
    // The first line break must be the last byte. With empty output both sides would be npos,
    // since 0 - 1 wraps around to it; the checks above fail in that case.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
}

TEST_F(BuildMonitor, ReportsAFailureAtTheChosenStep)
{
    // The failing build still gives exit code 0: the failure is told by "phase" and by the
    // script's own status, 1, inside the object.
    const Result r = runMonitor("KSTN_DEMO_STEP_SECONDS=0 KSTN_DEMO_FAIL_AT=4", demo(""));
    EXPECT_EQ(r.exitCode, 0);
    // In these raw strings \n is a backslash and an n, the JSON escape, so a message of several
    // lines still leaves the output on one line. The adjacent pieces join into one prefix.
    EXPECT_TRUE(r.output.starts_with(
        R"({"phase":"failed","message":"The build stopped at step 4 of 13: Downloading the build tools (about 0.8 GB)\n)"
        R"(The demo was asked to fail here (KSTN_DEMO_FAIL_AT=4).\nThis is the demo builder: it builds no game.",)"
        R"("status":1,"step":4,"steps":13,)"))
        << r.output;
}

TEST_F(BuildMonitor, CancelsAfterTheGivenTime)
{
    const Result r = runMonitor("KSTN_DEMO_STEP_SECONDS=2", demo("--cancel-after 1.5"));
    EXPECT_EQ(r.exitCode, 0);
    // 15 is SIGTERM, the signal that ended the script. A build ended by the cancel is "idle", with
    // no message, and not "failed".
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"idle","message":null,"status":15,)")) << r.output;
}

TEST_F(BuildMonitor, TheLongestWaitDoesNotCancelAtOnce)
{
    // One day is the longest wait accepted (86400.5 is refused below), written here in two forms
    // of the same number. If the wait overflowed into a deadline already past, the phase would be
    // "idle" instead of "done".
    for (const char* seconds : {"86400", "8.64e4"}) {
        const Result r =
            runMonitor("", std::string("--cancel-after ") + seconds + " " + script("split_line.sh"));
        EXPECT_EQ(r.exitCode, 0) << seconds;
        EXPECT_TRUE(r.output.starts_with(R"({"phase":"done","message":null,"status":0,)"))
            << seconds << r.output;
    }
}

// A builder the installer refuses, the monitor refuses in the same words, naming it, without
// starting anything: a FIFO would otherwise hold the shell's read for ever.
TEST_F(BuildMonitor, RefusesABuilderThatIsNoReadableFileAsTheInstallerDoes)
{
    test::TempFolder temp;
    const fs::path fifo = temp.path() / "fifo.sh";
    // Mode 0700 lets the owner read and run the FIFO, so only its kind, not its permissions, can
    // be the reason for the refusal.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0700), 0);
    const fs::path folder = temp.path() / "folder.sh";
    fs::create_directory(folder);
    // /dev/null can be opened and read, yet it is refused: the check is about being a regular
    // file. A path with nothing there gets different words from one that holds the wrong kind of
    // thing.
    const std::pair<fs::path, std::string> cases[] = {
        {fifo, "is not a readable file"},
        {folder, "is not a readable file"},
        {"/dev/null", "is not a readable file"},
        {temp.path() / "gone.sh", "is missing"},
    };
    for (const auto& [builder, says] : cases) {
        // timeout ends with 124 when the time runs out, so a hang shows up as a wrong exit code.
        const Result r = runMonitor("", builder.string(), "timeout 10 ");  // a wait for ever fails at 10 s
        const std::string message =
            "The installer is incomplete: its build script " + says + " (" + builder.string() + ").";
        EXPECT_EQ(r.exitCode, 0) << builder;
        // The status is null, not a number, because no script was run.
        EXPECT_TRUE(
            r.output.starts_with(R"({"phase":"failed","message":")" + message + R"(","status":null,)"))
            << r.output;
    }
}

TEST_F(BuildMonitor, BadArgumentsExitTwoWithTheUsageAndNothingOnStandardOutput)
{
    // The file and the folder both exist, so the cases that swap or repeat them fail for that
    // reason and not because a path is missing.
    const std::string file = (game_ / "lithtech.exe").string();
    const std::string folder = game_.string();
    // The scripts named here need not exist. A missing builder alone gives exit code 0 and a
    // failed phase, as the test above shows, so exit code 2 proves that the arguments are judged
    // first. In "--game x.sh" the option takes the only word as its value, which leaves no script;
    // 1e400 is beyond the range of a double.
    const std::string arguments[] = {
        "",
        "--cancel-after",
        "--cancel-after abc x.sh",
        "--cancel-after -1 x.sh",
        "a.sh b.sh",
        // Waits that are not a finite number of seconds from 0 to a day.
        "--cancel-after 1e10 x.sh",
        "--cancel-after 86400.5 x.sh",
        "--cancel-after inf x.sh",
        "--cancel-after nan x.sh",
        "--cancel-after 1e400 x.sh",
        "--cancel-after -0.001 x.sh",
        "--cancel-after 1 --cancel-after 2 x.sh",
        // Sources: one at most, each of its kind, each with a value.
        "--game " + folder + " --installer " + file + " x.sh",
        "--installer " + file + " --game " + folder + " x.sh",
        "--game " + folder + " --game " + folder + " x.sh",
        "--game " + file + " x.sh",
        "--game " + folder + "/nowhere x.sh",
        "--installer " + folder + " x.sh",
        "--game x.sh",
        "--installer",
        "--no-movies --no-movies x.sh",
        "--no-movies",
        "x.sh --no-movies",
    };
    for (const std::string& a : arguments) {
        const Result r = runMonitor("", a);
        EXPECT_EQ(r.exitCode, 2) << a;
        EXPECT_EQ(r.output, "") << a;
        EXPECT_NE(r.errors.find(usageLine), std::string::npos) << a << "\n" << r.errors;
    }
}

// The parent's SIGCHLD disposition survives exec; ignored, the kernel would reap the script.
TEST_F(BuildMonitor, ADoneBuildStaysDoneWhenStartedWithChildSignalIgnored)
{
    // The word `launcher` becomes $0 of the bash command, so "$@" starts at grep. As exec replaces
    // bash, /proc/self is grep's own status and shows what a launched program inherits.
    const Result ignored = runCommand(std::string(withChildSignalIgnored) + "grep SigIgn /proc/self/status");
    // SigIgn is a hexadecimal mask in which signal n is bit n - 1: where SIGCHLD is 17, that is
    // bit 16, 0x10000. Without this check the test could pass with a launcher that ignores
    // nothing.
    ASSERT_EQ(std::stoull(ignored.output.substr(ignored.output.find(':') + 1), nullptr, 16) &
            (1ull << (SIGCHLD - 1)),
        1ull << (SIGCHLD - 1))
        << "the launcher does not leave SIGCHLD ignored: " << ignored.output;

    // A child reaped by the kernel leaves no status to collect, so the 0 expected here shows that
    // the monitor still learned how the script ended.
    const Result r = runMonitor("", script("split_line.sh"), withChildSignalIgnored);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"done","message":null,"status":0,)")) << r.output;
}

// The script's view of the variables the installer sets, from the monitor's JSON tail.
class MonitorEnvironment : public BuildMonitor {
protected:
    // Checks the exit code once for all callers and returns the raw JSON, in which each line the
    // script printed is a quoted string.
    std::string run(const std::string& inherited, const std::string& options)
    {
        const Result r = runMonitor(inherited, options + " " + script("print_environment.sh"));
        EXPECT_EQ(r.exitCode, 0) << options << r.errors;
        return r.output;
    }
    // The quotes make this match a whole printed line: KEPT=yes is not found in KEPT=yes2 or in
    // NOTKEPT=yes. The value is compared in its JSON form, so it must hold nothing JSON escapes,
    // such as a quote or a backslash.
    static std::string has(const std::string& name, const std::string& value)
    {
        return "\"" + name + "=" + value + "\"";
    }
    static std::string unset(const std::string& name) { return "\"" + name + " unset\""; }
    // The ".." stays in the path, because the comparison is of text and the monitor is expected to
    // pass the path on unresolved.
    static std::string innoextract()
    {
        return fs::path(KESTRUNE_BUILD_MONITOR).parent_path().string() +
            "/../Resources/builder/bin/innoextract";
    }
};

TEST_F(MonitorEnvironment, TheSourceOptionsSetOneVariableAndDropInheritedOnes)
{
    const std::string installer = (game_ / "setup_kestrune.exe").string();
    std::ofstream(installer) << "not really";
    // Both variables are inherited in every case, so an "unset" below means that the monitor
    // removed the value, not that it was never there.
    const std::string inherited = "KSTN_GAME=/inherited/game KSTN_INSTALLER=/inherited/setup.exe";
    struct Case {
        std::string options;
        std::string game;       // the expected text for KSTN_GAME
        std::string installer;  // and for KSTN_INSTALLER
    };
    // A missing installer file is passed on to the script, while a missing game folder is a bad
    // argument with exit code 2. With no source option, both inherited values are dropped too.
    const Case cases[] = {
        {"--game " + game_.string(), has("KSTN_GAME", game_.string()), unset("KSTN_INSTALLER")},
        {"--installer " + installer, unset("KSTN_GAME"), has("KSTN_INSTALLER", installer)},
        {"--installer " + installer + ".missing", unset("KSTN_GAME"),
            has("KSTN_INSTALLER", installer + ".missing")},
        {"", unset("KSTN_GAME"), unset("KSTN_INSTALLER")},
    };
    for (const Case& c : cases) {
        const std::string output = run(inherited, c.options);
        EXPECT_NE(output.find(c.game), std::string::npos) << c.options << "\n" << output;
        EXPECT_NE(output.find(c.installer), std::string::npos) << c.options << "\n" << output;
    }
}

TEST_F(MonitorEnvironment, SetsTheInstallersVariablesAndKeepsTheRest)
{
    // Apart from KEPT, these differ from what the monitor sets by default, so a value merely
    // passed through would show. The inherited download value 0, for one, has to become 1 when
    // there is no --no-movies. KEPT is a name the monitor has no use for and has to survive.
    const std::string inherited =
        "PATH=/somewhere/else KSTN_DIALOGS=1 KSTN_FFMPEG_DOWNLOAD=0 KSTN_INNOEXTRACT=/x KEPT=yes";
    struct Case {
        const char* options;
        const char* download;
    };
    for (const Case& c : {Case {"", "1"}, Case {"--no-movies", "0"}}) {
        const std::string output = run(inherited, c.options);
        EXPECT_NE(output.find(has("KSTN_FFMPEG_DOWNLOAD", c.download)), std::string::npos)
            << c.options << output;
        EXPECT_NE(output.find(has("PATH", installerPath)), std::string::npos) << output;
        EXPECT_NE(output.find(has("KSTN_DIALOGS", "0")), std::string::npos) << output;
        EXPECT_NE(output.find(has("KSTN_INNOEXTRACT", innoextract())), std::string::npos) << output;
        EXPECT_NE(output.find(has("KEPT", "yes")), std::string::npos) << output;
    }
}

// A flood never holds back the deadline: the cancel comes while lines are still queued.
TEST_F(BuildMonitor, CancelsOnTimeDuringAFlood)
{
    const auto started = std::chrono::steady_clock::now();
    const Result r = runMonitor("", "--cancel-after 0.5 " + script("endless_output.sh"));
    EXPECT_EQ(r.exitCode, 0);
    // Only the start is printed on a failure, as the tail of a flood is long.
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"idle",)")) << r.output.substr(0, 200);
    // Far above the 0.5 s asked for, so a slow machine passes, while a cancel stuck behind the
    // queued lines does not.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

// How the monitor's build is stopped: its deadline, or a signal to the monitor (SIGINT to its
// whole process group, as a terminal's Ctrl-C; SIGHUP; SIGTERM).
enum class Stop { cancelAfter, interruptGroup, hangUp, terminate };

struct MonitorCase {
    const char* mode;  // FIXTURE_MODE of tree_builder.sh
    Stop stop;
};

// Indexed by the value of Stop, so the order must follow the enum: Stop::hangUp is 2 and gives
// "sighup". A new way to stop needs its name at the same place here.
constexpr const char* stopNames[] = {"cancel_after", "sigint_to_group", "sighup", "sigterm"};

// GoogleTest finds this through the namespace of MonitorCase and uses it in failure messages;
// without it the case would be printed as raw bytes.
void PrintTo(const MonitorCase& tree, std::ostream* out)
{
    *out << tree.mode << " by " << stopNames[static_cast<int>(tree.stop)];
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique, hence the underscore where PrintTo has " by ". The case of fork_loop and interruptGroup
// becomes fork_loop_sigint_to_group.
std::string monitorCaseName(const ::testing::TestParamInfo<MonitorCase>& info)
{
    return std::string(info.param.mode) + "_" + stopNames[static_cast<int>(info.param.stop)];
}

class MonitorStopping : public ::testing::TestWithParam<MonitorCase> { };

// Started in a process group of its own with its standard output in `output`.
pid_t startMonitor(const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
    const fs::path& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 makes the child's own id its group id, so kill(-pid) reaches the monitor's group and
    // never the test itself. The attribute counts only with the flag set on the next line.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // posix_spawn takes arrays of char* closed by a null pointer. The pointers borrow from the
    // caller's strings, which outlive the call, and the call does not write to them.
    std::vector<char*> argv {const_cast<char*>(KESTRUNE_BUILD_MONITOR)};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn(&pid, KESTRUNE_BUILD_MONITOR, &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// The monitor's exit status, or nothing when it is still running after `within`.
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG returns 0 while the monitor is still running. Once its id comes back it has been
        // reaped, so callers must neither wait for it nor signal it again. The status is the raw
        // one, to be read with WIFEXITED and WEXITSTATUS.
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

TEST_P(MonitorStopping, LeavesNothingOfTheBuild)
{
    const MonitorCase& tree = GetParam();
    test::TempFolder temp;
    const fs::path output = temp.path() / "outcome.json";
    const fs::path cleaned = temp.path() / "cleaned";
    // Children inherit the environment, so the mark follows the build's processes even when they
    // leave the group or the session. The mode and the stop make it this case's own: term_handler
    // with hangUp gives monitor-term_handler-2.
    const std::string mark =
        "FIXTURE_MARK=monitor-" + std::string(tree.mode) + "-" + std::to_string(static_cast<int>(tree.stop));
    std::vector<std::string> arguments;
    if (tree.stop == Stop::cancelAfter) arguments = {"--cancel-after", "0.6"};
    arguments.push_back(script("tree_builder.sh"));
    // This list is the monitor's entire environment. The FIXTURE variables reach the script
    // because the monitor keeps variables it does not set itself.
    const pid_t monitor =
        startMonitor({"PATH=/usr/bin:/bin", "HOME=" + std::string(std::getenv("HOME")),
                         std::string("FIXTURE_MODE=") + tree.mode, mark, "FIXTURE_FILE=" + cleaned.string()},
            arguments, output);
    ASSERT_GT(monitor, 0);

    if (tree.stop == Stop::cancelAfter) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the monitor's own cancel is due
    } else {
        // A signal comes once the tree is up (the keeper, the script and a worker: any trap is
        // set by then); the forks go on.
        const bool up =
            test::holds([&] { return test::processesWith(mark).size() >= 3; }, std::chrono::seconds(60));
        // Must come before the ASSERT, which leaves the function and would leave the monitor
        // running. The comma puts both calls under the one condition.
        if (!up) kill(-monitor, SIGKILL), waitpid(monitor, nullptr, 0);
        ASSERT_TRUE(up) << "the build's tree never came up";
    }
    // The negative id signals the whole group. The two signals below go to the monitor alone,
    // which then has to end the tree by itself.
    if (tree.stop == Stop::interruptGroup) kill(-monitor, SIGINT);
    if (tree.stop == Stop::hangUp) kill(monitor, SIGHUP);
    if (tree.stop == Stop::terminate) kill(monitor, SIGTERM);
    const bool ignoresTerm = std::string_view(tree.mode) == "ignores_term";
    if (ignoresTerm) {
        // A cancel leaves such a build running; the monitor's own end kills it after the grace.
        EXPECT_FALSE(waitForExit(monitor, std::chrono::milliseconds(500)));
        kill(monitor, SIGTERM);
    }

    // Exit code 0 is expected after a signal too, so the monitor has to handle it and not die of
    // it. An empty optional fails here without being read.
    const auto status = waitForExit(monitor, std::chrono::seconds(15));
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    // Only when the wait gave up: then the monitor has not been reaped and its id is still its
    // own. After a successful wait the id could belong to another process.
    if (!status) kill(-monitor, SIGKILL), waitpid(monitor, nullptr, 0);
    EXPECT_TRUE(readFile(output).starts_with(R"({"phase":"idle",)")) << readFile(output);

    // Killed processes may need a moment to leave the process table, so the check waits up to two
    // seconds for them to go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!test::processesWith(mark).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(test::processesWith(mark), std::vector<pid_t> {});
    // Whatever the check above found must not outlive the test and disturb later ones.
    test::killAll(test::processesWith(mark));
    if (std::string_view(tree.mode) == "term_handler") {
        EXPECT_EQ(readFile(cleaned), "cleaned\n");
        // This text is printed after the stop, so the monitor has to go on reading the script's
        // output once it has asked the build to end.
        EXPECT_NE(readFile(output).find("cleaning up"), std::string::npos);
    }
}

// The trees and the stops are paired by hand, not fully crossed; each way to stop occurs at least
// once, and term_handler is tried with three of them.
INSTANTIATE_TEST_SUITE_P(Builders, MonitorStopping,
    ::testing::Values(MonitorCase {"workers", Stop::cancelAfter},
        MonitorCase {"fork_loop", Stop::interruptGroup}, MonitorCase {"double_fork", Stop::hangUp},
        MonitorCase {"setsid_double_fork", Stop::terminate}, MonitorCase {"ignores_term", Stop::cancelAfter},
        MonitorCase {"term_handler", Stop::cancelAfter}, MonitorCase {"term_handler", Stop::interruptGroup},
        MonitorCase {"term_handler", Stop::hangUp}),
    monitorCaseName);

}  // namespace
}  // namespace kestrune
