// Where a build stands: idle, running, done, or failed with a message for the user.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kestrune {

// Why a build could not start or did not finish, as a kind and its values: the words the user
// reads are chosen from these by the view, in the user's language.
struct Failure {
    enum class Kind {
        reported,             // the builder's own report, in the phase's message, shown as it came
        resourcesMissing,     // path: the Resources folder
        scriptMissing,        // path: the build script
        scriptUnreadable,     // path: the build script, which is no readable file
        anotherBuild,         // another installer of this user is building
        unstartable,          // program: what could not be started
        shellCannotRun,       // program: the shell; path: the build script
        stoppedUnexpectedly,  // the script ended with no report
        supervisorEnded,      // the build's keeper ended before the build did
        cannotStartProcess,   // detail: the system's reason (out of processes or threads, say)
        // The build lock cannot be taken for another reason than another build; path: the lock.
        lockIsFolder,
        lockIsSymbolicLink,
        lockIsNotRegularFile,  // a FIFO, device or socket
        lockOwnedByOther,      // detail: the owner's user name
        lockCannotOpen,        // detail: the system's reason
        lockCannotLock,        // detail: the system's reason
    };
    Kind kind = Kind::reported;
    std::string path;
    std::string program;
    std::string detail;

    friend bool operator==(const Failure&, const Failure&) = default;
};

// The failure in English, for the tools and logs of our own.
std::string englishMessage(const Failure& failure);

class Phase {
public:
    enum class Kind { idle, running, done, failed };

    static Phase idle() { return Phase(Kind::idle, {}); }
    static Phase running() { return Phase(Kind::running, {}); }
    static Phase done() { return Phase(Kind::done, {}); }
    // The message may hold several lines, separated by a single '\n'.
    static Phase failed(std::string message) { return Phase(Kind::failed, std::move(message)); }
    static Phase failed(Failure failure)
    {
        Phase phase(Kind::failed, englishMessage(failure));
        phase.failure_ = std::move(failure);
        return phase;
    }

    Phase() = default;  // idle

    Kind kind() const { return kind_; }
    bool isIdle() const { return kind_ == Kind::idle; }
    bool isRunning() const { return kind_ == Kind::running; }
    bool isDone() const { return kind_ == Kind::done; }
    bool isFailed() const { return kind_ == Kind::failed; }

    // The failed phase's message in English (the builder's report as it came); empty for the
    // other kinds.
    const std::string& message() const { return message_; }
    // What failed, for wording it in the user's language.
    const Failure& failure() const { return failure_; }

    // Same kind, and for failed the same message (which names the failure and all its values).
    friend bool operator==(const Phase& a, const Phase& b)
    {
        return a.kind_ == b.kind_ && a.message_ == b.message_;
    }

private:
    Phase(Kind kind, std::string message)
        : kind_(kind),
          message_(std::move(message))
    {
    }

    Kind kind_ = Kind::idle;
    std::string message_;
    Failure failure_;
};

// "idle", "running", "done" or "failed".
std::string_view kindName(Phase::Kind kind);

// For test failures and diagnostics: "failed(message)" or the kind's name.
std::ostream& operator<<(std::ostream& out, const Phase& phase);

}  // namespace kestrune
