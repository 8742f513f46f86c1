// The install page's three screens: what the installing screen shows of a build (step, bar,
// elapsed time, the newest output lines), the finished screen's icon, movie line and launch box,
// and the failed screen's message and log buttons. Pictures of the three are written to the folder
// named by KESTRUNE_SCREEN_SHOTS when it is set.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/joined_lines.h"
#include "engine/base/loop_queue.h"
#include "engine/build/kept_output.h"
#include "engine/build/locations.h"
#include "engine/installer/installer.h"
#include "product/artwork_banner.h"
#include "product/platform_words.h"
#include "recording_services.h"
#include "test_bundle.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/render.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_progress.h"
#include "widgets/xp_scroll.h"
#include "wizard/failed_screen.h"
#include "wizard/finished_screen.h"
#include "wizard/installing_screen.h"
#include "wizard/line_limited_text.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_model.h"
#include "wizard/wizard_state.h"
#include "wizard_builders.h"
#include "wizard_fixture.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::RecordingClipboard;
using test::RecordingDesktopOpener;

// Screens are tested at three depths. InstallScreens builds a single screen over a WizardModel
// whose desktop and clipboard only record, so a test changes the model or its runner, calls
// refresh() and then reads the widgets. LongLines runs shell scripts as real builders through the
// whole wizard and waits for steps and phases. InstallPageInWindow renders the root view for one
// sample page at a time and checks pixels. Results sent to a LoopQueue land only while a test runs
// or drains it, and layout settles only once Qt's events are processed.
const std::string sampleTitle = "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)";
// What follows the seconds: " s. Keep this window open; the computer stays awake …" here.
const QString elapsedTail = platformText(PlatformWord::elapsedKeepAwake).section(QStringLiteral("%2"), 1);

std::vector<std::string> numberedLines(int from, int to)
{
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// A real installer on a plain loop, and the wizard's state over it, as the root view makes them.
class InstallScreens : public ::testing::Test {
protected:
    // Replaces the model, so references to the former state or installer end here. A test that
    // calls it again must have let go of any screen built over the old state.
    void make(const Environment& environment, const std::string& resources = KESTRUNE_TEST_RESOURCES)
    {
        // The old model goes first. Without this, make_unique would build the new one while the
        // old was still alive, with both on the same queue.
        model_.reset();
        WizardHooks hooks {[] { return true; }, [] { return 100.0; }, [] {}};
        model_ = std::make_unique<WizardModel>(queue_, SystemServices {nullptr, &desktopOpener_, &clipboard_},
            hooks, Installer::Options {environment, resources, {}});
        // Notes each folder it is asked about and answers with a plain red square, so that tests
        // can tell how often and for which path an icon was wanted.
        services_.applicationFolderIcon = [this](const std::string& folder, int size) {
            iconAsked_.push_back(folder);
            QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::red);
            return icon;
        };
    }

    // An empty environment gives a fresh installer. Tests that need a sample page or their own
    // HOME call make() again.
    void SetUp() override { make({}); }

    // Runs after a failed ASSERT as well. A movie tool or application folder left behind would
    // change what the next test's finished screen shows. The error_code overloads keep a failed
    // removal from throwing.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(supportDir(), ignored);
        fs::remove_all(appPath(), ignored);
    }

    // These look through model_ at each call, so they follow a second make(). A reference kept
    // from before it would not.
    Installer& inst() { return model_->installer(); }
    BuildRunner& runner() { return inst().runner(); }
    WizardState& state() { return model_->state(); }

    // The page area's size between the title bar and the etched line over the button row.
    static void showAtPageSize(QWidget& screen)
    {
        screen.resize(520, 325);
        screen.show();
        // Showing and resizing only post layout work. Heights, line cuts and scroll ranges can be
        // read once these events have run.
        QApplication::processEvents();
    }

    // The order matters at the end of a test: members are destroyed from the last to the first, so
    // the model goes before the queue, opener and clipboard it was given.
    LoopQueue queue_;
    RecordingDesktopOpener desktopOpener_;
    RecordingClipboard clipboard_;
    std::unique_ptr<WizardModel> model_;
    ScreenServices services_;
    std::vector<std::string> iconAsked_;
};

// ---- installing ----

