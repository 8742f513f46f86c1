#include "engine/build_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kestrune {

BuildLock::~BuildLock()
{
    release();
}

BuildLock::Outcome BuildLock::take(const std::string& path)
{
    if (fd_ >= 0) return Outcome::taken;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Close-on-exec: the build's own processes must not keep the lock after the installer ends.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Outcome::unavailable;
    int result = 0;
    while ((result = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
    if (result != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? Outcome::heldElsewhere : Outcome::unavailable;
    }
    fd_ = fd;
    return Outcome::taken;
}

void BuildLock::release()
{
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

}  // namespace kestrune
