// The button row of every page and phase, and the first page that KSTI_PAGE selects.
#include <gtest/gtest.h>

#include "wizard/wizard_state.h"

namespace kestrune {
namespace {

using K = Phase::Kind;
using A = ButtonAction;

// One call of buttonRowFor and the whole row it must return. Rows are compared as vectors, so a
// missing button, an extra one or a different order fails just like a wrong title.
struct RowCase {
    const char* name;
    Page page;
    K phase;
    // Switches the default button on the pages before the build: true enables it, false turns it
    // off. The build page's cases pass false and still expect Finish and Try Again enabled, so
    // that page must not depend on it.
    bool canNext;
    // Each button is written as title, default flag, enabled flag and action. {"Next >", true,
    // false, A::next} is therefore the default button, switched off, with its action kept.
    std::vector<WizardButton> row;
};

TEST(ButtonRow, FollowsPageAndPhase)
{
    // The phase makes its difference on the build page: a failed phase on the source page still
    // gives Back, Next and Cancel, while on Page::install it gives Try Again. There idle and
    // running expect the same row, so the row stays put as the build starts.
    const std::vector<RowCase> cases = {
        {"welcome: Back off, Next on", Page::welcome, K::idle, true,
            {{"< Back", false, false, A::back}, {"Next >", true, true, A::next},
                {"Cancel", false, true, A::quit}}},
        {"licence not accepted yet: Next off", Page::license, K::idle, false,
            {{"< Back", false, true, A::back}, {"Next >", true, false, A::next},
                {"Cancel", false, true, A::quit}}},
        {"source after a failed build: the usual row", Page::select, K::failed, true,
            {{"< Back", false, true, A::back}, {"Next >", true, true, A::next},
                {"Cancel", false, true, A::quit}}},
        {"components, ready: Install on", Page::components, K::done, true,
            {{"< Back", false, true, A::back}, {"Install", true, true, A::next},
                {"Cancel", false, true, A::quit}}},
        {"components, not ready: Install off", Page::components, K::idle, false,
            {{"< Back", false, true, A::back}, {"Install", true, false, A::next},
                {"Cancel", false, true, A::quit}}},
        {"building: Back and Next off, Cancel stops the build", Page::install, K::running, false,
            {{"< Back", false, false, A::none}, {"Next >", false, false, A::none},
                {"Cancel", false, true, A::cancelBuild}}},
        {"build page before the build starts: as while building", Page::install, K::idle, false,
            {{"< Back", false, false, A::none}, {"Next >", false, false, A::none},
                {"Cancel", false, true, A::cancelBuild}}},
        {"build done: Finish alone", Page::install, K::done, false, {{"Finish", true, true, A::finish}}},
        {"build failed: Back leaves it, Try Again", Page::install, K::failed, false,
            {{"< Back", false, true, A::leaveFailed}, {"Try Again", true, true, A::tryAgain},
                {"Cancel", false, true, A::quit}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttonRowFor(c.page, c.phase, c.canNext), c.row);
    }
}

// While a build's processes are being stopped: Cancel has been heard, no build starts, and a
// stop that takes long offers to stop at once.
TEST(ButtonRow, WhileABuildIsBeingStopped)
{
    struct StopCase {
        const char* name;
        K phase;
        BuildStop stop;
        std::vector<WizardButton> row;
    };
    // The stop state acts differently by phase. Running keeps Cancel in place but disabled, until
    // a slow stop puts the enabled Stop Now there; failed disables only Try Again and leaves Back
    // and Cancel usable; done expects the same single Finish as without a stop.
    const std::vector<StopCase> cases = {
        {"stopping a running build: Cancel heard, off", K::running, BuildStop::stopping,
            {{"< Back", false, false, A::none}, {"Next >", false, false, A::none},
                {"Cancel", false, false, A::cancelBuild}}},
        {"a slow stop: Stop Now in Cancel's place", K::running, BuildStop::slow,
            {{"< Back", false, false, A::none}, {"Next >", false, false, A::none},
                {"Stop Now", false, true, A::killBuild}}},
        {"failed while leftovers stop: Try Again waits", K::failed, BuildStop::stopping,
            {{"< Back", false, true, A::leaveFailed}, {"Try Again", true, false, A::tryAgain},
                {"Cancel", false, true, A::quit}}},
        {"done while leftovers stop: Finish alone", K::done, BuildStop::stopping,
            {{"Finish", true, true, A::finish}}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttonRowFor(Page::install, c.phase, false, c.stop), c.row);
    }
}

// The removal page's row follows the removal: what cannot be got back is never the default, and
// nothing stops a removal half-way.
TEST(ButtonRow, FollowsTheRemoval)
{
    using S = GameRemoval::Stage;
    struct Case {
        const char* name;
        S stage;
        bool canRemove;
        std::vector<WizardButton> row;
    };
    // Finish carries A::quit here, unlike the build page's Finish with A::finish. While removing,
    // the three buttons are disabled and also carry A::none, so none of them has an action to run.
    // In askingToDelete the default flag sits on Keep, so Delete has to be chosen on purpose.
    const std::vector<Case> cases = {
        {"measuring: Remove off", S::measuring, false,
            {{"< Back", false, true, A::back}, {"Remove", true, false, A::removeGame},
                {"Cancel", false, true, A::quit}}},
        {"listed: Remove on, the default", S::listed, true,
            {{"< Back", false, true, A::back}, {"Remove", true, true, A::removeGame},
                {"Cancel", false, true, A::quit}}},
        {"refused while another builds: Remove again", S::refused, true,
            {{"< Back", false, true, A::back}, {"Remove", true, true, A::removeGame},
                {"Cancel", false, true, A::quit}}},
        {"removing: nothing to press", S::removing, false,
            {{"< Back", false, false, A::none}, {"Remove", true, false, A::none},
                {"Cancel", false, false, A::none}}},
        {"no trash: Keep is the default, Delete is not", S::askingToDelete, false,
            {{"Delete", false, true, A::deleteLeft}, {"Keep", true, true, A::keepLeft},
                {"Cancel", false, true, A::quit}}},
        {"done: Back to the welcome page, or Finish", S::finished, false,
            {{"< Back", false, true, A::back}, {"Finish", true, true, A::quit}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(removalRowFor(c.stage, c.canRemove), c.row);
    }
}

TEST(FirstPage, FollowsKstiPageExactly)
{
    struct Case {
        std::optional<std::string> value;
        Page page;
        // Expected true for each value that is given, even one that names no page: "Install" opens
        // the welcome page, yet with the licence accepted. Only the absent value leaves it false.
        bool accepted;
        bool sampleSource;  // opened past the source page: a source is already chosen
    };
    // Names match exactly: the capital in "Install" and the space at the end of "select " both
    // lead back to the welcome page. Three values, install, done and failed, open the same
    // Page::install, so the page alone does not tell them apart.
    const std::vector<Case> cases = {
        {std::nullopt, Page::welcome, false, false},
        {"license", Page::license, true, false},
        {"select", Page::select, true, false},
        {"components", Page::components, true, true},
        {"install", Page::install, true, true},
        {"done", Page::install, true, true},
        {"failed", Page::install, true, true},
        {"welcome", Page::welcome, true, false},
        {"", Page::welcome, true, false},
        {"Install", Page::welcome, true, false},
        {"select ", Page::welcome, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("<unset>"));
        const FirstPage first = firstPageFor(c.value);
        EXPECT_EQ(first.page, c.page);
        EXPECT_EQ(first.accepted, c.accepted);
        EXPECT_EQ(first.source, c.sampleSource ? previewSource() : "");
    }
}

}  // namespace
}  // namespace kestrune
