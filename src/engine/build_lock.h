// One build per user at a time: an flock on a file in the support folder, held while a build
// runs. The kernel releases it when the holder ends, however it ends, so a crash leaves no lock.
#pragma once

#include <string>

namespace kestrune {

class BuildLock {
public:
    enum class Outcome {
        taken,          // ours until release()
        heldElsewhere,  // another installer's build holds it
        unavailable,    // the file cannot be made (no support folder, say): nothing to hold
    };

    BuildLock() = default;
    ~BuildLock();
    BuildLock(const BuildLock&) = delete;
    BuildLock& operator=(const BuildLock&) = delete;

    // Never waits. Taking it again while held changes nothing.
    Outcome take(const std::string& path);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace kestrune
