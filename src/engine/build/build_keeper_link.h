// The installer's side of a build: the keeper started for the script, its channel, the pipe on
// which the script writes, and the watch for the keeper's end (who stops what: child_processes.h).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/unique_fd.h"
#include "engine/process/keeper_protocol.h"

namespace kestrune {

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
