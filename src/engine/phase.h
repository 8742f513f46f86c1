// Where a build stands: idle, running, done, or failed with a message for the user.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kestrune {

class Phase {
public:
    enum class Kind { idle, running, done, failed };

    static Phase idle() { return Phase(Kind::idle, {}); }
    static Phase running() { return Phase(Kind::running, {}); }
    static Phase done() { return Phase(Kind::done, {}); }
    // The message may hold several lines, separated by a single '\n'.
    static Phase failed(std::string message) { return Phase(Kind::failed, std::move(message)); }

    Phase() = default;  // idle

    Kind kind() const { return kind_; }
    bool isIdle() const { return kind_ == Kind::idle; }
    bool isRunning() const { return kind_ == Kind::running; }
    bool isDone() const { return kind_ == Kind::done; }
    bool isFailed() const { return kind_ == Kind::failed; }

    // The failed phase's message; empty for the other kinds.
    const std::string& message() const { return message_; }

    // Same kind, and for failed the same message.
    friend bool operator==(const Phase&, const Phase&) = default;

private:
    Phase(Kind kind, std::string message)
        : kind_(kind),
          message_(std::move(message))
    {
    }

    Kind kind_ = Kind::idle;
    std::string message_;
};

// "idle", "running", "done" or "failed".
std::string_view kindName(Phase::Kind kind);

// For test failures and diagnostics: "failed(message)" or the kind's name.
std::ostream& operator<<(std::ostream& out, const Phase& phase);

}  // namespace kestrune