// Whether the details box comes to show these lines (new output shows at the box's own pace).
bool detailsShow(InstallingScreen& screen, const std::vector<std::string>& lines)
{
    const QString wanted = QString::fromStdString(joinedLines(lines));
    // qWaitFor keeps the event loop turning while it checks, which lets a held-back update arrive.
    // It returns at the first match and gives up after 20 seconds.
    return QTest::qWaitFor([&] { return screen.detailsText()->text() == wanted; }, 20'000);
}

TEST_F(InstallScreens, SampleBuildShowsStepSevenOfThirteen)
{
    make({{"KSTI_PAGE", "install"}});
    // The time is set relative to started(), so the result does not depend on how fast the test
    // runs: 420 s is 7 min 0.
    state().timerTick(inst().started() + 420s);
    InstallingScreen screen(state(), services_);

    EXPECT_EQ(screen.stepLine()->fullText(), QString::fromStdString("Step 7 of 13: " + sampleTitle));
    // Step 7 is still under way, so six finished steps of thirteen fill the bar.
    EXPECT_DOUBLE_EQ(screen.progress()->fraction(), 6.0 / 13);
    EXPECT_TRUE(screen.progress()->running());
    EXPECT_EQ(screen.elapsedLine()->text(), "Elapsed: 7 min 0" + elapsedTail);
    EXPECT_TRUE(screen.detailsBox()->isHidden());

    screen.detailsCheck()->click();
    EXPECT_TRUE(state().showDetails());
    // The click lands in the wizard's state; refresh() then brings the box in line with it.
    screen.refresh();
    EXPECT_FALSE(screen.detailsBox()->isHidden());
    EXPECT_EQ(screen.detailsText()->text().toStdString(), joinedLines(inst().tail()));
    EXPECT_EQ(inst().tail().size(), 4u);
}

TEST_F(InstallScreens, ElapsedLineCountsWholeMinutesAndSecondsWithoutHours)
{
    // A time before the start reads as zero, and fractions are dropped, not rounded: 59.9 s stays
    // at 59. Minutes run on past an hour: 36,061 s is 601 × 60 + 1, so "601 min 1".
    const struct {
        std::chrono::milliseconds sinceStart;
        QString numbers;
    } cases[] = {
        {0ms, "0 min 0"},
        {-900ms, "0 min 0"},
        {59'900ms, "0 min 59"},
        {60s, "1 min 0"},
        {3599s, "59 min 59"},
        {3600s, "60 min 0"},
        {36'061s, "601 min 1"},
    };
    InstallingScreen screen(state(), services_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinceStart.count());
        state().timerTick(inst().started() + c.sinceStart);
        screen.refresh();
        EXPECT_EQ(screen.elapsedLine()->text(), "Elapsed: " + c.numbers + elapsedTail);
    }
}

TEST_F(InstallScreens, BarShowsTheFinishedStepsAndNothingWithoutAStepCount)
{
    // The fraction is (step - 1) / steps, so 7 of 13 gives 6/13. A step of 1 or less gives 0, and
    // so does a step count of zero or less, which would otherwise be divided by. The upper end is
    // not capped here: step 20 of 13 gives 19/13.
    const struct {
        std::int64_t step, steps;
        double fraction;
    } cases[] = {
        {7, 13, 6.0 / 13},
        {1, 13, 0},
        {0, 13, 0},
        {13, 13, 12.0 / 13},
        {-4, 13, 0},
        {5, 0, 0},
        {0, 0, 0},
        {5, -3, 0},
        {20, 13, 19.0 / 13},
    };
    InstallingScreen screen(state(), services_);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " of " + std::to_string(c.steps));
        runner().setStep(c.step);
        runner().setSteps(c.steps);
        screen.refresh();
        EXPECT_DOUBLE_EQ(screen.progress()->fraction(), c.fraction);
        // The line prints the runner's numbers as they are, even those the bar treats as empty,
        // such as "Step -4 of 13".
        EXPECT_EQ(screen.stepLine()->fullText(),
            QStringLiteral("Step %1 of %2: Starting").arg(c.step).arg(c.steps));
    }
}

TEST_F(InstallScreens, AFreshBuildShowsStepZeroStartingAndAnEmptyBar)
{
    InstallingScreen screen(state(), services_);
    // The count of 13 is known before any build has reported a step, and "Starting" is shown while
    // there is no title.
    EXPECT_EQ(screen.stepLine()->fullText(), "Step 0 of 13: Starting");
    EXPECT_EQ(screen.progress()->fraction(), 0);
}

TEST_F(InstallScreens, DetailsShowTheNewestSixtyLinesAndNothingIsBuiltWhileClosed)
{
    InstallingScreen screen(state(), services_);
    runner().setTail(numberedLines(1, 150));
    screen.refresh();
    EXPECT_TRUE(screen.detailsBox()->isHidden());
    // The 150 lines are in the runner, but a closed box must not spend time laying them out.
    EXPECT_TRUE(screen.detailsText()->text().isEmpty());

    state().setShowDetails(true);
    screen.refresh();
    EXPECT_FALSE(screen.detailsBox()->isHidden());
    // Of 150 lines the newest 60 begin at 150 - 60 + 1 = 91. This is checked without waiting
    // because a box that has just opened shows its lines at once.
    EXPECT_EQ(screen.detailsText()->text().toStdString(), joinedLines(numberedLines(91, 150)));

    runner().setTail(numberedLines(1, 30));
    screen.refresh();
    // Fewer than 60 lines are all shown. The box was open already, so the change may come late and
    // has to be waited for.
    EXPECT_TRUE(detailsShow(screen, numberedLines(1, 30)));

    runner().setTail({});
    screen.refresh();
    EXPECT_TRUE(detailsShow(screen, {}));

    // Closed again, the box lets go of its text and takes no new lines.
    runner().setTail(numberedLines(1, 5));
    // The box closes with five lines set but not yet refreshed, and 400 more follow. Neither lot
    // may reach its text.
    state().setShowDetails(false);
    screen.refresh();
    runner().setTail(numberedLines(1, 400));
    screen.refresh();
    EXPECT_TRUE(screen.detailsBox()->isHidden());
    EXPECT_TRUE(screen.detailsText()->text().isEmpty());
}

