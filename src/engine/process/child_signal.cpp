/*
 * Makes sure the kernel keeps a child's exit status for waitpid; spawnProcess runs it before each
 * spawn.
 */
#include "engine/process/child_signal.h"

#include <signal.h>

namespace kestrune {

void restoreDefaultChildSignal()
{
    struct sigaction current { };
    if (sigaction(SIGCHLD, nullptr, &current) != 0) return;
    // SA_NOCLDWAIT with the default action reaps children automatically too.
    const bool reapedForUs = current.sa_handler == SIG_IGN ||
        (current.sa_handler == SIG_DFL && (current.sa_flags & SA_NOCLDWAIT) != 0);
    if (!reapedForUs) return;
    // Zeroed flags matter: SIG_DFL with SA_NOCLDWAIT still set would go on discarding statuses.
    struct sigaction standard { };
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGCHLD, &standard, nullptr);
}

}  // namespace kestrune
