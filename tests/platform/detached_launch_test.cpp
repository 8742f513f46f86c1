/*
 * Checks that opening an application folder starts its AppRun as a process cut loose from the
 * caller, and that anything which cannot be started goes to the desktop instead. The started
 * script writes what it sees of itself to a report, which the test waits for, reads back and
 * compares with its own state. A recording opener and a disconnected bus stand in for the desktop,
 * so a hand-over is noted and opens nothing. Most tests end by looking through /proc for zombies,
 * since a launch must leave no unreaped child in the calling process.
 */
#include "engine/process/user_launch.h"
#include "platform/desktop_opener.h"

#include "private_bus.h"
#include "process_probe.h"
#include "recording_opener.h"
#include "temp_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using test::disconnectedBus;
using test::RecordingOpener;
using test::TempFolder;
using test::waitUntil;

// Writes how it was started to `report` (name value lines), then lingers until it is stopped.
std::string reportingAppRun(const fs::path& report)
{
    // The descriptors are read before the braces, because inside them standard output is already
    // the report. stat[5] is the session id, counting pid, name, state, parent and group as 0 to
    // 4. The report gets its final name only when complete, so whoever waits for that name never
    // reads half of it. The last exec keeps the reported pid, so killing that pid stops the sleep.
    // The path stands in single quotes and must hold none itself.
    return "#!/bin/bash\n"
           "stdin=$(readlink /proc/$$/fd/0)\n"
           "stdout=$(readlink /proc/$$/fd/1)\n"
           "stderr=$(readlink /proc/$$/fd/2)\n"
           "read -r -a stat < /proc/$$/stat\n"
           "leaked=no; [ -e /proc/$$/fd/100 ] && leaked=yes\n"
           "{\n"
           "  echo \"pid $$\"\n"
           "  echo \"sid ${stat[5]}\"\n"
           "  echo \"stdin $stdin\"\n"
           "  echo \"stdout $stdout\"\n"
           "  echo \"stderr $stderr\"\n"
           "  echo \"cwd $(pwd -P)\"\n"
           "  echo \"leaked $leaked\"\n"
           "  echo \"blocked $(sed -n 's/^SigBlk:\\t//p' /proc/$$/status)\"\n"
           "  echo \"ignored $(sed -n 's/^SigIgn:\\t//p' /proc/$$/status)\"\n"
           "} > '" +
        report.string() +
        ".part'\n"
        "mv '" +
        report.string() + ".part' '" + report.string() +
        "'\n"
        "exec sleep 60\n";
}

void writeExecutable(const fs::path& path, const std::string& content, mode_t mode = 0755)
{
    // The stream is a temporary and closes at the end of this statement. That matters because
    // Linux refuses to run a file that is still open for writing.
    std::ofstream(path) << content;
    chmod(path.c_str(), mode);
}

std::map<std::string, std::string> readReport(const fs::path& path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first space separates name and value, so "cwd /tmp/x/Kestrune Native.app" keeps
        // the space in its path. A line without a space becomes a name with an empty value.
        const auto space = line.find(' ');
        values[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return values;
}

// Field 4 of /proc/<pid>/stat, or -1 when the process is gone.
pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or a ")", so fields are
    // counted from the last one. "42 (my app) S 7 ..." leaves "S 7 ...", which gives state S and
    // parent 7.
    const auto close = content.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(content.substr(close + 2));
    std::string state;
    pid_t parent = -1;
    fields >> state >> parent;
    return parent;
}

// Zombies whose parent is this test process.
std::vector<pid_t> zombieChildren()
{
    std::vector<pid_t> zombies;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        // A zombie has ended but keeps its /proc entry until its parent reaps it, hence the test
        // for both gone and still listed.
        if (parentOf(pid) == getpid() && test::isGone(pid) && fs::exists(entry.path()))
            zombies.push_back(pid);
    }
    return zombies;
}

bool bitSet(const std::string& hexMask, int signal)
{
    // Signal n is bit n-1 of the mask in /proc. With SIGUSR1 as 10, a mask of 0000000000000200
    // shifted right by 9 leaves 1, so the signal is in the set.
    return (std::stoull(hexMask, nullptr, 16) >> (signal - 1)) & 1;
}

// Signal settings and a stray descriptor of the kind a GUI process has, undone afterwards.
class InstallerLikeProcess {
public:
    // The script of reportingAppRun() looks for this very number in /proc/$$/fd, so the two must
    // change together.
    static constexpr int strayFd = 100;

    explicit InstallerLikeProcess(const fs::path& strayFile)
    {
        sigset_t usr1;
        sigemptyset(&usr1);
        sigaddset(&usr1, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &usr1, &previousMask_);
        previousUsr2_ = signal(SIGUSR2, SIG_IGN);
        const int fd = open(strayFile.c_str(), O_RDWR | O_CREAT, 0600);  // no close-on-exec
        // A descriptor made by dup2 has no close-on-exec flag, so it would reach the started
        // program unless the launcher deals with it.
        dup2(fd, strayFd);
        close(fd);
    }
    ~InstallerLikeProcess()
    {
        close(strayFd);
        signal(SIGUSR2, previousUsr2_);
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }

private:
    sigset_t previousMask_;
    sighandler_t previousUsr2_;
};

