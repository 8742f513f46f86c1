// Every process the installer starts, in one place: how each kind is started, who reaps it,
// and which of them the installer ever stops. Read this to know what the installer kills, and why.
//
//   What                      | Started by        | Reaped by                  | Stopped by the installer?
//   --------------------------+-------------------+----------------------------+-----------------------------
//   the build keeper          | BuildKeeper       | its exit watcher           | told over its channel, or its
//                             |   ::start         |   (BuildKeeper::whenGone)  |   end; SIGKILL only when it
//                             |                   |                            |   does not answer in time
//   the build: the script and | the keeper        | the keeper, their          | yes, by the keeper: on stop,
//     everything below it     |   (spawnProcess)  |   subreaper                |   kill, the script's end (its
//                             |                   |                            |   leftovers) and our own end;
//                             |                   |                            |   by us through its cgroup, or
//                             |                   |                            |   its process group, once the
//                             |                   |                            |   keeper died without a word
//   a tool (pgrep, the        | runTool/startTool | runTool, or a waiter       | never
//     compiler-tools check)   |                   |   thread of startTool      |
//   a program for the user    | launchForUser     | nobody: it belongs to init | never: it is the user's
//     (the game, a viewer)    |   (a double fork) |   from its first moment    |
//
// The installer is never a subreaper, so what it launches for the user cannot come back to it.
// The keeper is the only subreaper: everything below it is the build, however it was started
// (background, setsid, a double fork), and nothing else is; where it can be had, a cgroup of the
// build's own holds the same processes for the kernel (build_cgroup.h). When the installer ends
// in any way, a SIGKILL included, the keeper's channel reaches its end and the keeper stops the
// build.
//
// Where each is declared: spawning and tools here; BuildKeeper in build/build_keeper_link.h, with
// what it and the keeper say to each other and the grace in keeper_protocol.h; launchForUser in
// user_launch.h.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrune {

// ---- Starting a program: posix_spawn with a clean start -------------------------------------

struct SpawnRequest {
    std::string program;
    std::vector<std::string> arguments;                     // after argv[0], which is the program path
    const std::vector<std::string>* environment = nullptr;  // "NAME=value"; none: ours
    int input = -1;                                         // a descriptor for stdin; -1: /dev/null
    int output = -1;                                        // for stdout; -1: /dev/null
    int errors = -1;                                        // for stderr; -1: /dev/null
    bool ownProcessGroup = false;                           // a group of its own, led by the child
};

// Chosen standard descriptors, nothing else inherited, default signals. The child's pid, or -1
// when it cannot be started. The child is noted until forgetSpawnedChild.
pid_t spawnProcess(const SpawnRequest& request);

// True for a pid this process started through spawnProcess and has not forgotten yet. In the
// keeper, its other children are processes of the build that lost their parent and came to it.
bool isSpawnedChild(pid_t pid);
// Called once the child has been reaped, so that a reused pid is not mistaken for it.
void forgetSpawnedChild(pid_t pid);

// ---- Tools: short-lived helpers ---------------------------------------------------------------

struct ToolResult {
    int exitCode = 0;    // as a shell reports it: 128 + the signal number when a signal ended it
    std::string output;  // everything it wrote on standard output
};

// Runs program with args (argv[0] is the program path), standard input inherited,
// standard error discarded, and waits for its end. Nothing when it cannot be launched.
std::optional<ToolResult> runTool(const std::string& program, const std::vector<std::string>& args);

// Starts program with args and returns at once; its output is discarded and it is reaped
// in the background. False when it cannot be launched.
bool startTool(const std::string& program, const std::vector<std::string>& args);

}  // namespace kestrune
