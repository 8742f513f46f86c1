// One short-lived pgrep per process of the tree, started and awaited one after another.
#include "engine/process_tree.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>

#include "engine/utf8.h"

extern char** environ;

namespace kestrune {

namespace {

// pgrep -P PID: standard output to a pipe, standard error to /dev/null, standard input inherited.
std::vector<pid_t> children(pid_t pid, const std::string& pgrepPath) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string program = pgrepPath;
    std::string option = "-P";
    std::string parent = std::to_string(pid);
    char* argv[] = {program.data(), option.data(), parent.data(), nullptr};
    pid_t child = -1;
    const int error = posix_spawn(&child, pgrepPath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go: while it is open, read never reports the end of
    // the output and the loop below would hang.
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        return {};
    }

    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
    close(pipeFds[0]);
    // Waiting comes after reading: a pgrep with more output than the pipe holds would block on
    // writing while we waited for its exit. The wait also keeps it from staying behind as a
    // zombie.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    return readProcessIds(decodeUtf8Lossy(output));
}

}  // namespace

std::vector<pid_t> readProcessIds(const std::string& text) {
    std::vector<pid_t> ids;
    std::size_t begin = 0;
    // With "12\n34\n" the last round starts at size() and sees an empty piece, which is skipped;
    // begin then passes size() and the loop ends.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view piece = std::string_view(text).substr(begin, end - begin);
        std::int32_t value = 0;
        const auto [stop, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole line must be the number: "12 " or a value beyond 32 bits adds nothing.
        if (!piece.empty() && failure == std::errc() && stop == piece.data() + piece.size())
            ids.push_back(static_cast<pid_t>(value));
        begin = end + 1;
    }
    return ids;
}

// Runs one pgrep for pid and, by recursion, one for each process found, leaves included; pid
// itself is not added. The answers come from different moments, so a child started after its
// parent was asked about is missed.
std::vector<pid_t> descendants(pid_t pid, const std::string& pgrepPath) {
    const std::vector<pid_t> direct = children(pid, pgrepPath);
    std::vector<pid_t> result;
    for (pid_t child : direct) {
        const std::vector<pid_t> below = descendants(child, pgrepPath);
        result.insert(result.end(), below.begin(), below.end());
    }
    result.insert(result.end(), direct.begin(), direct.end());
    return result;
}

}  // namespace kestrune
