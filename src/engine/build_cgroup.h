// A cgroup v2 of a build's own: the kernel counts every process the build starts, however it was
// started, and ends them all with one write, even after the keeper is gone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace kestrune {

// Set to "1" in the installer's environment, it makes every build go without a cgroup, so that
// tests can run the keeper's own stop on a machine that has one.
inline constexpr const char* noCgroupVariable = "KESTRUNE_TEST_NO_CGROUP";

// A fresh, empty cgroup below this process's own in the cgroup2 hierarchy (found in
// /proc/self/mounts), where this process may make one and the kernel has cgroup.kill. Its path,
// or nothing: then the keeper alone looks after the build.
std::optional<std::string> makeBuildCgroup();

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