TEST_F(InstallScreens, DetailsStayAtTheNewestLineUnlessScrolledUp)
{
    state().setShowDetails(true);
    InstallingScreen screen(state(), services_);
    showAtPageSize(screen);
    // The scroll widget's own interface gives position and end; the range and the content's height
    // have to be read from the QScrollArea inside it.
    auto* area = screen.detailsScroll()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);

    std::vector<std::string> tail;
    // Adds `count` lines after those already there, refreshes, and returns once both text and
    // layout have settled, so the checks that follow see a final scroll position. A failed ASSERT
    // in here leaves only the lambda, not the test.
    auto arrive = [&](int count) {
        const int first = static_cast<int>(tail.size()) + 1;
        for (const std::string& line : numberedLines(first, first + count - 1)) tail.push_back(line);
        runner().setTail(tail);
        screen.refresh();
        const auto last = tail.end() - std::min<std::ptrdiff_t>(tail.size(), InstallingScreen::detailLines);
        ASSERT_TRUE(detailsShow(screen, {last, tail.end()}));
        // The new text's size travels up the layouts to the scroll area, one posted event a step,
        // until the content has the height its text asks for and the range is bound to it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The content is as tall as its text asks for, but at least as tall as the
                // viewport. The range is the difference: text of 250 in a viewport of 100 gives a
                // maximum of 150, and text that fits gives 0.
                QWidget* content = area->widget();
                const int width = area->viewport()->width();
                const int asked = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                               : content->sizeHint().height();
                const int wanted = std::max(area->viewport()->height(), asked);
                return content->height() == wanted &&
                    area->verticalScrollBar()->maximum() == wanted - area->viewport()->height();
            },
            20'000));
    };

    arrive(3);
    // Three lines fit, so there is nothing to scroll yet.
    EXPECT_EQ(screen.detailsScroll()->scrollPosition(), 0);
    arrive(20);
    // Without a range above zero, being at the end would prove nothing.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(screen.detailsScroll()->isAtEnd());
    arrive(20);
    EXPECT_TRUE(screen.detailsScroll()->isAtEnd());

    // The user scrolls up: new lines leave the view where it was put.
    area->verticalScrollBar()->setValue(10);
    // This brings the tail to 63 lines, so the oldest drop out of the box while the position has
    // to stay at 10.
    arrive(20);
    EXPECT_EQ(screen.detailsScroll()->scrollPosition(), 10);
    // At 113 lines none of the 43 lines that were there before the scroll up is still in the box,
    // and the position must hold even so.
    arrive(50);
    EXPECT_EQ(screen.detailsScroll()->scrollPosition(), 10);

    // Back at the end, it follows again.
    screen.detailsScroll()->scrollToEnd();
    arrive(5);  // 60 lines already: the text changes, its height does not
    // A refresh with no new lines must not move the view away from the end either.
    arrive(0);
    EXPECT_TRUE(screen.detailsScroll()->isAtEnd());
}

TEST_F(InstallScreens, NewOutputShowsAtThePaceOfTheBarNotPerLine)
{
    state().setShowDetails(true);
    runner().setTail(numberedLines(1, 1));
    InstallingScreen screen(state(), services_);
    EXPECT_EQ(screen.detailsText()->text(), "line 1") << "opened, the box shows the lines at once";

    // A burst of lines right after: held back, then shown together with the newest last.
    QElapsedTimer burst;
    burst.start();
    for (int last = 2; last <= 50; ++last) {
        runner().setTail(numberedLines(1, last));
        screen.refresh();
    }
    // On a slow machine the loop itself can outlast the pace, and an update may then rightly have
    // come through. The check counts only when the whole burst fitted inside one pace.
    if (burst.elapsed() < InstallingScreen::detailsPace.count()) {
        EXPECT_EQ(screen.detailsText()->text(), "line 1");
    }
    EXPECT_TRUE(detailsShow(screen, numberedLines(1, 50)));
    // The box's own wait began slightly before this clock did, so one millisecond less than the
    // full pace is accepted.
    EXPECT_GE(burst.elapsed(), InstallingScreen::detailsPace.count() - 1);
}

TEST_F(InstallScreens, ALongStepTitleIsCutAtTheEndOfTheSecondLine)
{
    std::string title;
    for (int i = 0; i < 30; ++i) title += "module" + std::to_string(i) + " ";
    runner().setStepTitle(title);
    InstallingScreen screen(state(), services_);
    showAtPageSize(screen);

    LineLimitedText* line = screen.stepLine();
    // Has to be the font the step line is drawn in, since the heights and line counts below are
    // measured with it.
    const QFont font = tahoma(11, true);
    EXPECT_LE(line->height(), 2 * lineHeight(font));
    EXPECT_GT(line->height(), lineHeight(font));
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(line->text(), font, line->width()), 2);
    // With the ellipsis chopped off, what is left must be an exact beginning of the full text: the
    // cut drops words from the end and changes nothing before it.
    EXPECT_TRUE(QString::fromStdString("Step 0 of 13: " + title).startsWith(line->text().chopped(1)));
    EXPECT_EQ(line->fullText(), QString::fromStdString("Step 0 of 13: " + title));

    // A short title is shown whole on one line.
    runner().setStepTitle("Copying");
    screen.refresh();
    // The label's height shrinks from two lines to one only when the layout events have run.
    QApplication::processEvents();
    EXPECT_EQ(line->text(), "Step 0 of 13: Copying");
    EXPECT_LE(line->height(), lineHeight(font));
}

