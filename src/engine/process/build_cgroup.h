// A cgroup v2 of a build's own: the kernel counts every process the build starts, however it was
// started, and ends them all with one write, even after the keeper is gone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace kestrune {

// For tests, in the installer's environment: "1" makes every build go without a cgroup, so that
// the keeper's own stop runs on a machine that has one; "scope" leaves out only the cgroup the
// installer would make itself, so that the way through the user's service manager runs.
inline constexpr const char* noCgroupVariable = "KESTRUNE_TEST_NO_CGROUP";

// A fresh, empty cgroup below this process's own in the cgroup2 hierarchy (found in
// /proc/self/mounts), where this process may make one and the kernel has cgroup.kill. Its path,
// or nothing.
std::optional<std::string> makeCgroupBelowOwn();

// The same for the installer, unless the switch above says otherwise.
std::optional<std::string> makeBuildCgroup();

// Whether a build may ask the user's service manager for a transient scope (not under "1").
bool mayAskForScope();

// The folder of the cgroup this process is in now; nothing without a cgroup2 hierarchy.
std::optional<std::string> ownCgroup();

// Moves the calling process into the cgroup at `folder`. False when the kernel refuses.
bool enterCgroup(const std::string& folder);

// True while a process of the cgroup runs; nothing when its events cannot be read.
std::optional<bool> cgroupPopulated(const std::string& folder);

// SIGKILL to every process of the cgroup at once, those it forks meanwhile included.
bool killCgroup(const std::string& folder);

// Kills what is left in the cgroup, waits at most `limit` for it to be empty, and removes it.
// True when it was emptied.
bool endCgroup(const std::string& folder, std::chrono::milliseconds limit);

}  // namespace kestrune
