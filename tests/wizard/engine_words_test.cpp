// The engine's failures as the failed page words them: every kind names its values, and the
// builder's own report comes as it came, made safe for the screen.
#include <gtest/gtest.h>

#include "wizard/engine_words.h"

namespace kestrune {
namespace {

struct WordsCase {
    Failure failure;
    const char* says;  // the text shown, in English
};

TEST(EngineWords, EachFailureIsWordedWithItsValues)
{
    const WordsCase cases[] = {
        {{Failure::Kind::resourcesMissing, "/opt/k/Resources", {}},
            "The installer is incomplete: its Resources folder is missing (/opt/k/Resources)."},
        {{Failure::Kind::scriptMissing, "/opt/k/build.sh", {}},
            "The installer is incomplete: its build script is missing (/opt/k/build.sh)."},
        {{Failure::Kind::scriptUnreadable, "/opt/k/build.sh", {}},
            "The installer is incomplete: its build script is not a readable file (/opt/k/build.sh)."},
        {{Failure::Kind::anotherBuild, {}, {}},
            "Another Kestrune Native Installer is already building for this user, and only one build can run "
            "at a time. Follow that build in its own window, or click Cancel to quit this one."},
        {{Failure::Kind::unstartable, {}, "/usr/bin/kestrune-build-keeper"},
            "The build could not be started: /usr/bin/kestrune-build-keeper could not be run."},
        {{Failure::Kind::shellCannotRun, "/opt/k/build.sh", "/bin/bash"},
            "The build script could not be run by /bin/bash (/opt/k/build.sh)."},
        {{Failure::Kind::stoppedUnexpectedly, {}, {}}, "The build stopped unexpectedly."},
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
    const Phase phase =
        Phase::failed("The build stopped at step 2 of 3: \x1b[1mLinking\x1b[0m.\nNothing was built.");
    EXPECT_EQ(
        failureText(phase).toStdString(), "The build stopped at step 2 of 3: Linking.\nNothing was built.");
}

}  // namespace
}  // namespace kestrune
