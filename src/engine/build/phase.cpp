// Names of the phase kinds and the failures in English, for tools and logs of our own.
#include "engine/build/phase.h"

#include <ostream>

namespace kestrune {

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// without a name. The views returned refer to string literals, so they stay valid for the whole
// run.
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
    // Reached only by a value that is none of the four enumerators, such as one made by a cast.
    return "idle";
}

namespace {

// What is wrong with the build lock, as the clause of a sentence.
std::string englishLockClause(const Failure& failure)
{
    const std::string& path = failure.path;
    switch (failure.kind) {
    case Failure::Kind::lockIsFolder:
        return path + " is a folder";
    case Failure::Kind::lockIsSymbolicLink:
        return path + " is a symbolic link";
    case Failure::Kind::lockIsNotRegularFile:
        return path + " is not a regular file";
    case Failure::Kind::lockOwnedByOther:
        return path + " is owned by " + failure.detail;
    case Failure::Kind::lockCannotOpen:
        return path + " cannot be opened (" + failure.detail + ")";
    case Failure::Kind::lockCannotLock:
        return path + " cannot be locked (" + failure.detail + ")";
    // englishMessage sends only the six lock kinds here, and each has its own case. A new lock
    // kind added there but not here would get this vaguer clause.
    default:
        return path + " cannot be used";
    }
}

}  // namespace

// Phase::failed stores this text as the phase's message, and Phase's == compares that text, not
// the Failure. A value left out of its sentence would therefore make two different failures
// compare equal.
std::string englishMessage(const Failure& failure)
{
    switch (failure.kind) {
    case Failure::Kind::lockIsFolder:
    case Failure::Kind::lockIsSymbolicLink:
    case Failure::Kind::lockIsNotRegularFile:
    case Failure::Kind::lockOwnedByOther:
    case Failure::Kind::lockCannotOpen:
    case Failure::Kind::lockCannotLock:
        // With lockIsFolder and path "/a/lock", the middle reads "because /a/lock is a folder.
        // Remove it", so a clause must not end with its own full stop.
        return "The build cannot start: the lock that keeps two builds from running at once cannot be taken, "
               "because " +
            englishLockClause(failure) + ". Remove it or put it right, then try again.";
    // The builder's words are not in the Failure, so this kind gives an empty string;
    // Phase::failed(std::string) is what carries them.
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
    case Failure::Kind::supervisorEnded:
        return "The build's supervisor (kestrune-build-keeper) ended unexpectedly, before the build "
               "finished.";
    case Failure::Kind::cannotStartProcess:
        return "The build could not be started: could not start a process: " + failure.detail + ".";
    }
    return {};
}

// A failed phase with stoppedUnexpectedly prints "failed(The build stopped unexpectedly.)". A
// message of several lines is written with its newlines, so the output may span lines too.
std::ostream& operator<<(std::ostream& out, const Phase& phase)
{
    out << kindName(phase.kind());
    if (phase.isFailed()) out << "(" << phase.message() << ")";
    return out;
}

}  // namespace kestrune
