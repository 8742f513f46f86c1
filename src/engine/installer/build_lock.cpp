/*
 * Keeps two builds of one user apart with an flock on a file whose path buildLockPathFor()
 * chooses. take() judges what stands at the path before opening it and again on the open
 * descriptor, so that only a regular file of the effective user gets locked. A refusal leaves its
 * details in problem_; a lock held elsewhere is an outcome of its own and leaves none.
 */
#include "engine/installer/build_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace kestrune {

namespace {

constexpr const char* lockName = "kestrune-native-build.lock";

// Falls back to the number when the user database gives no name: uid 1234 becomes "user 1234".
std::string userName(uid_t uid)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        return found->pw_name;
    return "user " + std::to_string(uid);
}

}  // namespace

// A relative or empty XDG_RUNTIME_DIR is passed over. With /run/user/1000 the lock is
// /run/user/1000/kestrune-native-build.lock; otherwise it lies beside the support folder, not in
// it, provided supportDir has no trailing slash.
std::string buildLockPathFor(const Environment& environment, const std::string& supportDir)
{
    const auto runtime = environment.find("XDG_RUNTIME_DIR");
    if (runtime != environment.end() && runtime->second.starts_with('/'))
        return (std::filesystem::path(runtime->second) / lockName).lexically_normal().string();
    return (std::filesystem::path(supportDir).parent_path() / lockName).string();
}

BuildLock::~BuildLock()
{
    release();
}

BuildLock::Outcome BuildLock::refuse(Problem::Kind kind, const std::string& path, int error, uid_t owner)
{
    problem_ = {kind, path, kind == Problem::Kind::foreignOwner ? userName(owner) : std::string(), error};
    return Outcome::refused;
}

BuildLock::Outcome BuildLock::take(const std::string& path)
{
    if (fd_) return Outcome::taken;
    problem_ = {};
    using Kind = Problem::Kind;
    // What stands at the path is judged before anything is opened: opening a device can act.
    const auto judged = [&](const struct stat& status) {
        if (S_ISLNK(status.st_mode)) return Kind::symbolicLink;
        if (S_ISDIR(status.st_mode)) return Kind::folder;
        if (!S_ISREG(status.st_mode)) return Kind::notRegularFile;
        if (status.st_uid != geteuid()) return Kind::foreignOwner;
        return Kind::none;
    };
    struct stat status { };
    // lstat, not stat: a link must be judged itself, not what it points to.
    if (lstat(path.c_str(), &status) == 0) {
        if (const Kind kind = judged(status); kind != Kind::none) return refuse(kind, path, 0, status.st_uid);
    } else {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    }
    // Close-on-exec: the build's own processes must not keep the lock after the installer ends.
    // No-follow and the check below: whatever replaced the file meanwhile is refused, not used.
    UniqueFd fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600));
    if (!fd) {
        // Saved first, because the lstat below may overwrite errno.
        const int error = errno;
        if (lstat(path.c_str(), &status) == 0) {
            if (const Kind kind = judged(status); kind != Kind::none)
                return refuse(kind, path, 0, status.st_uid);
        }
        return refuse(error == ELOOP ? Kind::symbolicLink : Kind::cannotOpen, path, error);
    }
    if (fstat(fd.get(), &status) != 0) {
        const int error = errno;
        return refuse(Kind::cannotOpen, path, error);
    }
    if (const Kind kind = judged(status); kind != Kind::none) return refuse(kind, path, 0, status.st_uid);
    int result = 0;
    while ((result = flock(fd.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
    if (result != 0) {
        const int error = errno;
        // Another open descriptor has the lock; LOCK_NB makes flock say so instead of waiting.
        if (error == EWOULDBLOCK) return Outcome::heldElsewhere;
        return refuse(Kind::cannotLock, path, error);
    }
    // Kept only once locked, so a set fd_ means the lock is held.
    fd_ = std::move(fd);
    return Outcome::taken;
}

void BuildLock::release()
{
    fd_.reset();  // closing the only descriptor releases the lock
}

}  // namespace kestrune
