// Whether and when the installer ends, decided here alone: every way out (Finish, the close
// button, a quit signal, the X server going away, the loop's own end) asks this, and nothing
// else ends the event loop.
#pragma once

#include "engine/installer/installer.h"

namespace kestrune {

class ProgramEnd {
public:
    // Until it is told of an installer, nothing can be left running: every end is at once.
    ProgramEnd() = default;
    // The installer whose build must not outlive the program; it must outlive this.
    explicit ProgramEnd(Installer& installer);
    void follow(Installer& installer) { installer_ = &installer; }

    // The loop ends now, as a quit does: every window is asked to close first.
    void now();
    // The loop ends at once and no window hears of it: for a measuring run.
    void nowWithoutClosing();
    // The loop ends once what the build left running has stopped (SIGKILL after stopGrace);
    // at once when nothing runs. Only the first ask counts.
    void afterBuildStops();
    // A second request, from someone in a hurry: everything of the build is killed now.
    void killNow();
    // Past the loop (its end, or an exit() from deep inside Qt): stops what the build left,
    // waiting on this thread at most the grace.
    void stopWhatIsLeft();

    // True once afterBuildStops was asked.
    bool underWay() const { return underWay_; }

private:
    Installer* installer_ = nullptr;
    bool underWay_ = false;
};

}  // namespace kestrune