TEST(FitLines, KeepsTextThatFitsAndCutsTheRestIntoTheLastLine)
{
    const QFont font = tahoma(11);
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    // Wide enough for exactly the first four words, with one pixel to spare for rounding. Twelve
    // words therefore cannot fit on two such lines.
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("one two three four")) + 1;
    // With room to spare the text comes back unchanged, without an ellipsis.
    EXPECT_EQ(fitLines(words, font, 10'000, 2), words);
    EXPECT_EQ(lineCount(fitLines(words, font, width, 2), font, width), 2);
    // The space after "four" is still there: the function shortens the text but puts in no line
    // breaks of its own, leaving the wrapping to whoever draws it.
    EXPECT_TRUE(fitLines(words, font, width, 2).startsWith(QStringLiteral("one two three four ")));
    EXPECT_TRUE(fitLines(words, font, width, 2).endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(fitLines(words, font, width, 1), font, width), 1);
    // Line breaks in the text count as lines; what is cut is joined on the last line.
    EXPECT_EQ(fitLines(QStringLiteral("a\nb\nc"), font, width, 2), QStringLiteral("a\nb c"));
}

TEST_F(InstallScreens, AStepTitleOfAMegabyteShowsItsBeginningOnTwoLines)
{
    // One word of a million letters offers no space to wrap or cut at, so both have to happen
    // inside the word.
    const std::string title = "Linking " + std::string(1'000'000, 'x');
    runner().setStepTitle(title);
    InstallingScreen screen(state(), services_);
    showAtPageSize(screen);

    LineLimitedText* line = screen.stepLine();
    const QFont font = tahoma(11, true);
    // The 14 is the length of "Step 0 of 13: ". The full text is kept whole even though only two
    // lines of it are shown.
    EXPECT_EQ(line->fullText().size(), static_cast<qsizetype>(title.size()) + 14);
    EXPECT_TRUE(line->text().startsWith("Step 0 of 13: Linking xxx"));
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(line->text(), font, line->width()), 2);
    EXPECT_LE(line->height(), 2 * lineHeight(font));
}

TEST_F(InstallScreens, RefreshLeavesUnchangedTextsAndTheUsersSelectionAlone)
{
    state().setShowDetails(true);
    runner().setTail(numberedLines(1, 10));
    InstallingScreen screen(state(), services_);
    showAtPageSize(screen);
    // Kept to compare after the refreshes: the screen must update its widgets in place, not
    // replace them.
    QWidget* const step = screen.stepLine();
    QWidget* const box = screen.detailsBox();

    screen.detailsText()->selectAll();
    screen.stepLine()->selectAll();
    // Only the elapsed time differs between the two refreshes, so everything else, selections
    // included, has to survive them.
    state().timerTick(inst().started() + 5s);
    screen.refresh();
    state().timerTick(inst().started() + 6s);
    screen.refresh();

    EXPECT_EQ(screen.stepLine(), step);
    EXPECT_EQ(screen.detailsBox(), box);
    EXPECT_EQ(screen.detailsText()->selectedText().toStdString(), joinedLines(numberedLines(1, 10)));
    EXPECT_EQ(screen.stepLine()->selectedText(), "Step 0 of 13: Starting");
    EXPECT_EQ(screen.elapsedLine()->text(), "Elapsed: 0 min 6" + elapsedTail);
}

TEST_F(InstallScreens, TextsCanBeSelected)
{
    InstallingScreen screen(state(), services_);
    int selectable = 0;
    // Each selectable text adds one. findChildren also returns hidden widgets, so the details text
    // counts although its box is closed.
    for (TextBlock* text : screen.findChildren<TextBlock*>()) selectable += text->isSelectable();
    // Heading, explanation, step line, elapsed line and the details.
    EXPECT_EQ(selectable, 5);
}

// ---- finished ----

void writeFile(const fs::path& path, fs::perms permissions)
{
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the permissions are set.
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, permissions);
}

TEST_F(InstallScreens, MovieLineRestsOnAnExecutableMovieToolAlone)
{
    const QString enabled = "The intro movies are enabled (ffmpeg was downloaded).";
    const QString missing = platformText(PlatformWord::moviesNeedTool);
    const fs::path tool = movieTool();
    EXPECT_EQ(tool.string(), supportDir() + "/tools/ffmpeg");

    // The choice stays on throughout, so any difference in the line comes from the file alone.
    inst().setMovies(true);
    // The folder case matters because folders normally carry the execute bit too: looking at
    // permissions alone would take one for the tool.
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString line;
    } cases[] = {
        {"missing", [] {}, missing},
        {"executable", [&] { writeFile(tool, fs::perms::owner_all); }, enabled},
        {"not executable", [&] { writeFile(tool, fs::perms::owner_read | fs::perms::owner_write); }, missing},
        {"a folder", [&] { fs::create_directories(tool); }, missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Each case starts with nothing at the path; otherwise the executable from one would be
        // found by the next.
        fs::remove_all(tool, ignored);
        c.arrange();
        FinishedScreen screen(state(), services_);
        EXPECT_EQ(screen.movieLine()->text(), c.line);
    }

    // The tool arrives while the screen shows: the next refresh tells it.
    std::error_code ignored;
    // The last case left a folder here, and a file could not be written in its place.
    fs::remove_all(tool, ignored);
    FinishedScreen screen(state(), services_);
    EXPECT_EQ(screen.movieLine()->text(), missing);
    writeFile(tool, fs::perms::owner_all);
    screen.refresh();
    EXPECT_EQ(screen.movieLine()->text(), enabled);
}

