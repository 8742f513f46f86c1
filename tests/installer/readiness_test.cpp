/*
 * Runs the compiler-tools check and the installer launch against small shell scripts in place of
 * xcode-select, and compares the free-disk figure with a direct statvfs query. A script prints a
 * folder, and the machine counts as ready when the script exits with zero and usr/bin/clang exists
 * below that folder. The launch test relies on files the script leaves behind, since the call
 * returns while the script still runs.
 */
#include "engine/installer/readiness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/statvfs.h>
#include <thread>

#include "file_text.h"
#include "ignored_child_signal.h"
#include "temp_folder.h"

using namespace kestrune;
namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of its statement, so the script is complete before it
// runs; Linux refuses to execute a file still open for writing. A new file has no execute
// permission, hence the permissions call.
std::string writeTool(const fs::path& folder, const std::string& name, const std::string& body)
{
    const fs::path tool = folder / name;
    std::ofstream(tool) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(tool, fs::perms::owner_all);
    return tool.string();
}

struct ToolCase {
    const char* name;
    const char* script;  // $ROOT is replaced by a toolchain root (a folder with spaces in its name)
    bool withCompiler;   // whether $ROOT/usr/bin/clang exists
    bool ready;
};

void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class ToolsReady : public ::testing::TestWithParam<ToolCase> { };

TEST_P(ToolsReady, AnswersFromTheToolsStatusAndThePrintedRoot)
{
    const ToolCase& c = GetParam();
    test::TempFolder temp;
    const fs::path root = temp.path() / "developer dir";
    fs::create_directories(root / "usr/bin");
    // An empty file without execute permission is enough for the ready cases, so they rest on its
    // presence and not on running it.
    if (c.withCompiler) std::ofstream(root / "usr/bin/clang") << "";

    std::string script = c.script;
    // The search restarts at the front after each replacement, so it ends only because the root's
    // own path does not contain $ROOT.
    for (auto at = script.find("$ROOT"); at != std::string::npos; at = script.find("$ROOT"))
        script.replace(at, 5, root.string());
    const std::string tool = writeTool(temp.path(), "xcode-select", script);
    EXPECT_EQ(compilerToolsInstalled(tool), c.ready);
}

// The chatty case writes 20000 lines of 6 bytes, 120000 in all, which is more than a default Linux
// pipe of 65536 bytes holds: a check that piped standard error without draining it would hang. In
// the gone case clang exists under the root but not under the printed folder.
INSTANTIATE_TEST_SUITE_P(Cases, ToolsReady,
    ::testing::Values(ToolCase {"PathWithSpacesAndNewline", "printf '%s\\n' '$ROOT'", true, true},
        ToolCase {"SurroundingBlanks", "printf '  \\t$ROOT \\r\\n\\n'", true, true},
        ToolCase {"CompilerMissing", "printf '%s\\n' '$ROOT'", false, false},
        ToolCase {"NonZeroStatus", "printf '%s\\n' '$ROOT'; exit 1", true, false},
        ToolCase {"PrintsAFolderThatIsGone", "echo '$ROOT/gone'", true, false},
        ToolCase {"ChattyOnStandardError",
            "i=0; while [ $i -lt 20000 ]; do echo noise >&2; i=$((i+1)); done; echo '$ROOT'", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolsReady, MissingOrUnstartableToolIsNotReady)
{
    test::TempFolder temp;
    EXPECT_FALSE(compilerToolsInstalled((temp.path() / "no-such-tool").string()));
    EXPECT_FALSE(compilerToolsInstalled(temp.path().string()));  // a folder cannot be run
    EXPECT_FALSE(compilerToolsInstalled(""));
}

// A parent that started us with SIGCHLD ignored must not make a ready machine look unready.
TEST(ToolsReady, AnswersAlsoWhenStartedWithChildSignalIgnored)
{
    test::TempFolder temp;
    fs::create_directories(temp.path() / "usr/bin");
    std::ofstream(temp.path() / "usr/bin/clang") << "";
    const std::string tool = writeTool(temp.path(), "xcode-select", "echo '" + temp.path().string() + "'");
    // While SIGCHLD is ignored the kernel discards ended children and waitpid fails with ECHILD,
    // so the exit status cannot be had the usual way.
    test::IgnoredChildSignal ignored;
    EXPECT_TRUE(compilerToolsInstalled(tool));
}

TEST(InstallCLT, StartsTheInstallerAndReturnsBeforeItEnds)
{
    test::TempFolder temp;
    const fs::path started = temp.path() / "started";
    const fs::path ended = temp.path() / "ended";
    // The arguments are written aside and renamed into place whole: the test never reads a
    // file that the shell has created but not yet written.
    const std::string tool = writeTool(temp.path(), "xcode-select",
        "echo \"$@\" > '" + started.string() + ".new'; mv '" + started.string() + ".new' '" +
            started.string() + "'; sleep 3; touch '" + ended.string() + "'");

    installCompilerTools(tool);
    // The script sleeps 3 seconds before it creates this file, so finding it here means the call
    // waited.
    EXPECT_FALSE(fs::exists(ended)) << "installCompilerTools waited for the installer";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(started) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(test::fileText(started), "--install\n");
}

TEST(InstallCLT, MissingToolFailsSilently)
{
    installCompilerTools("/nonexistent/xcode-select");
    installCompilerTools("");
}

TEST(FreeDisk, UnitsOfTwoToTheThirtieth)
{
    // Both values are powers of two apart, so 5.0 is exact. One byte below 4 GB gives about
    // 3.999999999, where integer division would give 3.
    EXPECT_EQ(bytesToGB(5ull << 30), 5.0);
    const double justUnder = bytesToGB((4ull << 30) - 1);
    EXPECT_LT(justUnder, 4.0);
    EXPECT_GT(justUnder, 3.999999);
}

TEST(FreeDisk, MeasuresTheVolumeThatHoldsThePath)
{
    test::TempFolder temp;
    struct statvfs volume { };
    ASSERT_EQ(statvfs(temp.path().c_str(), &volume), 0);
    const double expected = bytesToGB(static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize);
    // Other processes write to the disk meanwhile; a few megabytes either way is the same answer.
    EXPECT_NEAR(freeDiskGB(temp.path().string()), expected, 0.01);
    EXPECT_GT(freeDiskGB(temp.path().string()), 0.0);
}

TEST(FreeDisk, FailedQueryGivesZero)
{
    EXPECT_EQ(freeDiskGB("/nonexistent/folder/for/sure"), 0.0);
}

}  // namespace

namespace {

// The bundle's own stand-in, as the wizard will run it.
TEST(ToolsReady, BundledStandInFindsThisMachinesCompiler)
{
    const std::string tool = std::string(KESTRUNE_SOURCE_RESOURCES) + "/platform/xcode-select";
    ASSERT_TRUE(fs::exists(tool));
    // The expected value is read from the machine, so the test holds with or without a compiler
    // installed.
    EXPECT_EQ(compilerToolsInstalled(tool), fs::exists("/usr/bin/clang"));
}

}  // namespace
