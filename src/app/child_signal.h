// Puts SIGCHLD back to its default disposition. A parent that ignores SIGCHLD passes that on
// through exec, and then the kernel reaps our children itself and waitpid never sees their end.
#pragma once

namespace kestrune {

void restoreDefaultChildSignal();

}  // namespace kestrune