TEST_F(InstallScreens, FinishedBannerShowsTheApplicationsIconOnlyWhenItIsThere)
{
    {
        FinishedScreen screen(state(), services_);
        EXPECT_FALSE(screen.banner()->hasGameIcon());
        // With no application folder the icon service must not even be asked.
        EXPECT_TRUE(iconAsked_.empty());
    }
    // An empty folder is enough: the screen looks for the folder, and the picture comes from the
    // recording service.
    fs::create_directories(appPath());
    FinishedScreen screen(state(), services_);
    EXPECT_TRUE(screen.banner()->hasGameIcon());
    EXPECT_EQ(iconAsked_, std::vector<std::string> {appPath()});

    // Nothing changed: the icon is not asked for again.
    screen.refresh();
    EXPECT_EQ(iconAsked_.size(), 1u);
    // The application goes away while the screen shows.
    fs::remove_all(appPath());
    // Each refresh looks at the folder again, so the icon goes once the application is gone.
    screen.refresh();
    EXPECT_FALSE(screen.banner()->hasGameIcon());
}

TEST_F(InstallScreens, FinishedScreenSaysWhyTheGameIsNotInTheMenu)
{
    {
        FinishedScreen screen(state(), services_);
        EXPECT_TRUE(screen.menuLine()->isHidden());
    }
    // A build that succeeds but leaves an application folder with nothing to start.
    test::TestBundle bundle("mkdir -p \"$HOME/Applications/Kestrune Native.app\"\n");
    // The script writes below $HOME, so HOME has to be the folder appPath() lies in. XDG_DATA_HOME
    // points into the bundle, which keeps anything written there out of the user's own data. The
    // first screen's block has closed by now, as this replaces its model.
    make({{"HOME", home()}, {"XDG_DATA_HOME", bundle.file("data").string()}}, bundle.resources().string());
    FinishedScreen screen(state(), services_);
    inst().start(std::nullopt);
    // The build's outcome comes through the queue, so the queue is run until the note is there.
    ASSERT_TRUE(queue_.runUntil([&] { return !inst().menuNote().empty(); }));
    screen.refresh();
    EXPECT_FALSE(screen.menuLine()->isHidden());
    EXPECT_EQ(screen.menuLine()->text().toStdString(), inst().menuNote());
    EXPECT_NE(inst().menuNote().find(appPath()), std::string::npos);
    fs::remove_all(appPath());
}

TEST_F(InstallScreens, LaunchBoxIsBoundToTheLaunchChoice)
{
    FinishedScreen screen(state(), services_);
    EXPECT_TRUE(screen.launchCheck()->on());
    QTest::mouseClick(screen.launchCheck(), Qt::LeftButton);
    EXPECT_FALSE(state().launch());
    // The binding goes both ways: the click changed the state above, and here a change in the
    // state reaches the box at the next refresh.
    state().setLaunch(true);
    screen.refresh();
    EXPECT_TRUE(screen.launchCheck()->on());
}

// ---- failed ----

TEST_F(InstallScreens, FailedScreenShowsTheMessageWithItsLineBreaks)
{
    const std::string report =
        "Build failed at step 9 of 13.\n\nlink: undefined symbol _WinMain\nSee the log.";
    // Setting the phase directly gives the failed screen its message without running a build.
    inst().setPhase(Phase::failed(report));
    FailedScreen screen(state(), services_);
    showAtPageSize(screen);

    EXPECT_EQ(screen.message()->text().toStdString(), report);
    EXPECT_TRUE(screen.message()->isSelectable());
    // The report takes four lines, the empty one included; if its breaks were lost it would be
    // shorter.
    EXPECT_GE(screen.message()->height(), 4 * lineHeight(tahoma(11)));

    const std::string again = "The build could not be started.";
    // A second failure has to replace the message on the screen that is already showing.
    inst().setPhase(Phase::failed(again));
    screen.refresh();
    EXPECT_EQ(screen.message()->text().toStdString(), again);
}

TEST_F(InstallScreens, ALongFailureScrollsInsideItsBox)
{
    inst().setPhase(Phase::failed(joinedLines(numberedLines(1, 40))));
    FailedScreen screen(state(), services_);
    showAtPageSize(screen);
    // Forty lines must not stretch the box: it keeps its fixed height and the text scrolls inside.
    // Unlike the details of a running build, the message opens at its beginning.
    EXPECT_EQ(screen.messageScroll()->parentWidget()->height(), FailedScreen::messageHeight);
    EXPECT_NE(screen.messageScroll()->scrollBar(), nullptr);
    EXPECT_EQ(screen.messageScroll()->scrollPosition(), 0);
}

