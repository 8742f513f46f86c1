// A last word for the process's end through exit(): Qt ends the program with exit(1) when the
// X server goes away, past every destructor on the stack, and a running build must not stay.
#pragma once

#include <functional>

namespace kestrune {

// While one lives, an exit() anywhere in the process runs `onExit` first. Only one at a time;
// a normal return from main (after its destruction) runs nothing.
class ExitGuard {
public:
    explicit ExitGuard(std::function<void()> onExit);
    ~ExitGuard();
    ExitGuard(const ExitGuard&) = delete;
    ExitGuard& operator=(const ExitGuard&) = delete;
};

}  // namespace kestrune
