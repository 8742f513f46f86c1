// Ignores SIGCHLD in this process for one test, as a parent that started us with it ignored
// would leave it, and puts back whatever was there before afterwards.
#pragma once

#include <signal.h>

namespace kestrune::test {

class IgnoredChildSignal {
public:
    IgnoredChildSignal()
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGCHLD, &ignore, &saved_);
    }
    ~IgnoredChildSignal() { sigaction(SIGCHLD, &saved_, nullptr); }
    IgnoredChildSignal(const IgnoredChildSignal&) = delete;
    IgnoredChildSignal& operator=(const IgnoredChildSignal&) = delete;

private:
    struct sigaction saved_ { };
};

// The present disposition of SIGCHLD.
inline struct sigaction childSignalAction()
{
    struct sigaction current { };
    sigaction(SIGCHLD, nullptr, &current);
    return current;
}

}  // namespace kestrune::test
