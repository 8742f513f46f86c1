#include "platform/exit_guard.h"

#include <cstdlib>

namespace kestrune {

namespace {

// atexit takes a plain function, so what it calls has to live where that function finds it.
std::function<void()>& lastWord()
{
    static std::function<void()> word;
    return word;
}

void sayLastWord()
{
    if (auto word = std::move(lastWord())) word();
}

}  // namespace

ExitGuard::ExitGuard(std::function<void()> onExit)
{
    lastWord() = std::move(onExit);
    // Registered after the word itself exists, so that it runs before the word is destroyed.
    static const bool registered = std::atexit(sayLastWord) == 0;
    (void)registered;
}

ExitGuard::~ExitGuard()
{
    lastWord() = nullptr;
}

}  // namespace kestrune
