#include "engine/base/regular_file.h"

#include "engine/base/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

namespace kestrune {

namespace {

// Reads from `from` to the end, at most maxBytes; none on a failed read or no memory.
std::optional<std::string> readFrom(int fd, off_t from, std::size_t maxBytes)
{
    try {
        std::string content;
        content.reserve(maxBytes);
        char buffer[64 * 1024];
        while (content.size() < maxBytes) {
            const std::size_t want = std::min(sizeof buffer, maxBytes - content.size());
            const ssize_t n = pread(fd, buffer, want, from + static_cast<off_t>(content.size()));
            if (n > 0)
                content.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0)
                break;
            else if (errno != EINTR)
                return std::nullopt;  // e.g. EIO from a failing disk
        }
        return content;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

// Opens a regular file without ever blocking; its size in `size`.
UniqueFd openRegular(const std::string& path, std::uint64_t& size)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return fd;
    struct stat info { };
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return UniqueFd();
    size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

}  // namespace

std::optional<FileEnd> readRegularFileEnd(const std::string& path, std::size_t maxBytes)
{
    std::uint64_t size = 0;
    const UniqueFd file = openRegular(path, size);
    if (!file) return std::nullopt;
    // A failing disk shows in the first read, even of a file that claims no size.
    char probe = 0;
    if (size == 0 && pread(file.get(), &probe, 1, 0) < 0) return std::nullopt;
    const std::uint64_t from = size > maxBytes ? size - maxBytes : 0;
    auto bytes = readFrom(file.get(), static_cast<off_t>(from), static_cast<std::size_t>(size - from));
    if (!bytes) return std::nullopt;
    // A cut file starts at its first whole line.
    if (from > 0) {
        const std::size_t newline = bytes->find('\n');
        bytes->erase(0, newline == std::string::npos ? 0 : newline + 1);
    }
    return FileEnd {std::move(*bytes), size};
}

}  // namespace kestrune
