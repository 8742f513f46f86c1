// The wizard's state without any drawing: navigation, the forward button's condition, the
// re-checks of the machine, drops and the chooser's answer, the close action, and the reaction
// to the build's phase, with a real installer and real bash builders.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/environment.h"
#include "engine/base/loop_queue.h"
#include "engine/installer/locations.h"
#include "fake_machine.h"
#include "home_locations.h"
#include "wizard/wizard_model.h"
#include "wizard_builders.h"

namespace kestrune::test {
namespace {

using namespace std::chrono_literals;

// Exercises the wizard's state with no view: the tests call it as the buttons would and check the
// page, the buttons and the installer's phase. makeWizard() joins a fake machine, a LoopQueue and
// a bundle holding a bash builder into one WizardModel, and may be called again within a test to
// replace it. The build's progress and the state's reactions to it arrive through the queue, so a
// test first runs the queue until a phase is reached and then drains it before it looks at what
// the state made of that phase. The fake machine outlives each model, so its settings and counters
// carry over.
class WizardStateTest : public ::testing::Test {
protected:
    void SetUp() override { makeWizard({}); }

    // Starts from the process's environment without KSTI_PAGE, so that a value set in the shell
    // cannot move the opening page, then lays `extra` on top, which may set it again. An empty
    // `script` means the three-step builder with `pause`; a given script replaces it, and `pause`
    // then has no effect.
    void makeWizard(Environment extra, double pause = 0.05, std::string script = "")
    {
        // The old model goes first, while the bundle whose resources it was given is still there.
        model.reset();
        Environment environment = processEnvironment();
        environment.erase("KSTI_PAGE");
        for (auto& [name, value] : extra) environment[name] = value;
        bundle = std::make_unique<TestBundle>(script.empty() ? threeStepBuilder(failFlag(), pause) : script);
        Installer::Options options;
        options.environment = environment;
        options.resources = bundle->resources().string();
        model = std::make_unique<WizardModel>(
            queue, SystemServices {}, machine.hooks(), test::homeLocations(), options);
        // Both pointers lead into the model just made, so anything taken from the earlier one is
        // dangling after this call.
        installer = &model->installer();
        state = &model->state();
    }

    // In this process's own home: test programs run side by side must not see each other's flag.
    std::string failFlag() const { return test::homeLocations().home + "/fail-at-step-2"; }

    // Only goes forward, and the loop has no other exit, so `page` must be the current one or lie
    // ahead. It never accepts the notice: it relies on next() leaving the licence page without the
    // acceptance that press() waits for. The sample path is chosen only if the test has made no
    // choice of its own.
    void goTo(Page page)
    {
        while (state->page() != page) {
            if (state->page() == Page::select && state->path().empty() && !state->useExisting())
                state->sourceChosen("/games/setup_kestrune.exe");
            state->next();
        }
    }

    // Gives up after 20 seconds and returns false. It stops as soon as the installer shows the
    // phase, when the state's reaction may still be queued; hence the drain() that follows in
    // tests that look at the page or the buttons.
    bool waitForPhase(Phase::Kind kind)
    {
        return queue.runUntil([&] { return installer->phase().kind() == kind; }, 20s);
    }

