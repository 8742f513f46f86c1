// What the installer and the build's keeper say to each other, and the grace a build's clean-up
// is given: shared by the keeper's side (keeper/) and the installer's (build/build_keeper_link.h).
#pragma once

#include <chrono>

namespace kestrune {

// What the keeper and the installer say to each other, one packet each (a SOCK_SEQPACKET pair).
namespace keeper {
inline constexpr const char* programName = "kestrune-build-keeper";
// From the installer.
inline constexpr char stop = 'T';  // one SIGTERM round: each process once, newcomers too
inline constexpr char kill = 'K';  // SIGKILL to the whole build now
inline constexpr char end = 'E';   // followed by a grace in milliseconds: SIGTERM, then SIGKILL
// From the keeper: first, once the script runs, its pid (its process group) and "cgroup" or
// "keeper", which of the two looks after the build; then one of these.
inline constexpr char started = 'G';
// Followed by the script's status.
inline constexpr char scriptEnded = 'S';  // its leftovers are being stopped
inline constexpr char buildEnded = 'D';   // and nothing of the build is left: the keeper exits
// Followed by an errno: the script could not be started at all.
inline constexpr char couldNotStart = 'F';
}  // namespace keeper

// How long a build's clean-up may take between SIGTERM and SIGKILL when the installer ends, when
// it is gone, and for what a script that has ended left running.
inline constexpr std::chrono::milliseconds stopGrace {3000};

}  // namespace kestrune
