// Children are waited for even when this process was started with SIGCHLD ignored, which
// would otherwise let the kernel reap them and lose their status.
#include <gtest/gtest.h>

#include <signal.h>

#include "engine/build/build_runner.h"
#include "engine/installer/locations.h"
#include "engine/process/child_signal.h"
#include "home_locations.h"
#include "ignored_child_signal.h"
#include "test_main_queue.h"

namespace kestrune {
namespace {

using test::childSignalAction;
using test::IgnoredChildSignal;

// Has no work to do: the test below only installs it and compares its address, so an empty body is
// enough.
void noteChild(int)
{
}

TEST(RestoreDefaultChildSignal, UndoesOnlyWhatReapsChildrenForUs)
{
    {
        IgnoredChildSignal ignored;
        restoreDefaultChildSignal();
        EXPECT_EQ(childSignalAction().sa_handler, SIG_DFL) << "ignored";
    }
    {
        IgnoredChildSignal saved;
        struct sigaction noWait { };
        noWait.sa_handler = SIG_DFL;
        // With this flag the handler still reads as SIG_DFL, yet exited children leave no zombie
        // and a later wait for them fails with ECHILD.
        noWait.sa_flags = SA_NOCLDWAIT;
        sigaction(SIGCHLD, &noWait, nullptr);
        restoreDefaultChildSignal();
        EXPECT_EQ(childSignalAction().sa_handler, SIG_DFL) << "default with SA_NOCLDWAIT";
        // The handler was SIG_DFL before the call too, so only this check shows that the call
        // changed anything.
        EXPECT_EQ(childSignalAction().sa_flags & SA_NOCLDWAIT, 0) << "default with SA_NOCLDWAIT";
    }
    {
        IgnoredChildSignal saved;
        struct sigaction handler { };
        handler.sa_handler = noteChild;
        sigaction(SIGCHLD, &handler, nullptr);
        restoreDefaultChildSignal();
        EXPECT_EQ(childSignalAction().sa_handler, &noteChild) << "somebody's own handler is kept";
    }
}

TEST(ChildSignalIgnored, TheRunnerStillSeesTheScriptsStatus)
{
    struct Case {
        const char* status;
        Phase phase;
        int lastStatus;
    };
    // The two rows need different results, so a runner that lost the status and reported one fixed
    // value would fail at least one: 0 must give done, 3 must give failed with lastStatus 3.
    const Case cases[] = {
        {"0", Phase::done(), 0},
        {"3", Phase::failed("The build stopped unexpectedly."), 3},
    };
    for (const Case& c : cases) {
        // Declared before the runner, so it is in place when the runner is built and starts the
        // script, and is destroyed after it.
        IgnoredChildSignal ignored;
        test::TestMainQueue queue;
        BuildRunner runner(queue);
        runner.start(std::string(KESTRUNE_TEST_SCRIPTS) + "/exit_status.sh",
            {{"PATH", "/usr/bin:/bin"}, {"HOME", test::homeLocations().home}, {"FIXTURE_STATUS", c.status}});
        ASSERT_TRUE(queue.runUntil([&] { return !runner.phase().isRunning(); })) << c.status;
        EXPECT_EQ(runner.phase(), c.phase) << c.status;
        EXPECT_EQ(runner.lastStatus(), c.lastStatus) << c.status;
    }
}

}  // namespace
}  // namespace kestrune