TEST_F(InstallScreens, LogButtonsCopyAndRevealTheBuildLog)
{
    runner().setTail({"first", "second"});
    inst().setPhase(Phase::failed("It broke."));
    FailedScreen screen(state(), services_);
    EXPECT_EQ(screen.copyLogButton()->title(), "Copy log");
    EXPECT_EQ(screen.showLogButton()->title(), "Show log");
    EXPECT_FALSE(screen.copyLogButton()->isDefault());
    EXPECT_FALSE(screen.showLogButton()->isDefault());

    // The log is read on another thread; the copy lands through the main queue.
    QTest::mouseClick(screen.copyLogButton(), Qt::LeftButton);
    ASSERT_TRUE(queue_.runUntil([&] { return clipboard_.texts.size() == 1; }));
    // No log file exists yet, so the copy falls back on the runner's tail. The first line says so
    // and names the file, and the lines follow without a closing line break.
    EXPECT_EQ(clipboard_.texts[0],
        "[The build log " + logFile() +
            " could not be read: this is the installer's own record of the latest output]\nfirst\nsecond");

    // Now that the file is there it is copied byte for byte, final line break included, with
    // nothing from the tail mixed in.
    fs::create_directories(fs::path(logFile()).parent_path());
    std::ofstream(logFile()) << "the whole log\n";
    QTest::mouseClick(screen.copyLogButton(), Qt::LeftButton);
    ASSERT_TRUE(queue_.runUntil([&] { return clipboard_.texts.size() == 2; }));
    EXPECT_EQ(clipboard_.texts[1], "the whole log\n");
    EXPECT_EQ(inst().logNotice().english(), "Log copied");

    QTest::mouseClick(screen.showLogButton(), Qt::LeftButton);
    // Revealing needs no run of the queue: the opener has been called by the time the click
    // returns.
    EXPECT_EQ(desktopOpener_.revealed, std::vector<std::string> {logFile()});
}

TEST_F(InstallScreens, TheLogsNoticeShowsOnlyAfterCopyLogOrShowLogAndSaysWhatTheyDid)
{
    inst().setPhase(Phase::failed("It broke."));
    FailedScreen screen(state(), services_);
    screen.show();
    EXPECT_TRUE(screen.logNoticeLine()->isHidden()) << "nothing drawn before a press";

    QTest::mouseClick(screen.copyLogButton(), Qt::LeftButton);
    // The log is read off the main thread: the notice comes once the copy is done.
    ASSERT_TRUE(queue_.runUntil([&] {
        // The notice changes in the installer, and the screen takes it over when refreshed, so
        // each round of the wait refreshes first.
        screen.refresh();
        return !screen.logNoticeLine()->isHidden();
    }));
    EXPECT_EQ(screen.logNoticeLine()->text().toStdString(), inst().logNotice().english());
    EXPECT_FALSE(inst().logNotice().empty());

    QTest::mouseClick(screen.showLogButton(), Qt::LeftButton);
    // There is no refresh between the press and this check: the line has to follow the button at
    // once.
    EXPECT_EQ(screen.logNoticeLine()->text().toStdString(), inst().logNotice().english());
    // A notification that appears again for each press is what a screen reader reads out.
    const auto notifications = screen.findChildren<QWidget*>();
    // Not every widget need have an accessible interface, hence the null check. One with the
    // notification role must carry the current notice as its name.
    EXPECT_TRUE(std::any_of(notifications.begin(), notifications.end(), [&](QWidget* w) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        return face && face->role() == QAccessible::Notification &&
            face->text(QAccessible::Name).toStdString() == inst().logNotice().english();
    }));
}

// ---- long lines ----

// A builder that prints a progress line, then `bytes` of "x" with no line break on the way, then
// another progress line, and exits 0; with `inReport` the long line stands in its failure report
// and the build fails.
std::string longLineBuilder(std::size_t bytes, bool inReport)
{
    // Turns zero bytes into "x" and prints no line break; the printf that follows in either script
    // begins with one and so ends the long line.
    const std::string longLine = "head -c " + std::to_string(bytes) + " /dev/zero | tr '\\0' x\n";
    if (inReport)
        return "echo '[1/2] x'\n"
               "echo 'The build stopped at step 1 of 2: x'\n" +
            longLine + "printf '\\n  The line above is long.\\n'\nexit 1\n";
    // The pause keeps the build running for half a second after its last line, leaving time to
    // look at the installing screen before the finished one takes over.
    return "echo '[1/2] x'\n" + longLine + "printf '\\n[2/2] after\\n'\nsleep 0.5\nexit 0\n";
}

// The whole window with the details box open, walked to "Install" with a real builder.
class LongLines : public ::testing::Test {
protected:
    // Walks the wizard from its first page, making each choice before the next() that leaves its
    // page. The last next() starts the build, and the details are opened beforehand so that output
    // shows from the start.
    void build(const std::string& script)
    {
        bundle_ = std::make_unique<test::TestBundle>(script);
        test::WizardOptions options;
        // The builder gets this environment, so PATH has to lead to the head, tr and sleep its
        // scripts call.
        options.environment = {{"PATH", "/usr/bin:/bin"}, {"HOME", home()}};
        options.resources = bundle_->resources().string();
        wizard_ = std::make_unique<test::WizardFixture>(options);
        WizardState& state = wizard_->state();
        state.setShowDetails(true);
        wizard_->view->resize(520, 400);
        wizard_->view->show();
        state.next();
        state.setAccepted(true);
        state.next();
        state.sourceChosen(std::string("/tmp"));
        state.next();
        state.next();
        ASSERT_TRUE(wizard_->installer().phase().isRunning());
    }