    // Members are destroyed in reverse order, so the model goes before the bundle, queue and
    // machine it was built with.
    FakeMachine machine;
    LoopQueue queue;
    std::unique_ptr<TestBundle> bundle;
    std::unique_ptr<WizardModel> model;
    Installer* installer = nullptr;
    WizardState* state = nullptr;
};

TEST_F(WizardStateTest, WalksForwardAndBackWithTheRightForwardCondition)
{
    EXPECT_EQ(state->page(), Page::welcome);
    EXPECT_TRUE(state->canNext());
    state->back();
    EXPECT_EQ(state->page(), Page::welcome);

    state->next();
    EXPECT_EQ(state->page(), Page::license);
    EXPECT_FALSE(state->canNext()) << "the notice is not accepted yet";
    // press() honours the button's enabled state, which is what is tested here; the walk itself
    // uses next().
    state->press(ButtonAction::next);
    EXPECT_EQ(state->page(), Page::license) << "a disabled forward button does nothing";
    state->setAccepted(true);
    EXPECT_TRUE(state->canNext());

    state->next();
    EXPECT_EQ(state->page(), Page::select);
    EXPECT_FALSE(state->useExisting()) << "no game on this machine";
    EXPECT_FALSE(state->canNext());
    state->sourceChosen("/games/setup_kestrune.exe");
    EXPECT_TRUE(state->canNext());

    // Counted just before the step, so that the check below sees only what this one next() causes.
    const int checksBefore = machine.toolChecks;
    state->next();
    EXPECT_EQ(state->page(), Page::components);
    EXPECT_EQ(machine.toolChecks, checksBefore + 1) << "entering the page checks the machine";
    EXPECT_TRUE(state->canNext());

    state->back();
    EXPECT_EQ(state->page(), Page::select);
    state->back();
    EXPECT_EQ(state->page(), Page::license);
    state->back();
    EXPECT_EQ(state->page(), Page::welcome);
    EXPECT_TRUE(state->accepted()) << "going back keeps the acceptance";
}

TEST_F(WizardStateTest, InstallNeedsTheToolsAndFourGigabytes)
{
    struct Case {
        bool tools;
        double free;
        bool canInstall;
    };
    // 4.0 is just enough and 3.99 is not, while 100 GB does not make up for missing tools. The NaN
    // case matters because every ordered comparison with NaN is false: a test written as "less
    // than 4" would let it through.
    for (const Case& c : {Case {true, 4.0, true}, Case {true, 3.99, false}, Case {false, 100, false},
             Case {true, 0, false}, Case {true, std::nan(""), false}}) {
        // Set before the wizard is made, because one that opens on the components page has its
        // findings at once, without a tick.
        machine.toolsReady = c.tools;
        machine.freeGB = c.free;
        makeWizard({{"KSTI_PAGE", "components"}});
        SCOPED_TRACE(std::to_string(c.free));
        EXPECT_EQ(state->page(), Page::components);
        EXPECT_EQ(state->canNext(), c.canInstall);
        // The second button is the forward one, called Install on this page; it has to agree with
        // canNext().
        EXPECT_EQ(state->buttons()[1].enabled, c.canInstall);
        EXPECT_EQ(state->buttons()[1].title, "Install");
    }
}

// A preview opened past the source page holds a sample source, so that Install never starts a
// build from an empty one; without any source, Install is unavailable and starts nothing.
TEST_F(WizardStateTest, InstallNeedsASourceAndAPreviewHoldsTheSamplesOne)
{
    makeWizard({{"KSTI_PAGE", "components"}});
    EXPECT_EQ(state->path(), previewSource());
    EXPECT_TRUE(state->canNext());
    state->press(ButtonAction::next);
    EXPECT_EQ(state->page(), Page::install);
    EXPECT_EQ(installer->chosen(), std::optional<std::string>(previewSource()));
    // The builder only echoes the source, so the sample path need not exist for the build to
    // succeed.
    ASSERT_TRUE(waitForPhase(Phase::Kind::done));

    // Built by hand, past makeWizard(), because a model opened on this page would hold the sample
    // source.
    Installer sourceless(queue, SystemServices {}, test::homeLocations(), Installer::Options {});
    WizardState bare(sourceless, queue, machine.hooks(), FirstPage {Page::components, true});
    EXPECT_FALSE(bare.canNext());
    EXPECT_FALSE(bare.buttons()[1].enabled);
    // Both are called directly, not through the disabled button, to show that they refuse by
    // themselves.
    bare.next();
    bare.startBuild();
    EXPECT_EQ(bare.page(), Page::components);
    EXPECT_TRUE(sourceless.phase().isIdle());
}

// The look at the machine runs a tool: a wizard that opens before the source page leaves it
// to the source page's Next, in time for the components page that shows the findings.
TEST_F(WizardStateTest, TheMachineIsLookedAtOnTheWayToItsFindings)
{
    machine.freeGB = 4.0;
    makeWizard({});
    // The counter has run since the fixture was made, so zero covers the wizard from SetUp() as
    // well as this one.
    EXPECT_EQ(machine.toolChecks, 0) << "nothing on the welcome page shows the findings";
    goTo(Page::select);
    EXPECT_EQ(machine.toolChecks, 0);
    goTo(Page::components);
    EXPECT_EQ(machine.toolChecks, 1);
    EXPECT_TRUE(state->compilerToolsReady());
    EXPECT_EQ(state->freeGB(), 4.0);
    EXPECT_TRUE(state->canNext());
}

TEST_F(WizardStateTest, TheTickRechecksTheMachineOnlyOnTheComponentsPage)
{
    machine.toolsReady = false;
    makeWizard({});
    const int checks = machine.toolChecks;
    state->timerTick();
    EXPECT_EQ(machine.toolChecks, checks) << "no checks on the welcome page";

    goTo(Page::components);
    EXPECT_FALSE(state->canNext());
    // A tick with nothing changed must leave Install disabled, so that the next tick's result can
    // only come from the tools.
    state->timerTick();
    EXPECT_FALSE(state->canNext());
    machine.toolsReady = true;  // the tools were installed between two ticks
    const auto now = std::chrono::system_clock::now();
    // The time is passed in so that tick() can be compared with it exactly.
    state->timerTick(now);
    EXPECT_TRUE(state->canNext()) << "Install is enabled without a click";
    EXPECT_EQ(state->tick(), now);

    // The tools stay ready, so the 3.5 GB alone, below the 4 needed, must disable Install again.
    machine.freeGB = 3.5;  // and space ran out
    state->timerTick();
    EXPECT_FALSE(state->canNext());
}

TEST_F(WizardStateTest, LeavingTheLicenceSelectsAGameAlreadyHereUnlessAPathWasChosen)
{
    GameOnThisMachine game;
    // SetUp() made the installer before the game was put in place, so it has to look again.
    installer->refresh();
    goTo(Page::license);
    state->setAccepted(true);
    state->next();
    EXPECT_TRUE(state->useExisting());
    EXPECT_TRUE(state->canNext()) << "the game already here needs no path";

    // A path dropped on the source page, then back and forward again: the choice stays.
    state->drop({"/downloads/setup.exe"});
    EXPECT_FALSE(state->useExisting());
    // Leaving the licence a second time is when the game would be preselected again; the path
    // already chosen must prevent that.
    state->back();
    state->next();
    EXPECT_FALSE(state->useExisting());
    EXPECT_EQ(state->path(), "/downloads/setup.exe");
}

TEST_F(WizardStateTest, DropsLandOnlyOnTheSourcePageAndTakeTheFirstItemLiterally)
{
    // A space, accented letters in UTF-8 and a line break: the path must come through byte for
    // byte, neither trimmed nor split.
    const std::string odd = "/tmp/a game \xC3\xA9t\xC3\xA9\nsecond line/setup.exe";
    const std::vector<std::vector<std::string>> drops = {{}, {odd}, {odd, "/b", "/c"}};
    for (Page page : {Page::welcome, Page::license, Page::select, Page::components}) {
        for (const auto& items : drops) {
            // A new wizard for each of the twelve cases, so that a path taken in one cannot pass
            // for the result of the next.
            makeWizard({{"KSTI_PAGE",
                page == Page::welcome       ? "welcome"
                    : page == Page::license ? "license"
                    : page == Page::select  ? "select"
                                            : "components"}});
            // Switched on first, so that a drop that is taken shows by switching it off and a
            // refused one by leaving it.
            state->setUseExisting(true);
            // Not always empty: the components page opens with the sample source, which a refused
            // drop must leave alone.
            const std::string before = state->path();
            const bool taken = state->drop(items);
            const bool expected = page == Page::select && !items.empty();
            SCOPED_TRACE(std::to_string(static_cast<int>(page)) + "/" + std::to_string(items.size()));
            EXPECT_EQ(taken, expected);
            EXPECT_EQ(state->path(), expected ? odd : before);
            EXPECT_EQ(state->useExisting(), !expected);
        }
    }
}

TEST_F(WizardStateTest, ADroppedPathReachesTheBuildUnchanged)
{
    TempFolder work;
    const std::string record = (work.path() / "seen").string();
    // printf '%s' writes the variable without adding a line end, so the file holds exactly the
    // bytes the script received.
    makeWizard({{"KSTI_PAGE", "select"}}, 0, "printf '%s' \"$KSTN_INSTALLER\" > '" + record + "'\n");
    // $HOME and the backquotes would be expanded if the path were ever pasted into shell text
    // instead of being passed as a variable.
    const std::string odd = "/tmp/a game \xC3\xA9t\xC3\xA9\nsecond line/setup $HOME `x`.exe";
    ASSERT_TRUE(state->drop({odd}));
    state->next();
    state->next();
    ASSERT_TRUE(waitForPhase(Phase::Kind::done));
    std::ifstream in(record);
    std::stringstream seen;
    // Copies the whole file; reading with >> into a string would stop at the first space.
    seen << in.rdbuf();
    EXPECT_EQ(seen.str(), odd);
}

TEST_F(WizardStateTest, ACancelledChooserChangesNothing)
{
    goTo(Page::select);
    state->sourceChosen("/first");
    state->setUseExisting(true);
    // No value is the chooser's answer when it is cancelled; neither the path nor the choice of
    // the existing game may be reset by it.
    state->sourceChosen(std::nullopt);
    EXPECT_EQ(state->path(), "/first");
    EXPECT_TRUE(state->useExisting());
}

TEST_F(WizardStateTest, ABuildRunsToTheFinishedPageWithTheChosenSource)
{
    goTo(Page::components);
    state->press(ButtonAction::next);
    EXPECT_EQ(state->page(), Page::install);
    ASSERT_TRUE(waitForPhase(Phase::Kind::done));
    EXPECT_EQ(installer->chosen(), std::optional<std::string>("/games/setup_kestrune.exe"));
    // The builder's second line echoes KSTN_GAME or, if that is unset or empty, KSTN_INSTALLER, so
    // this shows that the path reached the script.
    EXPECT_EQ(installer->tail()[1], "source=/games/setup_kestrune.exe");
    queue.drain();
    EXPECT_EQ(state->page(), Page::install);
    EXPECT_EQ(state->buttons(), (std::vector<WizardButton> {{"Finish", true, true, ButtonAction::finish}}));

    state->setLaunch(false);
    state->press(ButtonAction::finish);
    EXPECT_EQ(machine.terminations, 1);
}

TEST_F(WizardStateTest, ACancelledBuildReturnsToTheComponentsPage)
{
    // Step 2 sleeps for 30 seconds while the waits below give up after 20, so reaching idle means
    // the build was cancelled and did not just run out.
    makeWizard({}, 30);
    goTo(Page::components);
    state->next();
    ASSERT_TRUE(queue.runUntil([&] { return installer->step() == 2; }, 20s));
    state->press(ButtonAction::cancelBuild);
    ASSERT_TRUE(waitForPhase(Phase::Kind::idle));
    queue.drain();
    EXPECT_EQ(state->page(), Page::components);
    EXPECT_EQ(state->buttons()[1].title, "Install");
    EXPECT_EQ(machine.terminations, 0);
}

TEST_F(WizardStateTest, AFailureOffersBackAndTryAgain)
{
    // The script only asks whether the file exists, so an empty one will do.
    std::ofstream(failFlag()) << "";
    // Removes the flag even when an ASSERT leaves the test early; otherwise later tests in this
    // process would fail at step 2 too.
    struct Remove {
        std::string path;
        ~Remove() { std::filesystem::remove(path); }
    } removeFlag {failFlag()};

    GameOnThisMachine game;
    installer->refresh();
    goTo(Page::license);
    state->setAccepted(true);
    state->next();  // the game here is preselected
    ASSERT_TRUE(state->useExisting());
    state->next();
    state->next();
    ASSERT_TRUE(waitForPhase(Phase::Kind::failed));
    queue.drain();
    // The two lines the script prints before it exits with 1, joined by a line break.
    EXPECT_EQ(
        installer->phase().message(), "The build stopped at step 2 of 3: Building.\nNothing was built.");
    EXPECT_EQ(installer->chosen(), std::nullopt) << "the game here is used: no path";

    // Try Again runs the same choice once more and stays on the page.
    state->press(ButtonAction::tryAgain);
    // Must already hold here: if the old failure were still showing, the next wait would end at
    // once on it.
    EXPECT_TRUE(installer->phase().isRunning());
    ASSERT_TRUE(waitForPhase(Phase::Kind::failed));
    queue.drain();
    EXPECT_EQ(state->page(), Page::install);

    // With a path chosen instead, Try Again passes it.
    state->press(ButtonAction::leaveFailed);
    state->sourceChosen("/other/setup.exe");
    state->next();
    state->next();
    ASSERT_TRUE(waitForPhase(Phase::Kind::failed));
    queue.drain();
    state->press(ButtonAction::tryAgain);
    EXPECT_EQ(installer->chosen(), std::optional<std::string>("/other/setup.exe"));
    ASSERT_TRUE(waitForPhase(Phase::Kind::failed));
    queue.drain();

    // Back ends on the source page with the phase idle, after every reaction has run.
    state->press(ButtonAction::leaveFailed);
    // Looked at before and after the drain, because a cancelled build's reaction leads to the
    // components page and nothing queued may do that here.
    EXPECT_EQ(state->page(), Page::select);
    queue.drain();
    EXPECT_EQ(state->page(), Page::select);
    EXPECT_TRUE(installer->phase().isIdle());
}

TEST_F(WizardStateTest, ClosingStopsARunningBuildFirst)
{
    // Not building: it only ends the program.
    state->close();
    EXPECT_EQ(machine.terminations, 1);
    EXPECT_TRUE(installer->phase().isIdle());

    makeWizard({}, 30);
    // The machine is shared with the first wizard, whose close() has already been counted.
    machine.terminations = 0;
    goTo(Page::components);
    state->next();
    ASSERT_TRUE(queue.runUntil([&] { return installer->step() == 2; }, 20s));
    state->close();
    // The fake only counts the termination, so the test lives on and can watch the cancelled build
    // become idle.
    EXPECT_EQ(machine.terminations, 1);
    ASSERT_TRUE(waitForPhase(Phase::Kind::idle)) << "the build was cancelled";
}

TEST_F(WizardStateTest, ElapsedSecondsTruncateTowardZero)
{
    makeWizard({{"KSTI_PAGE", "install"}});
    const auto started = installer->started();
    struct Case {
        std::chrono::milliseconds after;
        long long seconds;
    };
    // At -900 ms rounding down would give -1, and at 59900 ms rounding to the nearest would give
    // 60; truncation gives 0 and 59. A full hour stays 3600 and does not wrap.
    for (const Case& c : {Case {0ms, 0}, Case {-900ms, 0}, Case {59900ms, 59}, Case {3599000ms, 3599},
             Case {3600000ms, 3600}}) {
        // The tick is given its time, so an hour passes without waiting.
        state->timerTick(started + c.after);
        EXPECT_EQ(state->elapsedSeconds(), c.seconds) << c.after.count();
    }
}

}  // namespace
}  // namespace kestrune::test
