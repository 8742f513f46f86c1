// Waiting for our own children needs SIGCHLD at its default: an ignored SIGCHLD (inherited
// across exec from whoever started us) makes the kernel reap children itself, and their status is lost.
#pragma once

namespace kestrune {

// Sets SIGCHLD back to its default when it is ignored. A handler someone installed on purpose
// (a GUI toolkit's, say) is left alone. Safe to call more than once, from any thread.
void restoreDefaultChildSignal();

}  // namespace kestrune