    // Declared before the wizard and therefore destroyed after it: the script and resources stay
    // in place for as long as the installer exists.
    std::unique_ptr<test::TestBundle> bundle_;
    std::unique_ptr<test::WizardFixture> wizard_;
};

TEST_F(LongLines, ALineOfAMegabyteShowsAsOneShortenedLineWithItsRealSize)
{
    constexpr std::size_t megabyte = 1'000'000;
    build(longLineBuilder(megabyte, false));
    // Step 2 is announced after the long line, so by then the runner has taken in all of it.
    ASSERT_TRUE(wizard_->waitFor([&] { return wizard_->installer().step() == 2; }));
    auto* screen = qobject_cast<InstallingScreen*>(wizard_->view->screen());
    ASSERT_NE(screen, nullptr);
    // The box shows output at its own pace and can lag behind the runner, so its text is waited
    // for separately.
    ASSERT_TRUE(wizard_->waitFor([&] { return screen->detailsText()->text().endsWith("[2/2] after"); }));
    wizard_->view->grab();  // a whole frame, laid out and painted

    const std::vector<std::string>& tail = wizard_->installer().tail();
    ASSERT_EQ(tail.size(), 3u);
    // The note gives the size before the cut: 1,000,000 / 1024 is 976.5625, written as 976.56 KiB.
    // Only the first keptLineBytes letters are kept.
    EXPECT_EQ(tail[1], std::string(keptLineBytes, 'x') + " \u2026 (shortened, 976.56 KiB in all)");

    const QStringList shown = screen->detailsText()->text().split('\n');
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "[1/2] x");
    EXPECT_EQ(shown[1], QString::fromStdString(tail[1]));
    EXPECT_EQ(shown[2], "[2/2] after");
    EXPECT_TRUE(wizard_->waitFor([&] { return wizard_->installer().phase().isDone(); }));
}

TEST_F(LongLines, AReportWithALongLineKeepsItsBeginningAndItsRealSize)
{
    build(longLineBuilder(256 * 1024, true));
    ASSERT_TRUE(wizard_->waitFor([&] { return wizard_->installer().phase().isFailed(); }));
    FailedScreen* screen = nullptr;
    // The phase can turn to failed before the view has changed its screen. The lambda sets the
    // pointer, and the wait ends when the cast succeeds.
    ASSERT_TRUE(
        wizard_->waitFor([&] { return (screen = qobject_cast<FailedScreen*>(wizard_->view->screen())); }));
    wizard_->view->grab();

    const std::string& report = wizard_->installer().phase().message();
    // 256 × 1024 bytes are exactly 256.00 KiB. The script indents the last line by two spaces,
    // which the report drops along with the final line break.
    ASSERT_EQ(report,
        "The build stopped at step 1 of 2: x\n" + std::string(keptLineBytes, 'x') +
            " \u2026 (shortened, 256.00 KiB in all)\nThe line above is long.");
    const QString shown = screen->message()->text();
    EXPECT_LT(shown.size(), static_cast<qsizetype>(FailedScreen::messageLimits.totalBytes));
    EXPECT_TRUE(shown.startsWith("The build stopped at step 1 of 2: x\nxxxx"));
    EXPECT_TRUE(shown.endsWith("\nThe line above is long.")) << shown.right(80).toStdString();

    screen->message()->selectAll();
    // Selecting everything must give the report back unchanged, the note on the real size
    // included.
    EXPECT_EQ(screen->message()->selectedText().toStdString(), report);
}

