// The engine's failures as the failed page words them: every kind names its values, and the
// builder's own report comes as it came, made safe for the screen.
#include <gtest/gtest.h>

#include "engine/installer/installer.h"
#include "wizard/engine_words.h"

namespace kestrune {
namespace {

struct WordsCase {
    // Written as kind, path, program, then a detail: the owner "root" for lockOwnedByOther, the
    // system's error text for lockCannotLock. Parts that a kind does not use stay empty, as all
    // three do for anotherBuild.
    Failure failure;
    const char* says;  // the text shown, in English
};

TEST(EngineWords, EachFailureIsWordedWithItsValues)
{
    // The three lock kinds share one opening and one ending, and only the reason between them
    // changes. A reworded sentence has to come out of both failureText and Phase::message(),
    // because the loop compares the two with the same text.
    const WordsCase cases[] = {
        {{Failure::Kind::resourcesMissing, "/opt/k/Resources", {}, {}},
            "The installer is incomplete: its Resources folder is missing (/opt/k/Resources)."},
        {{Failure::Kind::scriptMissing, "/opt/k/build.sh", {}, {}},
            "The installer is incomplete: its build script is missing (/opt/k/build.sh)."},
        {{Failure::Kind::scriptUnreadable, "/opt/k/build.sh", {}, {}},
            "The installer is incomplete: its build script is not a readable file (/opt/k/build.sh)."},
        {{Failure::Kind::anotherBuild, {}, {}, {}},
            "Another Kestrune Native Installer is already building for this user, and only one build can run "
            "at a time. Follow that build in its own window, or click Cancel to quit this one."},
        {{Failure::Kind::unstartable, {}, "/usr/bin/kestrune-build-keeper", {}},
            "The build could not be started: /usr/bin/kestrune-build-keeper could not be run."},
        {{Failure::Kind::shellCannotRun, "/opt/k/build.sh", "/bin/bash", {}},
            "The build script could not be run by /bin/bash (/opt/k/build.sh)."},
        {{Failure::Kind::stoppedUnexpectedly, {}, {}, {}}, "The build stopped unexpectedly."},
        {{Failure::Kind::lockIsFolder, "/run/user/1000/kestrune-native-build.lock", {}, {}},
            "The build cannot start: the lock that keeps two builds from running at once cannot be taken, "
            "because /run/user/1000/kestrune-native-build.lock is a folder. Remove it or put it right, then "
            "try again."},
        {{Failure::Kind::lockOwnedByOther, "/run/k.lock", {}, "root"},
            "The build cannot start: the lock that keeps two builds from running at once cannot be taken, "
            "because /run/k.lock is owned by root. Remove it or put it right, then try again."},
        {{Failure::Kind::lockCannotLock, "/run/k.lock", {}, "Input/output error"},
            "The build cannot start: the lock that keeps two builds from running at once cannot be taken, "
            "because /run/k.lock cannot be locked (Input/output error). Remove it or put it right, then try "
            "again."},
    };
    for (const WordsCase& c : cases) {
        const Phase phase = Phase::failed(c.failure);
        EXPECT_EQ(failureText(phase).toStdString(), c.says);
        // The tools' and logs' English says the same.
        EXPECT_EQ(phase.message(), c.says);
    }
}

TEST(EngineWords, TheBuildersReportIsShownAsItCameWithoutItsControls)
{
    // Phase::failed is given the builder's text here instead of a Failure. The two escape
    // sequences, bold on and bold off, must vanish with their brackets and digits and not just the
    // escape byte, while the line feed stays as a line break.
    const Phase phase =
        Phase::failed("The build stopped at step 2 of 3: \x1b[1mLinking\x1b[0m.\nNothing was built.");
    EXPECT_EQ(
        failureText(phase).toStdString(), "The build stopped at step 2 of 3: Linking.\nNothing was built.");
}

TEST(EngineWords, TheLogsNoticesAndTheMenusNotesSayWhatTheEnglishSays)
{
    const LogNotice notices[] = {{LogNotice::Kind::shown}, {LogNotice::Kind::copied},
        {LogNotice::Kind::copiedEnd, 4 * 1024 * 1024}, {LogNotice::Kind::emptyCopiedOutput},
        {LogNotice::Kind::unreadableCopiedOutput}};
    for (const LogNotice& notice : notices) {
        // Checked before the comparison, since two empty texts would be equal and the next check
        // would pass without any words.
        EXPECT_FALSE(notice.english().empty());
        EXPECT_EQ(logNoticeText(notice).toStdString(), notice.english());
    }
    // A notice without a kind set shows nothing. QString compares a null and an empty string as
    // equal, so either would pass.
    EXPECT_EQ(logNoticeText({}), QString());
    // 4 * 1024 * 1024 bytes divided by 1024 twice is 4, shown with two decimals.
    EXPECT_EQ(
        logNoticeText({LogNotice::Kind::copiedEnd, 4 * 1024 * 1024}), "Copied the last 4.00 MiB of the log");

    const MenuEntryOutcome outcomes[] = {
        {MenuEntryOutcome::Kind::noAppRun, "/d/k.desktop", {}, "/home/you/Applications/Kestrune Native.app"},
        {MenuEntryOutcome::Kind::failed, "/d/k.desktop", "Permission denied", "/a"},
    };
    for (const MenuEntryOutcome& outcome : outcomes) {
        EXPECT_FALSE(englishNote(outcome).empty());
        EXPECT_EQ(menuNoteText(outcome).toStdString(), englishNote(outcome));
    }
    // A written entry gives no note, and neither does an absent outcome below, so an empty text
    // tells the caller that there is nothing to show.
    EXPECT_EQ(menuNoteText(MenuEntryOutcome {MenuEntryOutcome::Kind::written, "/d/k.desktop", {}, "/a"}),
        QString());
    EXPECT_EQ(menuNoteText(std::nullopt), QString());
}

}  // namespace
}  // namespace kestrune
