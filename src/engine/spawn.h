// The one way the engine starts a program: posix_spawn with a clean start (chosen standard
// descriptors, nothing else inherited, default signals) and a note of every child it made.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kestrune {

struct SpawnRequest {
    std::string program;
    std::vector<std::string> arguments;                     // after argv[0], which is the program path
    const std::vector<std::string>* environment = nullptr;  // "NAME=value"; none: ours
    int input = -1;                                         // a descriptor for stdin; -1: /dev/null
    int output = -1;                                        // for stdout; -1: /dev/null
    int errors = -1;                                        // for stderr; -1: /dev/null
    bool ownProcessGroup = false;                           // a group of its own, led by the child
};

// The child's pid, or -1 when it cannot be started.
pid_t spawnProcess(const SpawnRequest& request);

// True for a pid this process started through spawnProcess and has not forgotten yet. The
// other children of ours are processes of a build that lost their parent and came to us.
bool isSpawnedChild(pid_t pid);
// Called once the child has been reaped, so that a reused pid is not mistaken for it.
void forgetSpawnedChild(pid_t pid);

}  // namespace kestrune
