// The keeper's own work, in the process kestrune-build-keeper: it starts the build script,
// adopts everything the build starts, and stops it all when told to, when the script has ended
// and leftovers remain, and when the installer is gone.
#pragma once

namespace kestrune {

// argv: the keeper, the shell, the script. Standard input is the channel to the installer;
// standard output and error are the pipe the script writes on; the environment is the
// script's. Returns the keeper's exit status once nothing of the build is left.
int runBuildKeeper(int argc, char** argv);

}  // namespace kestrune
