// kestrune-build-monitor as a black box on the demo builder: one JSON object on standard
// output, exit 0 whatever the outcome, 2 with a usage line for bad arguments.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kestrune {
namespace {

struct Result {
    std::string output;
    int exitCode = -1;
};

// `environment` is a list of NAME=value words for env(1); paths must not hold spaces.
Result runMonitor(const std::string& environment, const std::string& arguments) {
    const std::string command = "env -i PATH=/usr/bin:/bin HOME=" + std::string(std::getenv("HOME")) + " " +
                                environment + " " + KESTRUNE_BUILD_MONITOR + " " + arguments + " 2>/dev/null";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class BuildMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::filesystem::path(std::getenv("HOME")) / "monitor-game";
        std::filesystem::create_directories(game_);
        std::ofstream(game_ / "lithtech.exe") << "MZ";
    }
    std::string demo(const std::string& more) const {
        return "KSTN_GAME=" + game_.string() + " KSTN_INNOEXTRACT=" KESTRUNE_INNOEXTRACT " " + more;
    }
    std::filesystem::path game_;
};

TEST_F(BuildMonitor, ReportsADoneBuild) {
    const Result r = runMonitor(demo("KSTN_DEMO_STEP_SECONDS=0"), KESTRUNE_DEMO_BUILDER);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"done","message":null,"status":0,"step":13,"steps":13,)"))
        << r.output;
    EXPECT_NE(r.output.find(R"("stepTitle":"Installing into your Applications folder","lines":)"), std::string::npos);
    EXPECT_TRUE(r.output.ends_with("]}\n")) << "one object, one line, nothing else";
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1);
}

TEST_F(BuildMonitor, ReportsAFailureAtTheChosenStep) {
    const Result r = runMonitor(demo("KSTN_DEMO_STEP_SECONDS=0 KSTN_DEMO_FAIL_AT=4"), KESTRUNE_DEMO_BUILDER);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.starts_with(
        R"({"phase":"failed","message":"The build stopped at step 4 of 13: Downloading the build tools (about 0.8 GB)\n)"
        R"(The demo was asked to fail here (KSTN_DEMO_FAIL_AT=4).\nThis is the demo builder: it builds no game.",)"
        R"("status":1,"step":4,"steps":13,)"))
        << r.output;
}

TEST_F(BuildMonitor, CancelsAfterTheGivenTime) {
    const Result r = runMonitor(demo("KSTN_DEMO_STEP_SECONDS=2"), std::string("--cancel-after 1.5 ") + KESTRUNE_DEMO_BUILDER);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.output.starts_with(R"({"phase":"idle","message":null,"status":15,)")) << r.output;
}

TEST_F(BuildMonitor, BadArgumentsExitTwoWithNothingOnStandardOutput) {
    for (const char* arguments : {"", "--cancel-after", "--cancel-after abc x.sh", "--cancel-after -1 x.sh",
                                  "a.sh b.sh", "--verbose x.sh"}) {
        const Result r = runMonitor("", arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments;
        EXPECT_EQ(r.output, "") << arguments;
    }
}

}  // namespace
}  // namespace kestrune
