// One owner for a file descriptor: it closes on every way out, and moves but never copies.
// The raw number is lent with get() and handed on for good with release().
#pragma once

#include <unistd.h>

#include <utility>

namespace kestrune {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd)
        : fd_(fd)
    {
    }
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept
        : fd_(other.release())
    {
    }
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    explicit operator bool() const { return valid(); }
    // The caller owns the descriptor from now on.
    int release() { return std::exchange(fd_, -1); }
    // Closes what is held, then holds `fd`.
    void reset(int fd = -1)
    {
        // close() frees the number even when it reports EINTR; retrying could close another's.
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

}  // namespace kestrune
