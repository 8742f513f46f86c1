// One short-lived pgrep per process of the tree, started and awaited one after another.
#include "engine/keeper/pgrep_walk.h"

#include <charconv>
#include <climits>

#include "engine/base/utf8.h"
#include "engine/process/child_processes.h"

namespace kestrune {

namespace {

// pgrep -P PID: its standard output read to the end, standard error discarded.
// Its exit status means nothing here: no children simply prints nothing.
std::vector<pid_t> children(pid_t pid, const std::string& pgrepPath)
{
    const auto run = runTool(pgrepPath, {"-P", std::to_string(pid)});
    if (!run) return {};
    return readProcessIds(decodeUtf8Lossy(run->output));
}

}  // namespace

std::vector<pid_t> readProcessIds(const std::string& text)
{
    std::vector<pid_t> ids;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view piece = std::string_view(text).substr(begin, end - begin);
        std::int32_t value = 0;
        const auto [stop, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && failure == std::errc() && stop == piece.data() + piece.size())
            ids.push_back(static_cast<pid_t>(value));
        begin = end + 1;
    }
    return ids;
}

std::vector<pid_t> descendants(pid_t pid, const std::string& pgrepPath)
{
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
