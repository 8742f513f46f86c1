/*
 * Replaces a SIGCHLD disposition inherited through exec, for the whole process.
 */
#include "app/child_signal.h"

#include <csignal>

namespace kestrune {

void restoreDefaultChildSignal()
{
    std::signal(SIGCHLD, SIG_DFL);
}

}  // namespace kestrune
