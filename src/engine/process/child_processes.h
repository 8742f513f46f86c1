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
#pragma once

#include <sys/types.h>

#include "engine/base/unique_fd.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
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

// ---- Programs for the user: theirs from the start --------------------------------------------

// The executable "AppRun" directly inside `folder` (an application directory), if there is one.
std::optional<std::string> appRunIn(const std::string& folder);

// Starts `program` without arguments in `workingFolder`, with this process's environment,
// standard input, output and error on /dev/null, as the leader of a new session, with default
// signal handling and no descriptor of ours. Returns once the program runs (true) or could not
// be started (false). It is never our child: init adopts it at once, and nothing we do at our
// end (Cancel, close, a quit signal, the exit grace) reaches it.
bool launchForUser(const std::string& program, const std::string& workingFolder);

// ---- The build, under its keeper -------------------------------------------------------------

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

// The keeper's path for this program: beside it, in the folder of /proc/self/exe.
std::string keeperBesideThisProgram();

// One build: the keeper, its channel, and the pipe on which the script writes.
class BuildKeeper {
public:
    struct Launch {
        std::string keeper;  // the keeper program
        std::string shell;   // runs `script`
        std::string script;
        const std::map<std::string, std::string>* environment = nullptr;  // the script's, exactly
        // `systemd-run`, to ask the user's service manager for a transient scope where the
        // installer cannot make a cgroup itself; empty: never.
        std::string scopeRunner;
    };
    // None when the keeper cannot be started (errno says why); a script that cannot be started
    // is reported by the keeper as ended with status 127 and the reason.
    static std::shared_ptr<BuildKeeper> start(const Launch& launch);

    ~BuildKeeper();  // closes the channel: a keeper still at work then stops the build
    BuildKeeper(const BuildKeeper&) = delete;
    BuildKeeper& operator=(const BuildKeeper&) = delete;

    pid_t pid() const { return pid_; }
    // The build's cgroup, when it has one: then the kernel knows every process of it.
    const std::optional<std::string>& cgroup() const { return cgroup_; }
    // "cgroup" or "keeper": what looks after this build, for the log.
    std::string guardName() const
    {
        if (!cgroup_) return "the keeper alone";
        return inScope_ ? "a cgroup of its own, in a transient scope" : "a cgroup of its own";
    }
    // The descriptors the output reader takes over (both close-on-exec, the reader's to close):
    // the read end of the script's output, and a duplicate of the channel for the keeper's word.
    int takeOutput();
    int takeStatusChannel();

    void stop() const;
    // SIGKILL to the whole build now: by the kernel when it has a cgroup, else by the keeper.
    void kill() const;
    void end(std::chrono::milliseconds grace) const;
    // For a keeper that does not answer (stopped, say): SIGKILL to the keeper itself. What it
    // leaves is then stopped as after any death of the keeper.
    void killKeeper() const;

    // True once the keeper has exited. Does not reap.
    bool hasExited() const;
    // Waits at most `limit` for that; true when it happened.
    bool waitForExit(std::chrono::milliseconds limit) const;
    // True once the keeper has exited and what it may have left was stopped: nothing of the
    // build can run any more but what left its process group without a cgroup (see
    // stopWhatIsLeft). Waits at most `limit`.
    bool waitUntilSettled(std::chrono::milliseconds limit) const;
    // Runs `gone` on another thread once the keeper has exited, after reaping it and stopping
    // what it left (with a cgroup, all of the build). False when no thread could be started:
    // then the keeper has been told to stop the build, and nobody will call `gone`.
    bool whenGone(std::function<void()> gone) const;

    // The keeper's word on a status channel, or none at the channel's end (the keeper is gone
    // without a word). Blocks.
    struct ScriptEnd {
        // The exit code, or the number of the signal that ended the script (not 128 + n): the
        // builder's contract counts a script ended by SIGTERM as status 15.
        int terminationStatus = 0;
        bool leftNothing = false;  // nothing of the build was left running
        int startError = 0;        // an errno when the script could not be started at all
    };
    static std::optional<ScriptEnd> readScriptEnd(int statusChannel);

    struct Settled;  // shared with the thread that waits for the keeper's end

private:
    BuildKeeper();
    // One try: the keeper started directly (in `cgroup` when there is one), or through the scope
    // runner. None when it did not say it started the script.
    static std::shared_ptr<BuildKeeper> startOnce(
        const Launch& launch, const std::optional<std::string>& cgroup, bool throughScope);
    void send(const std::string& packet) const;
    // After the keeper's end: with a cgroup, kills what is left in it and removes it; without
    // one, after an end that was not its own, freezes and kills the script's process group and
    // what is below it.
    static void stopWhatIsLeft(
        const std::optional<std::string>& cgroup, pid_t scriptGroup, bool keeperEndedWell);

    pid_t pid_ = -1;
    pid_t scriptGroup_ = -1;
    std::optional<std::string> cgroup_;
    bool inScope_ = false;
    std::shared_ptr<Settled> settled_;
    UniqueFd pidfd_;
    UniqueFd channel_;
    UniqueFd output_;
    UniqueFd status_;
};

}  // namespace kestrune
