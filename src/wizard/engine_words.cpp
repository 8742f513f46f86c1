/*
 * Turns the engine's outcomes, which carry a kind and raw strings, into sentences in the user's
 * language. Each public function switches on the kind, picks a template, has said() translate it
 * and fills in the values that local() converted. Lock failures take two steps: failureText()
 * supplies the sentence and lockClause() the reason inside it. A menu or log outcome with nothing
 * to tell gives an empty string, while a reported failure shows the phase's own message.
 */
#include "wizard/engine_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "engine/build/terminal_text.h"

namespace kestrune {

namespace {

// The context here must equal the one in each QT_TRANSLATE_NOOP below. The macro just marks a
// literal for extraction; the lookup happens in this call, and a text without a translation comes
// back as it was passed.
QString said(const char* text)
{
    return QCoreApplication::translate("EngineWords", text);
}

// The bytes are read as UTF-8; a path in another encoding shows replacement characters instead of
// failing.
QString local(const std::string& text)
{
    return QString::fromStdString(text);
}

// What is wrong with the build lock, as the clause of the sentence that refuses the build.
QString lockClause(const Failure& failure)
{
    const QString path = local(failure.path);
    switch (failure.kind) {
    case Failure::Kind::lockIsFolder:
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 is a folder")).arg(path);
    case Failure::Kind::lockIsSymbolicLink:
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 is a symbolic link")).arg(path);
    case Failure::Kind::lockIsNotRegularFile:
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 is not a regular file")).arg(path);
    case Failure::Kind::lockOwnedByOther:
        // Both values go into one arg() call, which replaces them in a single pass. With chained
        // calls, a path containing "%2" would itself be filled with the owner.
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 is owned by %2")).arg(path, local(failure.detail));
    case Failure::Kind::lockCannotLock:
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 cannot be locked (%2)"))
            .arg(path, local(failure.detail));
    // Of the kinds failureText() sends here, lockCannotOpen is the one without its own case. A
    // lock kind added later would also get this wording until it has a case.
    default:
        return said(QT_TRANSLATE_NOOP("EngineWords", "%1 cannot be opened (%2)"))
            .arg(path, local(failure.detail));
    }
}

}  // namespace

QString failureText(const Phase& phase)
{
    // Which field fills the gap depends on the kind: path, program or detail. A field the engine
    // left empty leaves a hole in the sentence.
    const Failure& failure = phase.failure();
    switch (failure.kind) {
    case Failure::Kind::reported:
        break;
    case Failure::Kind::resourcesMissing:
        return said(QT_TRANSLATE_NOOP(
                        "EngineWords", "The installer is incomplete: its Resources folder is missing (%1)."))
            .arg(local(failure.path));
    case Failure::Kind::scriptMissing:
        return said(QT_TRANSLATE_NOOP(
                        "EngineWords", "The installer is incomplete: its build script is missing (%1)."))
            .arg(local(failure.path));
    case Failure::Kind::scriptUnreadable:
        return said(QT_TRANSLATE_NOOP("EngineWords",
                        "The installer is incomplete: its build script is not a readable file (%1)."))
            .arg(local(failure.path));
    case Failure::Kind::anotherBuild:
        // Adjacent literals join before the lookup, so the line breaks may move, but changing a
        // word or space changes the key and loses the translation.
        return said(QT_TRANSLATE_NOOP("EngineWords",
            "Another Kestrune Native Installer is already building for this user, and only one build can run "
            "at "
            "a time. Follow that build in its own window, or click Cancel to quit this one."));
    case Failure::Kind::unstartable:
        return said(QT_TRANSLATE_NOOP("EngineWords", "The build could not be started: %1 could not be run."))
            .arg(local(failure.program));
    case Failure::Kind::shellCannotRun:
        return said(QT_TRANSLATE_NOOP("EngineWords", "The build script could not be run by %1 (%2)."))
            .arg(local(failure.program), local(failure.path));
    case Failure::Kind::stoppedUnexpectedly:
        return said(QT_TRANSLATE_NOOP("EngineWords", "The build stopped unexpectedly."));
    case Failure::Kind::supervisorEnded:
        return said(QT_TRANSLATE_NOOP("EngineWords",
            "The build's supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished."));
    case Failure::Kind::cannotStartProcess:
        return said(QT_TRANSLATE_NOOP(
                        "EngineWords", "The build could not be started: could not start a process: %1."))
            .arg(local(failure.detail));
    case Failure::Kind::lockIsFolder:
    case Failure::Kind::lockIsSymbolicLink:
    case Failure::Kind::lockIsNotRegularFile:
    case Failure::Kind::lockOwnedByOther:
    case Failure::Kind::lockCannotOpen:
    case Failure::Kind::lockCannotLock:
        // The clause is translated on its own and put in whole: for lockOwnedByOther with path P
        // and detail "root" the middle reads "because P is owned by root".
        return said(QT_TRANSLATE_NOOP("EngineWords",
                        "The build cannot start: the lock that keeps two builds from running at once cannot "
                        "be taken, because %1. Remove it or put it right, then try again."))
            .arg(lockClause(failure));
    }
    // Reached by a reported failure, and by a kind without a case above.
    return local(terminalText(phase.message()));
}

QString menuNoteText(const std::optional<MenuEntryOutcome>& outcome)
{
    // No outcome and a written entry both give an empty note; this test must come before outcome
    // is dereferenced.
    if (!outcome) return {};
    switch (outcome->kind) {
    case MenuEntryOutcome::Kind::written:
        break;
    case MenuEntryOutcome::Kind::noAppRun:
        return said(QT_TRANSLATE_NOOP("EngineWords",
                        "Not added to the applications menu: the build left no AppRun program in %1."))
            .arg(local(outcome->appFolder));
    case MenuEntryOutcome::Kind::failed:
        return said(QT_TRANSLATE_NOOP(
                        "EngineWords", "Not added to the applications menu: %1 could not be written (%2)."))
            .arg(local(outcome->entryPath), local(outcome->reason));
    }
    return {};
}

QString logNoticeText(const LogNotice& notice)
{
    switch (notice.kind) {
    case LogNotice::Kind::none:
        break;
    case LogNotice::Kind::shown:
        return said(QT_TRANSLATE_NOOP("EngineWords", "Showed the log in a file manager"));
    case LogNotice::Kind::copied:
        return said(QT_TRANSLATE_NOOP("EngineWords", "Log copied"));
    case LogNotice::Kind::copiedEnd:
        // Sizes count in steps of 1024 with two decimals, in the default locale's number style:
        // 1572864 bytes read "1.50 MiB" in English.
        return said(QT_TRANSLATE_NOOP("EngineWords", "Copied the last %1 of the log"))
            .arg(QLocale().formattedDataSize(
                static_cast<qint64>(notice.bytes), 2, QLocale::DataSizeIecFormat));
    case LogNotice::Kind::emptyCopiedOutput:
        return said(QT_TRANSLATE_NOOP("EngineWords", "The log is empty: copied the latest output instead"));
    case LogNotice::Kind::unreadableCopiedOutput:
        return said(
            QT_TRANSLATE_NOOP("EngineWords", "The log could not be read: copied the latest output instead"));
    }
    return {};
}

}  // namespace kestrune
