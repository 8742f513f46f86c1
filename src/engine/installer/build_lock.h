// One build per user at a time: an flock on a file outside the folders a build cleans, held while
// a build runs. The kernel releases it when the holder ends, however it ends, so a crash leaves
// no lock. A lock that cannot be had for any reason refuses; it never lets a build go unguarded.
#pragma once

#include <string>
#include <sys/types.h>

#include "engine/base/environment.h"
#include "engine/base/unique_fd.h"

namespace kestrune {

// Where the lock lives: in $XDG_RUNTIME_DIR when that is an absolute path, else beside (not in)
// `supportDir`, which a builder may clean. Both are the same file name.
std::string buildLockPathFor(const Environment& environment, const std::string& supportDir);

class BuildLock {
public:
    enum class Outcome {
        taken,          // ours until release()
        heldElsewhere,  // another build holds it
        refused,        // something else is wrong with the lock: see problem()
    };
    // Why a lock was refused, as data: the sentence is made where the user's words are.
    struct Problem {
        enum class Kind {
            none,
            folder,          // a folder stands at the path
            symbolicLink,    // a link stands at the path; it is never followed
            notRegularFile,  // a FIFO, device or socket
            foreignOwner,    // a file of another user (left by a `sudo` run, say): owner names them
            cannotOpen,      // could not be created or opened: error says why
            cannotLock,      // flock failed for another reason than "held": error says why
        };
        Kind kind = Kind::none;
        std::string path;
        std::string owner;  // foreignOwner: the owner's user name, else "user <uid>"
        int error = 0;      // cannotOpen, cannotLock: the errno
    };

    BuildLock() = default;
    ~BuildLock();
    BuildLock(const BuildLock&) = delete;
    BuildLock& operator=(const BuildLock&) = delete;

    // Never waits. Taking it again while held changes nothing.
    Outcome take(const std::string& path);
    void release();
    // After take() answered refused: what is wrong.
    const Problem& problem() const { return problem_; }

private:
    Outcome refuse(Problem::Kind kind, const std::string& path, int error = 0, uid_t owner = 0);

    UniqueFd fd_;
    Problem problem_;
};

}  // namespace kestrune
