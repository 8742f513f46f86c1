// The client's first words of D-Bus authentication (a NUL byte, then "AUTH EXTERNAL <uid in hex>")
// draw a line from any bus: "OK <guid>" or "REJECTED <mechanisms>". Either is an answer.
#include "platform/bus_ping.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "engine/base/unique_fd.h"

namespace kestrune {

namespace {

using Clock = std::chrono::steady_clock;

// The socket address of one "unix:path=…" or "unix:abstract=…" entry; none for anything else.
std::optional<std::string> unixSocketName(std::string_view entry)
{
    constexpr std::string_view scheme = "unix:";
    if (!entry.starts_with(scheme)) return std::nullopt;
    entry.remove_prefix(scheme.size());
    // Takes the comma-separated pairs in turn and returns at the first path or abstract key.
    // "unix:guid=1,path=/tmp/b" skips guid on the first pass and gives "/tmp/b" on the second.
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        // Values are written with %XX escapes for bytes outside a plain set.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view escaped = pair.substr(equals + 1);
        if (key != "path" && key != "abstract") continue;
        std::string value;
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            int byte = 0;
            // Two characters must follow the "%", else it is copied as it stands. "%2d" gives the
            // byte 0x2d, "-", and i skips both digits on top of the loop's own step.
            if (escaped[i] == '%' && i + 2 < escaped.size() &&
                std::sscanf(std::string(escaped.substr(i + 1, 2)).c_str(), "%2x", &byte) == 1) {
                value += static_cast<char>(byte);
                i += 2;
            } else {
                value += escaped[i];
            }
        }
        // A leading NUL byte marks an abstract name in sun_path, so "abstract=/tmp/x" gives 7
        // bytes.
        return key == "abstract" ? std::string(1, '\0') + value : value;
    }
    return std::nullopt;
}

// Stops at 0, because poll takes a negative timeout as no limit. Once the deadline has passed,
// poll still reports what is ready but does not wait.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// After a signal the time left is worked out afresh, so interruptions do not extend the wait. True
// may also mean an error or a hang-up, which poll reports unasked; the send or recv that follows
// finds out.
bool waitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd watched {socket, events, 0};
        const int ready = poll(&watched, 1, millisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool socketAnswers(const std::string& name, Clock::time_point deadline)
{
    sockaddr_un address {};
    if (name.empty() || name.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    // Counts the name's own bytes only: in an abstract name every byte within the length matters,
    // so trailing zeros would name another socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());

    // Non-blocking, so that the waiting is done in waitFor, under the deadline.
    const UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) return false;
    bool answered = false;
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
        (errno == EINPROGRESS && waitFor(socket.get(), POLLOUT, deadline))) {
        std::string uid;
        // The uid goes out as its decimal digits, each as the hex of its ASCII code: 1000 becomes
        // "31303030".
        for (const char digit : std::to_string(getuid())) {
            static constexpr char hex[] = "0123456789abcdef";
            uid += hex[static_cast<unsigned char>(digit) >> 4];
            uid += hex[static_cast<unsigned char>(digit) & 0xF];
        }
        const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        // MSG_NOSIGNAL turns a peer that has hung up into an error instead of a SIGPIPE, which
        // would by default end the process.
        if (send(socket.get(), hello.data(), hello.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(hello.size())) {
            // Any line at all is an answer; a closed socket is none.
            char reply[64];
            while (!answered && waitFor(socket.get(), POLLIN, deadline)) {
                const ssize_t got = recv(socket.get(), reply, sizeof reply, 0);
                if (got > 0)
                    answered = true;
                else if (got == 0 || (errno != EINTR && errno != EAGAIN))
                    break;
            }
        }
    }
    return answered;
}

}  // namespace

bool busAnswers(std::string_view address, std::chrono::milliseconds patience)
{
    // One deadline for all entries, so several silent sockets together take no longer than one.
    const Clock::time_point deadline = Clock::now() + patience;
    bool judged = false;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
        if (entry.empty()) continue;
        const std::optional<std::string> name = unixSocketName(entry);
        if (!name) return true;  // not ours to judge: Qt tries it as before
        judged = true;
        if (socketAnswers(*name, deadline)) return true;
    }
    // An address without entries, such as "" or ";", counts as answering; one whose unix entries
    // all failed does not.
    return !judged;
}

}  // namespace kestrune
