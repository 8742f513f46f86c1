// The tree walk, against a stand-in pgrep that answers from a fixed family tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/process_tree.h"

namespace kestrune {
namespace {

// Writes an executable script that plays pgrep, so the family tree is fixed. The script exits with
// 1 even after printing children, so the walk has to use the output whatever the exit status.
class ProcessTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running at the same time from sharing a
        // script.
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
        // Closing flushes the text, and Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        std::filesystem::permissions(fakePgrep_, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove(fakePgrep_); }
    std::string fakePgrep_;
};

TEST_F(ProcessTree, SubtreesDeepestFirstThenTheDirectChildren)
{
    // Below 200 is 210; below 300 are 310 and 320, with 311 under 310. Subtrees come first, 210
    // and then 311, 310, 320, followed by the direct children 200 and 300.
    EXPECT_EQ(descendants(100, fakePgrep_), (std::vector<pid_t> {210, 311, 310, 320, 200, 300}));
    EXPECT_EQ(descendants(310, fakePgrep_), (std::vector<pid_t> {311}));
    EXPECT_EQ(descendants(999, fakePgrep_), std::vector<pid_t> {});
}

TEST_F(ProcessTree, MissingPgrepMeansNoChildren)
{
    EXPECT_EQ(descendants(100, "/nonexistent/pgrep"), std::vector<pid_t> {});
}

TEST(ProcessIds, ReadOneDecimalNumberALine)
{
    EXPECT_EQ(readProcessIds("12\n34\n"), (std::vector<pid_t> {12, 34}));
    // Blank lines, text and a number too large for a process id are skipped without ending the
    // reading.
    EXPECT_EQ(readProcessIds("\n\n7\nx\n99999999999\n8"), (std::vector<pid_t> {7, 8}));
    EXPECT_EQ(readProcessIds(""), std::vector<pid_t> {});
}

TEST(ProcessTreeReal, FindsTheChildrenOfThisProcess)
{
    const pid_t child = fork();
    if (child == 0) {
        pause();
        // Leaves without running the test program's own exit handlers in the child.
        _exit(0);
    }
    const auto found = descendants(getpid(), "/usr/bin/pgrep");
    // The child is killed and reaped before the check, so a failure leaves no process behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Checks membership only, so other children of the test process do no harm.
    EXPECT_NE(std::find(found.begin(), found.end(), child), found.end());
}

}  // namespace
}  // namespace kestrune
