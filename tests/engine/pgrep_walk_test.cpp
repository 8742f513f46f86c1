// The fallback tree walk, against a stand-in pgrep that answers from a fixed family tree; the
// /proc reading and the choice of a build's processes from a fixed process table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/keeper/pgrep_walk.h"
#include "engine/process/process_table.h"

namespace kestrune {
namespace {

class PgrepWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakePgrep_ =
            (std::filesystem::temp_directory_path() / ("fake-pgrep-" + std::to_string(getpid()))).string();
        std::ofstream script(fakePgrep_);
        // "-P PARENT": print the children of PARENT, and a line that is not a number.
        script << "#!/bin/bash\n"
                  "case \"$2\" in\n"
                  "  100) printf '200\\n300\\n' ;;\n"
                  "  200) printf '210\\n' ;;\n"
                  "  300) printf '310\\nnot-a-pid\\n\\n320\\n' ;;\n"
                  "  310) printf '311\\n' ;;\n"
                  "esac\n"
                  "exit 1\n";
        script.close();
        std::filesystem::permissions(fakePgrep_, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove(fakePgrep_); }
    std::string fakePgrep_;
};

TEST_F(PgrepWalk, SubtreesDeepestFirstThenTheDirectChildren)
{
    EXPECT_EQ(descendants(100, fakePgrep_), (std::vector<pid_t> {210, 311, 310, 320, 200, 300}));
    EXPECT_EQ(descendants(310, fakePgrep_), (std::vector<pid_t> {311}));
    EXPECT_EQ(descendants(999, fakePgrep_), std::vector<pid_t> {});
}

TEST_F(PgrepWalk, MissingPgrepMeansNoChildren)
{
    EXPECT_EQ(descendants(100, "/nonexistent/pgrep"), std::vector<pid_t> {});
}

TEST(ProcessIds, ReadOneDecimalNumberALine)
{
    EXPECT_EQ(readProcessIds("12\n34\n"), (std::vector<pid_t> {12, 34}));
    EXPECT_EQ(readProcessIds("\n\n7\nx\n99999999999\n8"), (std::vector<pid_t> {7, 8}));
    EXPECT_EQ(readProcessIds(""), std::vector<pid_t> {});
}

TEST(PgrepWalkReal, FindsTheChildrenOfThisProcess)
{
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    const auto found = descendants(getpid());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NE(std::find(found.begin(), found.end(), child), found.end());
}

TEST(ProcessStat, ReadsTheFieldsAfterANameWithSpacesAndParentheses)
{
    const auto entry = parseProcessStat("4321 (a) (b c) S 12 4000 4000 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 "
                                        "987654321 1000 100 18446744073709551615\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->pid, 4321);
    EXPECT_EQ(entry->parent, 12);
    EXPECT_EQ(entry->group, 4000);
    EXPECT_EQ(entry->state, 'S');
    EXPECT_EQ(entry->startTime, 987654321u);
    EXPECT_TRUE(entry->alive());
    EXPECT_FALSE(parseProcessStat("4321 (cut short) Z 12"));
    EXPECT_FALSE(parseProcessStat(""));
}

TEST(ProcessStat, TheRealTableHoldsThisProcessWithItsParent)
{
    const auto table = readProcessTable();
    ASSERT_TRUE(table);
    const auto self =
        std::find_if(table->begin(), table->end(), [](const ProcessEntry& e) { return e.pid == getpid(); });
    ASSERT_NE(self, table->end());
    EXPECT_EQ(self->parent, getppid());
    EXPECT_EQ(self->group, getpgrp());
}

bool startedOnPurpose(pid_t pid)
{
    return pid == 400;  // a tool of ours
}

// Us (100) with the script 200 leading group 200. Its worker 210 moved to a group of its own
// (220 below it); 300 is an orphan that came to us by a double fork and setsid (310 below it);
// 250 is in the script's group but was adopted by init; 400 is our own tool; 500 is not ours.
TEST(BuildProcesses, TakesTheScriptsGroupWhatIsBelowAndTheOrphansThatCameToUs)
{
    auto entry = [](pid_t pid, pid_t parent, pid_t group, char state = 'S') {
        ProcessEntry e;
        e.pid = pid;
        e.parent = parent;
        e.group = group;
        e.state = state;
        return e;
    };
    const std::vector<ProcessEntry> table = {entry(1, 0, 1), entry(100, 1, 100), entry(200, 100, 200),
        entry(210, 200, 210), entry(220, 210, 210), entry(250, 1, 200), entry(300, 100, 300),
        entry(310, 300, 300), entry(320, 100, 320, 'Z'), entry(400, 100, 100), entry(500, 1, 500),
        entry(510, 500, 500)};
    std::vector<pid_t> found;
    for (const ProcessEntry& e : buildProcesses(table, BuildRoots {100, 200}, startedOnPurpose))
        found.push_back(e.pid);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<pid_t> {200, 210, 220, 250, 300, 310, 320}));

    // With no script yet, nothing is a build's, not even a stray child.
    EXPECT_TRUE(buildProcesses(table, BuildRoots {100, 0}, startedOnPurpose).empty());
}

}  // namespace
}  // namespace kestrune