TEST(DetachedLaunch, AnApplicationFolderIsStartedInASessionOfItsOwnWithNothingOfOurs)
{
    TempFolder temp;
    const fs::path app = temp.path() / "Kestrune Native.app";
    fs::create_directory(app);
    const fs::path report = temp.path() / "report";
    writeExecutable(app / "AppRun", reportingAppRun(report));

    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(disconnectedBus(), desktop.opener());
    {
        // The block keeps these settings in force just while the application is started; the test
        // process has its own back before the checks.
        InstallerLikeProcess installer(temp.path() / "stray");
        desktopOpener.openFile(app.string());
    }
    // The middle process is reaped before openFile returns.
    EXPECT_TRUE(zombieChildren().empty());
    EXPECT_TRUE(desktop.opened.empty()) << "an application that started was also handed to the desktop";

    ASSERT_TRUE(waitUntil([&] { return fs::exists(report); }, 10000)) << "AppRun did not run";
    auto seen = readReport(report);
    const pid_t pid = std::stoi(seen["pid"]);
    EXPECT_EQ(seen["sid"], seen["pid"]) << "not the leader of a session of its own";
    // A session id equal to the pid shows a session leader; this shows as well that the session is
    // not the one the test runs in.
    EXPECT_NE(std::stoi(seen["sid"]), getsid(0));
    EXPECT_EQ(seen["stdin"], "/dev/null");
    EXPECT_EQ(seen["stdout"], "/dev/null");
    EXPECT_EQ(seen["stderr"], "/dev/null");
    // The script asks for its folder with pwd -P, which resolves links, so the expected path has
    // to be resolved too.
    EXPECT_EQ(seen["cwd"], fs::canonical(app).string());
    EXPECT_EQ(seen["leaked"], "no") << "a descriptor of the installer reached the game";
    EXPECT_FALSE(bitSet(seen["blocked"], SIGUSR1)) << "the installer's signal mask reached the game";
    EXPECT_FALSE(bitSet(seen["ignored"], SIGUSR2)) << "an ignored signal stayed ignored in the game";

    // Not our child: it keeps running when the installer quits, and never becomes our zombie.
    EXPECT_NE(parentOf(pid), getpid());
    kill(pid, SIGTERM);
    waitUntil([&] { return test::isGone(pid); }, 5000);
    EXPECT_TRUE(zombieChildren().empty());
}

struct NotAnApplication {
    // Also becomes the end of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const NotAnApplication& c, std::ostream* out)
{
    *out << c.name;
}

class DetachedLaunchFallsBackToTheDesktop : public ::testing::TestWithParam<NotAnApplication> { };

TEST_P(DetachedLaunchFallsBackToTheDesktop, AndLeavesNoChildBehind)
{
    TempFolder temp;
    const fs::path app = temp.path() / "Kestrune Native.app";
    GetParam().make(app);

    RecordingOpener desktop;
    FreedesktopOpener desktopOpener(disconnectedBus(), desktop.opener());
    desktopOpener.openFile(app.string());
    ASSERT_EQ(desktop.opened.size(), 1u);
    // The desktop must get the path that was asked for, not the AppRun inside it.
    EXPECT_EQ(desktop.opened[0].toLocalFile().toStdString(), app.string());
    EXPECT_TRUE(zombieChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, DetachedLaunchFallsBackToTheDesktop,
    ::testing::Values(NotAnApplication {"NoAppRun", [](const fs::path& app) { fs::create_directory(app); }},
        NotAnApplication {"AppRunNotExecutable",
            [](const fs::path& app) {
                fs::create_directory(app);
                writeExecutable(app / "AppRun", "#!/bin/sh\n", 0644);
            }},
        NotAnApplication {
            "AppRunIsAFolder", [](const fs::path& app) { fs::create_directories(app / "AppRun"); }},
        NotAnApplication {"AppRunCannotBeStarted",
            [](const fs::path& app) {
                fs::create_directory(app);
                // This file exists and is executable, so the failure shows only when the system
                // tries to run it and finds no interpreter. That failure has to come back to the
                // caller for the fallback to happen.
                writeExecutable(app / "AppRun", "#!/nonexistent/interpreter\n");
            }},
        NotAnApplication {"AFileNotAFolder", [](const fs::path& app) { std::ofstream(app) << "data"; }},
        NotAnApplication {"Missing", [](const fs::path&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DetachedLaunch, AnAppRunReachedThroughASymbolicLinkCounts)
{
    TempFolder temp;
    const fs::path app = temp.path() / "app";
    fs::create_directory(app);
    writeExecutable(temp.path() / "real-program", "#!/bin/sh\n");
    fs::create_symlink(temp.path() / "real-program", app / "AppRun");
    // The answer is the link's own path in the application folder, not the path of the program it
    // points to.
    EXPECT_EQ(appRunIn(app.string()), (app / "AppRun").string());
}

TEST(DetachedLaunch, AProgramThatCannotBeStartedIsReportedAsSuch)
{
    TempFolder temp;
    EXPECT_FALSE(launchForUser((temp.path() / "missing").string(), temp.path().string()));
    EXPECT_FALSE(launchForUser("/bin/true", (temp.path() / "no such folder").string()));
    // The same program starts once the folder exists, so the failure just above is due to the
    // folder alone.
    EXPECT_TRUE(launchForUser("/bin/true", temp.path().string()));
    EXPECT_TRUE(zombieChildren().empty());
}

}  // namespace
}  // namespace kestrune