TEST_F(LongLines, EscapesCarriageReturnsAndOverridesShowAsATerminalWould)
{
    // The failure comes only once the test has seen the installing screen: it says when.
    build("printf '[1/2] \\342\\200\\256title\\n'\n"
          "printf '\\033[01;31m\\033[Kerror:\\033[m\\033[K no such file\\n'\n"
          "printf ' 10%%\\r 55%%\\r100%% downloaded\\n'\n"
          "printf 'file \\342\\200\\256evil.sh\\n'\n"
          "while [ ! -e \"$0.seen\" ]; do sleep 0.05; done\n"
          "printf 'The build stopped at step 1 of 2: \\033[1mbold\\033[0m\\n'\n"
          "printf '  \\342\\200\\256live\\n'\n"
          "exit 1\n");
    InstallingScreen* installing = nullptr;
    ASSERT_TRUE(wizard_->waitFor([&] {
        // Either the screen or the text may not be there yet. "file <RLO>" belongs to the last
        // line before the script starts waiting, so once it shows, the three lines before it do
        // too.
        installing = qobject_cast<InstallingScreen*>(wizard_->view->screen());
        return installing && installing->detailsText()->text().contains("file <RLO>");
    }));
    // The override character shows as the visible mark <RLO> and the colour and erase sequences
    // vanish. A carriage return starts the line over, so of " 10%", " 55%" and "100% downloaded"
    // only the last remains.
    EXPECT_TRUE(installing->detailsText()->text().startsWith(
        "[1/2] <RLO>title\nerror: no such file\n100% downloaded\nfile <RLO>evil.sh"))
        << installing->detailsText()->text().toStdString();
    EXPECT_EQ(installing->stepLine()->fullText(), "Step 1 of 2: <RLO>title");
    // The runner keeps the bytes as they came; only what shows is cleaned.
    EXPECT_EQ(wizard_->installer().tail()[1], "\x1B[01;31m\x1B[Kerror:\x1B[m\x1B[K no such file");
    // This is the "$0.seen" file the script loops on. Until it exists the build cannot fail, so
    // the installing screen could not disappear during the checks above.
    std::ofstream(bundle_->resources() / "builder/src/build.sh.seen") << "";

    ASSERT_TRUE(wizard_->waitFor([&] { return wizard_->installer().phase().isFailed(); }));
    FailedScreen* failed = nullptr;
    ASSERT_TRUE(
        wizard_->waitFor([&] { return (failed = qobject_cast<FailedScreen*>(wizard_->view->screen())); }));
    // The report is cleaned in the same way for display: the bold codes are gone, the override is
    // marked and the indent is dropped.
    EXPECT_EQ(failed->message()->text(), "The build stopped at step 1 of 2: bold\n<RLO>live");
}

// ---- in the window ----

class InstallPageInWindow : public ::testing::TestWithParam<const char*> { };

TEST_P(InstallPageInWindow, RendersInsideTheRootView)
{
    LoopQueue queue;
    RecordingDesktopOpener desktopOpener;
    RecordingClipboard clipboard;
    const std::string page = GetParam();
    // "busy" is a name of this test only: it opens the "install" sample and then loads it with
    // more text.
    const bool busy = page == "busy";
    Installer::Options options;
    options.environment = Environment {{"KSTI_PAGE", busy ? "install" : page}};
    options.resources = std::string(KESTRUNE_TEST_RESOURCES);
    WizardModel model(queue, {nullptr, &desktopOpener, &clipboard},
        {[] { return true; }, [] { return 100.0; }, [] {}}, options);
    const ScreenServices screens;
    WizardFrame view(model.state(), screens);
    view.state().setShowDetails(true);
    // A fixed time makes the elapsed line the same in each run, and with it the pictures.
    view.state().timerTick(view.installer().started() + 420s);
    if (busy) {
        // A long title and more output than the box holds.
        view.installer().runner().setStepTitle(sampleTitle + ", then " + sampleTitle);
        // More than the 60 lines the box keeps, so it is full and has to scroll.
        view.installer().runner().setTail(numberedLines(1, 150));
    }
    QApplication::processEvents();
    // Qt's events run on both sides of this: first what building the view posted, then what the
    // queued work has caused.
    queue.drain();
    QApplication::processEvents();

    const QImage image = test::renderWidget(view, 2);
    // An unset or empty variable means no picture. The page's name is part of the file name, as in
    // install-busy.png, so the four do not overwrite each other.
    if (const QByteArray folder = qgetenv("KESTRUNE_SCREEN_SHOTS"); !folder.isEmpty())
        image.save(QString::fromUtf8(folder) + "/install-" + GetParam() + ".png");

    // The banner stands at the left on the installing and finished screens; the failed screen
    // has the page header there.
    const QColor left = test::pixelAt(image, 80, 250);
    if (page == "failed") {
        ASSERT_NE(qobject_cast<FailedScreen*>(view.screen()), nullptr);
        EXPECT_EQ(test::pixelAt(image, 100, 200), QColor(Qt::white));  // inside the message box
    } else {
        EXPECT_LT(left.lightness(), 128);  // the scene's hills
    }
    if (page == "install" || busy) {
        ASSERT_NE(qobject_cast<InstallingScreen*>(view.screen()), nullptr);
        // The installing page has a beige ground at this spot, where the finished page is white.
        EXPECT_EQ(test::pixelAt(image, 510, 40), QColor(0xEC, 0xE9, 0xD8));
    }
    if (busy) {
        auto* screen = qobject_cast<InstallingScreen*>(view.screen());
        EXPECT_TRUE(screen->detailsScroll()->isAtEnd());
        // Text that fits would count as being at the end too. A position above zero shows that the
        // box really overflowed and followed the newest line.
        EXPECT_GT(screen->detailsScroll()->scrollPosition(), 0);
        EXPECT_TRUE(screen->stepLine()->text().endsWith(QChar(0x2026)));
    }
    if (page == "done") {
        ASSERT_NE(qobject_cast<FinishedScreen*>(view.screen()), nullptr);
        EXPECT_EQ(test::pixelAt(image, 510, 40), QColor(Qt::white));
    }
}

// Each name becomes one run. A new one would be passed on as KSTI_PAGE and, unless it is "failed",
// held to the dark banner at the left.
INSTANTIATE_TEST_SUITE_P(Pages, InstallPageInWindow, ::testing::Values("install", "busy", "done", "failed"));

}  // namespace
}  // namespace kestrune
