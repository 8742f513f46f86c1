#include "engine/process/process_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/unique_fd.h"

namespace kestrune {

namespace {

// The whole of a small /proc file. Nothing when it cannot be opened or read to its end (a
// process that ended meanwhile, say: ESRCH), never the part read before the failure.
std::optional<std::string> readSmallFile(const std::string& path)
{
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string text(4096, '\0');
    std::size_t size = 0;
    for (;;) {
        const ssize_t n = read(fd.get(), text.data() + size, text.size() - size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        size += static_cast<std::size_t>(n);
        if (size == text.size()) text.resize(text.size() * 2);
    }
    text.resize(size);
    return text;
}

// Hands each name in `folder` to `each`. False when the folder cannot be opened or a read of it
// fails: a listing cut short is never taken for the whole, since a process missed is not stopped.
template <typename Each> bool forEachName(const std::string& folder, Each each)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) return false;
    for (;;) {
        errno = 0;  // readdir tells its end from its failure only by errno
        const dirent* item = readdir(listing.get());
        if (!item) return errno == 0;
        each(std::string_view(item->d_name));
    }
}

template <typename Number> bool readNumber(std::string_view& rest, Number& value, int base = 10)
{
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
    if (failure != std::errc()) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

bool skipField(std::string_view& rest)
{
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end);
    return true;
}

}  // namespace

std::optional<ProcessEntry> parseProcessStat(std::string_view line)
{
    // "pid (name) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime
    // stime cutime cstime priority nice threads itrealvalue starttime ...": the name may hold
    // spaces and parentheses, so the fields after it count from its last ')'.
    ProcessEntry entry;
    std::string_view rest = line;
    if (!readNumber(rest, entry.pid)) return std::nullopt;
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos || close + 2 >= line.size()) return std::nullopt;
    rest = line.substr(close + 2);
    entry.state = rest.front();
    rest.remove_prefix(1);
    if (!readNumber(rest, entry.parent) || !readNumber(rest, entry.group)) return std::nullopt;
    for (int skipped = 0; skipped < 16; ++skipped)  // session .. itrealvalue
        if (!skipField(rest)) return std::nullopt;
    if (!readNumber(rest, entry.startTime)) return std::nullopt;
    return entry;
}

std::optional<std::vector<ProcessEntry>> readProcessTable()
{
    std::vector<ProcessEntry> table;
    const bool listed = forEachName("/proc", [&](std::string_view name) {
        if (name.empty() || name.front() < '0' || name.front() > '9') return;
        // A process gone since the listing simply has no stat any more.
        const auto stat = readSmallFile("/proc/" + std::string(name) + "/stat");
        if (!stat) return;
        if (const auto entry = parseProcessStat(*stat)) table.push_back(*entry);
    });
    if (!listed || table.empty()) return std::nullopt;  // not a /proc we can read
    return table;
}

namespace {

// The children of every thread of `pid`; nothing when the kernel has no such list for it.
std::optional<std::vector<pid_t>> childrenOf(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::vector<pid_t> children;
    bool listed = false;
    const bool whole = forEachName(tasks, [&](std::string_view name) {
        if (name.empty() || name.front() < '0' || name.front() > '9') return;
        const auto text = readSmallFile(tasks + "/" + std::string(name) + "/children");
        if (!text) return;
        listed = true;
        std::string_view rest = *text;
        pid_t child = 0;
        while (readNumber(rest, child)) children.push_back(child);
    });
    if (!whole || !listed) return std::nullopt;
    return children;
}

}  // namespace

std::optional<std::vector<ProcessEntry>> readDescendants(pid_t root, const std::function<bool(pid_t)>& skip)
{
    auto top = childrenOf(root);
    if (!top) return std::nullopt;
    std::vector<ProcessEntry> found;
    std::vector<pid_t> pending;
    for (pid_t child : *top)
        if (!skip(child)) pending.push_back(child);
    std::set<pid_t> seen;
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        if (!seen.insert(pid).second) continue;
        const auto stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
        const auto entry = stat ? parseProcessStat(*stat) : std::nullopt;
        if (!entry) continue;  // gone since its parent's list was read
        found.push_back(*entry);
        if (const auto below = childrenOf(pid)) pending.insert(pending.end(), below->begin(), below->end());
    }
    return found;
}

std::vector<ProcessEntry> buildProcesses(
    const std::vector<ProcessEntry>& table, const BuildRoots& roots, bool (*startedBySelf)(pid_t))
{
    std::multimap<pid_t, std::size_t> childrenOf;
    for (std::size_t i = 0; i < table.size(); ++i) childrenOf.emplace(table[i].parent, i);

    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ProcessEntry& entry = table[i];
        if (entry.pid == roots.self || roots.script <= 0) continue;
        const bool ours = entry.parent == roots.self;
        if (entry.group == roots.script || entry.pid == roots.script || (ours && !startedBySelf(entry.pid)))
            pending.push_back(i);
    }
    std::set<std::size_t> found;
    while (!pending.empty()) {
        const std::size_t index = pending.back();
        pending.pop_back();
        if (!found.insert(index).second) continue;
        const auto [first, last] = childrenOf.equal_range(table[index].pid);
        for (auto child = first; child != last; ++child) pending.push_back(child->second);
    }
    std::vector<ProcessEntry> result;
    for (std::size_t index : found) result.push_back(table[index]);
    return result;
}

bool handlesTermination(pid_t pid)
{
    const auto status = readSmallFile("/proc/" + std::to_string(pid) + "/status");
    if (!status) return false;
    const std::uint64_t termBit = std::uint64_t {1} << (SIGTERM - 1);
    for (const std::string_view field : {"SigBlk:", "SigIgn:", "SigCgt:"}) {
        const std::size_t at = status->find(field);
        if (at == std::string::npos) continue;
        std::string_view rest = std::string_view(*status).substr(at + field.size());
        while (!rest.empty() && (rest.front() == '\t' || rest.front() == ' ')) rest.remove_prefix(1);
        std::uint64_t mask = 0;
        if (readNumber(rest, mask, 16) && (mask & termBit) != 0) return true;
    }
    return false;
}

}  // namespace kestrune
