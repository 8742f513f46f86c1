// Names of the phase kinds and the failures in English, for tools and logs of our own.
#include "engine/phase.h"

#include <ostream>

namespace kestrune {

// The views point at string literals, so a caller may keep one after the phase is gone.
std::string_view kindName(Phase::Kind kind)
{
    switch (kind) {
    case Phase::Kind::idle:
        return "idle";
    case Phase::Kind::running:
        return "running";
    case Phase::Kind::done:
        return "done";
    case Phase::Kind::failed:
        return "failed";
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return "idle";
}

// The kind decides which fields must be filled: path for the three incomplete-installer kinds,
// program for unstartable, both for shellCannotRun; the others read neither.
std::string englishMessage(const Failure& failure)
{
    switch (failure.kind) {
    // Leaves the switch for the empty string at the end, so a caller must be ready for a failure
    // without an English sentence.
    case Failure::Kind::reported:
        break;
    case Failure::Kind::resourcesMissing:
        return "The installer is incomplete: its Resources folder is missing (" + failure.path + ").";
    case Failure::Kind::scriptMissing:
        return "The installer is incomplete: its build script is missing (" + failure.path + ").";
    case Failure::Kind::scriptUnreadable:
        return "The installer is incomplete: its build script is not a readable file (" + failure.path + ").";
    case Failure::Kind::anotherBuild:
        return "Another Kestrune Native Installer is already building for this user, and only one build can "
               "run at a time. Follow that build in its own window, or click Cancel to quit this one.";
    case Failure::Kind::unstartable:
        return "The build could not be started: " + failure.program + " could not be run.";
    case Failure::Kind::shellCannotRun:
        return "The build script could not be run by " + failure.program + " (" + failure.path + ").";
    case Failure::Kind::stoppedUnexpectedly:
        return "The build stopped unexpectedly.";
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, const Phase& phase)
{
    out << kindName(phase.kind());
    // The message goes out unescaped, newlines included: a failed phase with two lines of text
    // prints over two lines.
    if (phase.isFailed()) out << "(" << phase.message() << ")";
    return out;
}

}  // namespace kestrune
