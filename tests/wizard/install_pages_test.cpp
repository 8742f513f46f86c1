// The three pages of the build: what the installing page shows of a build (step, bar,
// elapsed time, the newest output lines), the finished page's icon, movie line and launch box,
// and the failed page's message and log buttons. Pictures of the three are written to the folder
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
#include "engine/installer/installer.h"
#include "engine/installer/locations.h"
#include "home_locations.h"
#include "platform/freedesktop_menu.h"
#include "product/artwork_banner.h"
#include "product/desktop_words.h"
#include "product/platform_words.h"
#include "recording_services.h"
#include "test_bundle.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/line_limited_text.h"
#include "widgets/render.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_progress.h"
#include "widgets/xp_scroll.h"
#include "wizard/failed_page.h"
#include "wizard/finished_page.h"
#include "wizard/installing_page.h"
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

// Has to equal the step title of the sample that KSTI_PAGE=install shows, since the first test
// compares the step line with it. The busy window case joins it to itself to get a title too long
// for two lines.
const std::string sampleTitle = "Analysing the code with Ghidra (5 modules, 3 at a time; the longest step)";
// What follows the seconds: " s. Keep this window open; the computer stays awake …" here.
const QString elapsedTail = platformText(PlatformWord::elapsedKeepAwake).section(QStringLiteral("%2"), 1);

// Both ends are included, so 91 to 150 gives sixty lines. With `to` below `from` the list is
// empty, which arrive(0) further down relies on.
std::vector<std::string> numberedLines(int from, int to)
{
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// Shows the installer's build state changed by `change`, as a preview's sample does.
template <class Change> void showSample(Installer& installer, Change change)
{
    // Starts from the state on show and replaces only what `change` touches, so calls add up:
    // showTail followed by showFailure gives a failed build that still has its output lines.
    RunnerSample sample = installer.sample();
    change(sample);
    installer.showSample(std::move(sample));
}

// A real installer on a plain loop, and the wizard's state over it, as the root view makes them.
class InstallPages : public ::testing::Test {
protected:
    // Replaces the model, so a page made earlier, or a reference from installer() or state(), must
    // not be used after a second call. SetUp has already made one with an empty environment; tests
    // that need another environment or another builder call it again first.
    void make(const Environment& environment, const std::string& resources = KESTRUNE_TEST_RESOURCES)
    {
        model_.reset();
        // The tools are there, 100 GB are free, and a request to end the program does nothing, so
        // it cannot end the test run.
        WizardHooks hooks {[] { return true; }, [] { return 100.0; }, [] {}};
        model_ = std::make_unique<WizardModel>(queue_,
            SystemServices {nullptr, &desktopOpener_, &clipboard_, &menu_}, hooks, test::homeLocations(),
            Installer::Options {environment, resources, {}});
        // Records which folder is asked for and answers with a plain red picture, so the finished
        // page's tests can count the requests without a real icon.
        services_.applicationFolderIcon = [this](const std::string& folder, int size) {
            iconAsked_.push_back(folder);
            QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::red);
            return icon;
        };
    }

    void SetUp() override { make({}); }

    void TearDown() override
    {
        // Deletes what test::homeLocations() names, so those paths must belong to the tests alone.
        // Files left by one test would change the next: the movie line and the banner depend on
        // what exists there. The error_code overloads report trouble without throwing.
        std::error_code ignored;
        fs::remove_all(test::homeLocations().supportDir, ignored);
        fs::remove_all(test::homeLocations().appPath, ignored);
    }

    Installer& installer() { return model_->installer(); }
    void showTail(std::vector<std::string> tail)
    {
        showSample(installer(), [&](RunnerSample& sample) { sample.tail = std::move(tail); });
    }
    void showStepTitle(std::string title)
    {
        showSample(installer(), [&](RunnerSample& sample) { sample.stepTitle = std::move(title); });
    }
    void showFailure(std::string message)
    {
        showSample(
            installer(), [&](RunnerSample& sample) { sample.phase = Phase::failed(std::move(message)); });
    }
    WizardState& state() { return model_->state(); }

    // The page area's size between the title bar and the etched line over the button row.
    static void showAtPageSize(QWidget& page)
    {
        // The window is 520 by 400: less the title bar's 30 and this 325, 45 points remain for the
        // line and the button row. Events are processed so that the layout has run before a test
        // reads heights or scroll positions.
        page.resize(520, 325);
        page.show();
        QApplication::processEvents();
    }

    // Order matters: model_ is given the queue and pointers to the services declared before it,
    // and members are destroyed in reverse, so the model goes while these still exist.
    LoopQueue queue_;
    RecordingDesktopOpener desktopOpener_;
    RecordingClipboard clipboard_;
    FreedesktopMenu menu_ {gameEntryWords};
    std::unique_ptr<WizardModel> model_;
    PageServices services_;
    std::vector<std::string> iconAsked_;
};

// ---- installing ----

// Whether the details box comes to show these lines (new output shows at the box's own pace).
bool detailsShow(InstallingPage& page, const std::vector<std::string>& lines)
{
    const QString wanted = QString::fromStdString(joinedLines(lines));
    // Twenty seconds is a limit and not a delay: qWaitFor returns as soon as the text matches, and
    // it runs the event loop meanwhile, which lets the page's held-back text come through.
    return QTest::qWaitFor([&] { return page.detailsText()->text() == wanted; }, 20'000);
}

TEST_F(InstallPages, SampleBuildShowsStepSevenOfThirteen)
{
    make({{"KSTI_PAGE", "install"}});
    // The time is handed in, 420 seconds after the start, so the line reads 7 min 0 on a machine
    // of any speed.
    state().timerTick(installer().started() + 420s);
    InstallingPage page(state(), services_);

    EXPECT_EQ(page.stepLine()->fullText(), QString::fromStdString("Step 7 of 13: " + sampleTitle));
    // Step 7 is still running, so only the six steps before it count as finished.
    EXPECT_DOUBLE_EQ(page.progress()->fraction(), 6.0 / 13);
    EXPECT_TRUE(page.progress()->running());
    EXPECT_EQ(page.elapsedLine()->text(), "Elapsed: 7 min 0" + elapsedTail);
    EXPECT_TRUE(page.detailsBox()->isHidden());

    page.detailsCheck()->click();
    EXPECT_TRUE(state().showDetails());
    page.refresh();
    EXPECT_FALSE(page.detailsBox()->isHidden());
    EXPECT_EQ(page.detailsText()->text().toStdString(), joinedLines(installer().tail()));
    EXPECT_EQ(installer().tail().size(), 4u);
}

TEST_F(InstallPages, ElapsedLineCountsWholeMinutesAndSecondsWithoutHours)
{
    // Parts of a second are dropped, so 59.9 seconds is still 59. A time before the start counts
    // as 0, and minutes run on past 59: 36,061 seconds is 601 times 60 plus 1, shown as 601 min 1.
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
    InstallingPage page(state(), services_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinceStart.count());
        state().timerTick(installer().started() + c.sinceStart);
        page.refresh();
        EXPECT_EQ(page.elapsedLine()->text(), "Elapsed: " + c.numbers + elapsedTail);
    }
}

TEST_F(InstallPages, BarShowsTheFinishedStepsAndNothingWithoutAStepCount)
{
    // The bar counts finished steps, (step - 1) / steps, and falls to 0 when the step is below 1
    // or the step count is not positive, which also avoids a division by zero. Nothing is capped
    // at the upper end: step 20 of 13 gives 19/13, and the bar's drawing limits the blocks itself.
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
    InstallingPage page(state(), services_);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " of " + std::to_string(c.steps));
        showSample(installer(), [&](RunnerSample& sample) {
            sample.step = c.step;
            sample.steps = c.steps;
        });
        page.refresh();
        EXPECT_DOUBLE_EQ(page.progress()->fraction(), c.fraction);
        // The step line shows the numbers as they are, even "Step -4 of 13"; only the fraction is
        // guarded.
        EXPECT_EQ(
            page.stepLine()->fullText(), QStringLiteral("Step %1 of %2: Starting").arg(c.step).arg(c.steps));
    }
}

TEST_F(InstallPages, AFreshBuildShowsStepZeroStartingAndAnEmptyBar)
{
    InstallingPage page(state(), services_);
    EXPECT_EQ(page.stepLine()->fullText(), "Step 0 of 13: Starting");
    EXPECT_EQ(page.progress()->fraction(), 0);
}

TEST_F(InstallPages, DetailsShowTheNewestSixtyLinesAndNothingIsBuiltWhileClosed)
{
    InstallingPage page(state(), services_);
    // The page gets 150 lines while the box is closed, and the text must stay empty: filling it is
    // left until the box is open.
    showTail(numberedLines(1, 150));
    page.refresh();
    EXPECT_TRUE(page.detailsBox()->isHidden());
    EXPECT_TRUE(page.detailsText()->text().isEmpty());

    state().setShowDetails(true);
    page.refresh();
    EXPECT_FALSE(page.detailsBox()->isHidden());
    // The newest 60 of 150 lines begin at 150 - 60 + 1 = 91. Opening shows them at once, so they
    // are compared directly; the later changes are held to the box's pace and need detailsShow.
    EXPECT_EQ(page.detailsText()->text().toStdString(), joinedLines(numberedLines(91, 150)));

    showTail(numberedLines(1, 30));
    page.refresh();
    EXPECT_TRUE(detailsShow(page, numberedLines(1, 30)));

    showTail({});
    page.refresh();
    EXPECT_TRUE(detailsShow(page, {}));

    // Closed again, the box lets go of its text and takes no new lines.
    showTail(numberedLines(1, 5));
    state().setShowDetails(false);
    page.refresh();
    showTail(numberedLines(1, 400));
    page.refresh();
    EXPECT_TRUE(page.detailsBox()->isHidden());
    EXPECT_TRUE(page.detailsText()->text().isEmpty());
}

TEST_F(InstallPages, DetailsStayAtTheNewestLineUnlessScrolledUp)
{
    state().setShowDetails(true);
    InstallingPage page(state(), services_);
    showAtPageSize(page);
    auto* area = page.detailsScroll()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);

    std::vector<std::string> tail;
    // Adds `count` numbered lines, shows them and waits for the box to settle. The ASSERTs inside
    // leave only this lambda, so after a failure the test goes on with the next step.
    auto arrive = [&](int count) {
        const int first = static_cast<int>(tail.size()) + 1;
        for (const std::string& line : numberedLines(first, first + count - 1)) tail.push_back(line);
        showTail(tail);
        page.refresh();
        const auto last = tail.end() - std::min<std::ptrdiff_t>(tail.size(), InstallingPage::detailLines);
        ASSERT_TRUE(detailsShow(page, {last, tail.end()}));
        // The new text's size travels up the layouts to the scroll area, one posted event a step,
        // until the content has the height its text asks for and the range is bound to it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget* content = area->widget();
                const int width = area->viewport()->width();
                const int asked = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                               : content->sizeHint().height();
                // The content is at least as high as the viewport. The scroll range is what is
                // left over, so it is 0 while the lines fit.
                const int wanted = std::max(area->viewport()->height(), asked);
                return content->height() == wanted &&
                    area->verticalScrollBar()->maximum() == wanted - area->viewport()->height();
            },
            20'000));
    };

    arrive(3);
    EXPECT_EQ(page.detailsScroll()->scrollPosition(), 0);
    arrive(20);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(page.detailsScroll()->isAtEnd());
    arrive(20);
    EXPECT_TRUE(page.detailsScroll()->isAtEnd());

    // The user scrolls up: new lines leave the view where it was put.
    area->verticalScrollBar()->setValue(10);
    // From 63 lines on the oldest drop out of the text, yet the position stays at 10: a view
    // scrolled up keeps its offset, not its line.
    arrive(20);
    EXPECT_EQ(page.detailsScroll()->scrollPosition(), 10);
    arrive(50);
    EXPECT_EQ(page.detailsScroll()->scrollPosition(), 10);

    // Back at the end, it follows again.
    page.detailsScroll()->scrollToEnd();
    arrive(5);  // 60 lines already: the text changes, its height does not
    arrive(0);
    EXPECT_TRUE(page.detailsScroll()->isAtEnd());
}

TEST_F(InstallPages, NewOutputShowsAtThePaceOfTheBarNotPerLine)
{
    state().setShowDetails(true);
    showTail(numberedLines(1, 1));
    InstallingPage page(state(), services_);
    EXPECT_EQ(page.detailsText()->text(), "line 1") << "opened, the box shows the lines at once";

    // A burst of lines right after: held back, then shown together with the newest last.
    QElapsedTimer burst;
    burst.start();
    for (int last = 2; last <= 50; ++last) {
        showTail(numberedLines(1, last));
        page.refresh();
    }
    // Checked only if the loop took less than one pace; on a slow machine the pace may be over by
    // now and a later text could rightly be on show.
    if (burst.elapsed() < InstallingPage::detailsPace.count()) {
        EXPECT_EQ(page.detailsText()->text(), "line 1");
    }
    EXPECT_TRUE(detailsShow(page, numberedLines(1, 50)));
    EXPECT_GE(burst.elapsed(), InstallingPage::detailsPace.count() - 1);
}

TEST_F(InstallPages, ALongStepTitleIsCutAtTheEndOfTheSecondLine)
{
    std::string title;
    for (int i = 0; i < 30; ++i) title += "module" + std::to_string(i) + " ";
    showStepTitle(title);
    InstallingPage page(state(), services_);
    showAtPageSize(page);

    LineLimitedText* line = page.stepLine();
    const QFont font = tahoma(11, true);
    EXPECT_LE(line->height(), 2 * lineHeight(font));
    EXPECT_GT(line->height(), lineHeight(font));
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(line->text(), font, line->width()), 2);
    // Without its last character, the ellipsis, the shown text has to be an exact beginning of the
    // full text, so the cut neither drops nor changes anything before it.
    EXPECT_TRUE(QString::fromStdString("Step 0 of 13: " + title).startsWith(line->text().chopped(1)));
    EXPECT_EQ(line->fullText(), QString::fromStdString("Step 0 of 13: " + title));

    // A short title is shown whole on one line.
    showStepTitle("Copying");
    // A text that gets shorter must also give its second line back; the height is right only after
    // the posted layout events have run.
    page.refresh();
    QApplication::processEvents();
    EXPECT_EQ(line->text(), "Step 0 of 13: Copying");
    EXPECT_LE(line->height(), lineHeight(font));
}

TEST(FitLines, KeepsTextThatFitsAndCutsTheRestIntoTheLastLine)
{
    const QFont font = tahoma(11);
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    // Wide enough for four words and no fifth; the extra point keeps rounding from pushing the
    // fourth to the next line. The twelve words need more than two such lines, so limits of two
    // and one both force a cut.
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("one two three four")) + 1;
    EXPECT_EQ(fitLines(words, font, 10'000, 2), words);
    EXPECT_EQ(lineCount(fitLines(words, font, width, 2), font, width), 2);
    EXPECT_TRUE(fitLines(words, font, width, 2).startsWith(QStringLiteral("one two three four ")));
    EXPECT_TRUE(fitLines(words, font, width, 2).endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(fitLines(words, font, width, 1), font, width), 1);
    // Line breaks in the text count as lines; what is cut is joined on the last line.
    EXPECT_EQ(fitLines(QStringLiteral("a\nb\nc"), font, width, 2), QStringLiteral("a\nb c"));
}

TEST_F(InstallPages, AStepTitleOfAMegabyteShowsItsBeginningOnTwoLines)
{
    const std::string title = "Linking " + std::string(1'000'000, 'x');
    showStepTitle(title);
    InstallingPage page(state(), services_);
    showAtPageSize(page);

    LineLimitedText* line = page.stepLine();
    const QFont font = tahoma(11, true);
    // The prefix "Step 0 of 13: " is 14 characters, and the title is plain ASCII, so its bytes and
    // characters are equal in number. The full text is kept even though only two lines show.
    EXPECT_EQ(line->fullText().size(), static_cast<qsizetype>(title.size()) + 14);
    EXPECT_TRUE(line->text().startsWith("Step 0 of 13: Linking xxx"));
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(lineCount(line->text(), font, line->width()), 2);
    EXPECT_LE(line->height(), 2 * lineHeight(font));
}

TEST_F(InstallPages, RefreshLeavesUnchangedTextsAndTheUsersSelectionAlone)
{
    state().setShowDetails(true);
    showTail(numberedLines(1, 10));
    InstallingPage page(state(), services_);
    showAtPageSize(page);
    // Kept to prove that refresh() updates these widgets in place; new widgets would lose the
    // user's selection.
    QWidget* const step = page.stepLine();
    QWidget* const box = page.detailsBox();

    page.detailsText()->selectAll();
    page.stepLine()->selectAll();
    state().timerTick(installer().started() + 5s);
    page.refresh();
    state().timerTick(installer().started() + 6s);
    page.refresh();

    EXPECT_EQ(page.stepLine(), step);
    EXPECT_EQ(page.detailsBox(), box);
    EXPECT_EQ(page.detailsText()->selectedText().toStdString(), joinedLines(numberedLines(1, 10)));
    EXPECT_EQ(page.stepLine()->selectedText(), "Step 0 of 13: Starting");
    // Shows that the refreshes did reach the page, so the selections above survived real updates.
    EXPECT_EQ(page.elapsedLine()->text(), "Elapsed: 0 min 6" + elapsedTail);
}

TEST_F(InstallPages, TextsCanBeSelected)
{
    InstallingPage page(state(), services_);
    int selectable = 0;
    // findChildren also returns hidden widgets, so the details text counts although its box is
    // closed.
    for (TextBlock* text : page.findChildren<TextBlock*>()) selectable += text->isSelectable();
    // Heading, explanation, step line, elapsed line and the details.
    EXPECT_EQ(selectable, 5);
}

// ---- finished ----

void writeFile(const fs::path& path, fs::perms permissions)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the content is written
    // before the permissions are set. fs::permissions replaces the mode, which makes the result
    // independent of the user's umask.
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, permissions);
}

TEST_F(InstallPages, MovieLineRestsOnAnExecutableMovieToolAlone)
{
    const QString enabled = "The intro movies are enabled (ffmpeg was downloaded).";
    const QString missing = platformText(PlatformWord::moviesNeedTool);
    const fs::path tool = test::homeLocations().movieTool;
    EXPECT_EQ(tool.string(), test::homeLocations().supportDir + "/tools/ffmpeg");

    installer().setMovies(true);
    const struct {
        const char* name;
        // Runs after the old tool is removed, because each case needs an empty place:
        // create_directories would fail on a file left by the case before. A folder normally has
        // execute bits too, so a check of permissions alone would take it for a tool.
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
        fs::remove_all(tool, ignored);
        c.arrange();
        FinishedPage page(state(), services_);
        EXPECT_EQ(page.movieLine()->text(), c.line);
    }

    // The tool arrives while the page shows: the next refresh tells it.
    std::error_code ignored;
    fs::remove_all(tool, ignored);
    FinishedPage page(state(), services_);
    EXPECT_EQ(page.movieLine()->text(), missing);
    writeFile(tool, fs::perms::owner_all);
    page.refresh();
    EXPECT_EQ(page.movieLine()->text(), enabled);
}

TEST_F(InstallPages, FinishedBannerShowsTheApplicationsIconOnlyWhenItIsThere)
{
    {
        FinishedPage page(state(), services_);
        EXPECT_FALSE(page.banner()->hasGameIcon());
        EXPECT_TRUE(iconAsked_.empty());
    }
    fs::create_directories(test::homeLocations().appPath);
    FinishedPage page(state(), services_);
    EXPECT_TRUE(page.banner()->hasGameIcon());
    // Creating the page asks once, for exactly this folder; the list was still empty because the
    // page above asked for nothing.
    EXPECT_EQ(iconAsked_, std::vector<std::string> {test::homeLocations().appPath});

    // Nothing changed: the icon is not asked for again.
    page.refresh();
    EXPECT_EQ(iconAsked_.size(), 1u);
    // The application goes away while the page shows.
    fs::remove_all(test::homeLocations().appPath);
    page.refresh();
    EXPECT_FALSE(page.banner()->hasGameIcon());
}

TEST_F(InstallPages, FinishedPageSaysWhyTheGameIsNotInTheMenu)
{
    {
        FinishedPage page(state(), services_);
        EXPECT_TRUE(page.menuLine()->isHidden());
    }
    // A build that succeeds but leaves an application folder with nothing to start.
    test::TestBundle bundle("mkdir -p \"$HOME/Applications/Kestrune Native.app\"\n");
    // HOME makes the script's $HOME/Applications land at appPath, and XDG_DATA_HOME keeps anything
    // written for the menu inside the bundle's own folder.
    make({{"HOME", test::homeLocations().home}, {"XDG_DATA_HOME", bundle.file("data").string()}},
        bundle.resources().string());
    FinishedPage page(state(), services_);
    installer().start(std::nullopt);
    ASSERT_TRUE(queue_.runUntil([&] { return !installer().menuNote().empty(); }));
    page.refresh();
    EXPECT_FALSE(page.menuLine()->isHidden());
    EXPECT_EQ(page.menuLine()->text().toStdString(), installer().menuNote());
    EXPECT_NE(installer().menuNote().find(test::homeLocations().appPath), std::string::npos);
    fs::remove_all(test::homeLocations().appPath);
}

TEST_F(InstallPages, LaunchBoxIsBoundToTheLaunchChoice)
{
    FinishedPage page(state(), services_);
    EXPECT_TRUE(page.launchCheck()->on());
    // Both directions are tested: the click writes to the state without a refresh, and a change
    // made in the state reaches the box through refresh().
    QTest::mouseClick(page.launchCheck(), Qt::LeftButton);
    EXPECT_FALSE(state().launch());
    state().setLaunch(true);
    page.refresh();
    EXPECT_TRUE(page.launchCheck()->on());
}

// ---- failed ----

TEST_F(InstallPages, FailedPageShowsTheMessageWithItsLineBreaks)
{
    const std::string report =
        "Build failed at step 9 of 13.\n\nlink: undefined symbol _WinMain\nSee the log.";
    showFailure(report);
    FailedPage page(state(), services_);
    showAtPageSize(page);

    EXPECT_EQ(page.message()->text().toStdString(), report);
    EXPECT_TRUE(page.message()->isSelectable());
    EXPECT_GE(page.message()->height(), 4 * lineHeight(tahoma(11)));

    const std::string again = "The build could not be started.";
    showFailure(again);
    page.refresh();
    EXPECT_EQ(page.message()->text().toStdString(), again);
}

TEST_F(InstallPages, ALongFailureScrollsInsideItsBox)
{
    showFailure(joinedLines(numberedLines(1, 40)));
    FailedPage page(state(), services_);
    showAtPageSize(page);
    // The box keeps its set height and the text scrolls inside it, so a long report does not
    // stretch the page. It opens at the top, unlike the details box, which follows its end.
    EXPECT_EQ(page.messageScroll()->parentWidget()->height(), FailedPage::messageHeight);
    EXPECT_NE(page.messageScroll()->scrollBar(), nullptr);
    EXPECT_EQ(page.messageScroll()->scrollPosition(), 0);
}

TEST_F(InstallPages, LogButtonsCopyAndRevealTheBuildLog)
{
    showTail({"first", "second"});
    showFailure("It broke.");
    FailedPage page(state(), services_);
    EXPECT_EQ(page.copyLogButton()->title(), "Copy log");
    EXPECT_EQ(page.showLogButton()->title(), "Show log");
    EXPECT_FALSE(page.copyLogButton()->isDefault());
    EXPECT_FALSE(page.showLogButton()->isDefault());

    // The log is read on another thread; the copy lands through the main queue.
    QTest::mouseClick(page.copyLogButton(), Qt::LeftButton);
    // No log file exists yet, so the copy falls back on the two lines the installer kept and says
    // so in front of them. The clipboard is filled by work on queue_, so the test has to run it.
    ASSERT_TRUE(queue_.runUntil([&] { return clipboard_.texts.size() == 1; }));
    EXPECT_EQ(clipboard_.texts[0],
        "[The build log " + test::homeLocations().logFile +
            " could not be read: this is the installer's own record of the latest output]\nfirst\nsecond");

    fs::create_directories(fs::path(test::homeLocations().logFile).parent_path());
    std::ofstream(test::homeLocations().logFile) << "the whole log\n";
    QTest::mouseClick(page.copyLogButton(), Qt::LeftButton);
    ASSERT_TRUE(queue_.runUntil([&] { return clipboard_.texts.size() == 2; }));
    EXPECT_EQ(clipboard_.texts[1], "the whole log\n");
    EXPECT_EQ(installer().logNotice().english(), "Log copied");

    QTest::mouseClick(page.showLogButton(), Qt::LeftButton);
    EXPECT_EQ(desktopOpener_.revealed, std::vector<std::string> {test::homeLocations().logFile});
}

TEST_F(InstallPages, TheLogsNoticeShowsOnlyAfterCopyLogOrShowLogAndSaysWhatTheyDid)
{
    showFailure("It broke.");
    FailedPage page(state(), services_);
    page.show();
    EXPECT_TRUE(page.logNoticeLine()->isHidden()) << "nothing drawn before a press";

    QTest::mouseClick(page.copyLogButton(), Qt::LeftButton);
    // The log is read off the main thread: the notice comes once the copy is done.
    ASSERT_TRUE(queue_.runUntil([&] {
        page.refresh();
        return !page.logNoticeLine()->isHidden();
    }));
    EXPECT_EQ(page.logNoticeLine()->text().toStdString(), installer().logNotice().english());
    EXPECT_FALSE(installer().logNotice().empty());

    QTest::mouseClick(page.showLogButton(), Qt::LeftButton);
    // No refresh before this check: the press itself has to bring the line up to date.
    EXPECT_EQ(page.logNoticeLine()->text().toStdString(), installer().logNotice().english());
    // A notification that appears again for each press is what a screen reader reads out.
    const auto notifications = page.findChildren<QWidget*>();
    EXPECT_TRUE(std::any_of(notifications.begin(), notifications.end(), [&](QWidget* w) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        return face && face->role() == QAccessible::Notification &&
            face->text(QAccessible::Name).toStdString() == installer().logNotice().english();
    }));
}

// ---- long lines ----

// A builder that prints a progress line, then `bytes` of "x" with no line break on the way, then
// another progress line, and exits 0; with `inReport` the long line stands in its failure report
// and the build fails.
std::string longLineBuilder(std::size_t bytes, bool inReport)
{
    // `head` supplies zero bytes and `tr` turns them into x. No line break follows, so the next
    // printf begins with one to end the long line.
    const std::string longLine = "head -c " + std::to_string(bytes) + " /dev/zero | tr '\\0' x\n";
    if (inReport)
        return "echo '[1/2] x'\n"
               "echo 'The build stopped at step 1 of 2: x'\n" +
            longLine + "printf '\\n  The line above is long.\\n'\nexit 1\n";
    // The half second before the exit keeps the installing page up after the last line, so the
    // test can still read it there.
    return "echo '[1/2] x'\n" + longLine + "printf '\\n[2/2] after\\n'\nsleep 0.5\nexit 0\n";
}

// The whole window with the details box open, walked to "Install" with a real builder.
class LongLines : public ::testing::Test {
protected:
    void build(const std::string& script)
    {
        bundle_ = std::make_unique<test::TestBundle>(script);
        test::WizardOptions options;
        // The script needs PATH to find head, tr and sleep, and HOME points it to the tests' own
        // folder.
        options.environment = {{"PATH", "/usr/bin:/bin"}, {"HOME", test::homeLocations().home}};
        options.resources = bundle_->resources().string();
        wizard_ = std::make_unique<test::WizardFixture>(options);
        WizardState& state = wizard_->state();
        state.setShowDetails(true);
        wizard_->view->resize(520, 400);
        wizard_->view->show();
        // From the welcome page to the licence, to the source, to the components, and then
        // Install, which starts the build. Accepting and choosing a source come before the step
        // that needs them.
        state.next();
        state.setAccepted(true);
        state.next();
        state.sourceChosen(std::string("/tmp"));
        state.next();
        state.next();
        ASSERT_TRUE(wizard_->installer().phase().isRunning());
    }

    // Destroyed after wizard_, which is declared below it, so the script's folder exists as long
    // as the installer that runs it.
    std::unique_ptr<test::TestBundle> bundle_;
    std::unique_ptr<test::WizardFixture> wizard_;
};

TEST_F(LongLines, ALineOfAMegabyteShowsAsOneShortenedLineWithItsRealSize)
{
    constexpr std::size_t megabyte = 1'000'000;
    build(longLineBuilder(megabyte, false));
    ASSERT_TRUE(wizard_->waitFor([&] { return wizard_->installer().step() == 2; }));
    auto* page = qobject_cast<InstallingPage*>(wizard_->view->shownPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(wizard_->waitFor([&] { return page->detailsText()->text().endsWith("[2/2] after"); }));
    wizard_->view->grab();  // a whole frame, laid out and painted

    const std::vector<std::string>& tail = wizard_->installer().tail();
    ASSERT_EQ(tail.size(), 3u);
    // 1,000,000 / 1024 = 976.5625, shown as 976.56. Only the first keptLineBytes are kept, but the
    // size counts the whole line.
    EXPECT_EQ(tail[1], std::string(keptLineBytes, 'x') + " \u2026 (shortened, 976.56 KiB in all)");

    const QStringList shown = page->detailsText()->text().split('\n');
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
    FailedPage* page = nullptr;
    // The assignment inside the condition is meant: the page is fetched anew on each try until the
    // view has changed to the failed page.
    ASSERT_TRUE(
        wizard_->waitFor([&] { return (page = qobject_cast<FailedPage*>(wizard_->view->shownPage())); }));
    wizard_->view->grab();

    const std::string& report = wizard_->installer().phase().message();
    // The report's last line is printed with two spaces in front and comes without them. 256 *
    // 1024 bytes are exactly 256.00 KiB.
    ASSERT_EQ(report,
        "The build stopped at step 1 of 2: x\n" + std::string(keptLineBytes, 'x') +
            " \u2026 (shortened, 256.00 KiB in all)\nThe line above is long.");
    const QString shown = page->message()->text();
    EXPECT_LT(shown.size(), static_cast<qsizetype>(FailedPage::messageLimits.totalBytes));
    EXPECT_TRUE(shown.startsWith("The build stopped at step 1 of 2: x\nxxxx"));
    EXPECT_TRUE(shown.endsWith("\nThe line above is long.")) << shown.right(80).toStdString();

    // The screen text is kept under messageLimits, but a selection gives back the full report, so
    // copying loses nothing that the runner kept.
    page->message()->selectAll();
    EXPECT_EQ(page->message()->selectedText().toStdString(), report);
}

TEST_F(LongLines, EscapesCarriageReturnsAndOverridesShowAsATerminalWould)
{
    // The failure comes only once the test has seen the installing page: it says when.
    build("printf '[1/2] \\342\\200\\256title\\n'\n"
          "printf '\\033[01;31m\\033[Kerror:\\033[m\\033[K no such file\\n'\n"
          "printf ' 10%%\\r 55%%\\r100%% downloaded\\n'\n"
          "printf 'file \\342\\200\\256evil.sh\\n'\n"
          "while [ ! -e \"$0.seen\" ]; do sleep 0.05; done\n"
          "printf 'The build stopped at step 1 of 2: \\033[1mbold\\033[0m\\n'\n"
          "printf '  \\342\\200\\256live\\n'\n"
          "exit 1\n");
    InstallingPage* installing = nullptr;
    ASSERT_TRUE(wizard_->waitFor([&] {
        installing = qobject_cast<InstallingPage*>(wizard_->view->shownPage());
        return installing && installing->detailsText()->text().contains("file <RLO>");
    }));
    // Of the text separated by carriage returns only the last piece shows, as each overwrote the
    // one before. The override character appears as the visible mark <RLO>, so it cannot turn the
    // order of the letters round.
    EXPECT_TRUE(installing->detailsText()->text().startsWith(
        "[1/2] <RLO>title\nerror: no such file\n100% downloaded\nfile <RLO>evil.sh"))
        << installing->detailsText()->text().toStdString();
    EXPECT_EQ(installing->stepLine()->fullText(), "Step 1 of 2: <RLO>title");
    // The runner keeps the bytes as they came; only what shows is cleaned.
    EXPECT_EQ(wizard_->installer().tail()[1], "\x1B[01;31m\x1B[Kerror:\x1B[m\x1B[K no such file");
    // $0 is the path of the script, so this file is the one its loop waits for. Until it exists
    // the builder does not fail, and the installing page is not replaced before it has been read.
    std::ofstream(bundle_->resources() / "builder/src/build.sh.seen") << "";

    ASSERT_TRUE(wizard_->waitFor([&] { return wizard_->installer().phase().isFailed(); }));
    FailedPage* failed = nullptr;
    ASSERT_TRUE(
        wizard_->waitFor([&] { return (failed = qobject_cast<FailedPage*>(wizard_->view->shownPage())); }));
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
    // "busy" is a name of this test and not passed on as KSTI_PAGE: it opens the install sample
    // and then enlarges it below.
    const bool busy = page == "busy";
    Installer::Options options;
    options.environment = Environment {{"KSTI_PAGE", busy ? "install" : page}};
    options.resources = std::string(KESTRUNE_TEST_RESOURCES);
    WizardModel model(queue, {nullptr, &desktopOpener, &clipboard},
        {[] { return true; }, [] { return 100.0; }, [] {}}, test::homeLocations(), options);
    const PageServices screens;
    WizardFrame view(model.state(), screens);
    view.state().setShowDetails(true);
    view.state().timerTick(view.installer().started() + 420s);
    if (busy) {
        // A long title and more output than the box holds.
        showSample(view.installer(), [](RunnerSample& sample) {
            sample.stepTitle = sampleTitle + ", then " + sampleTitle;
            sample.tail = numberedLines(1, 150);
        });
    }
    QApplication::processEvents();
    // Work from the queue can post Qt events and the other way round, so the events are run on
    // both sides of the drain before the picture is taken.
    queue.drain();
    QApplication::processEvents();

    const QImage image = test::renderWidget(view, 2);
    if (const QByteArray folder = qgetenv("KESTRUNE_SCREEN_SHOTS"); !folder.isEmpty())
        image.save(QString::fromUtf8(folder) + "/install-" + GetParam() + ".png");

    // The banner stands at the left on the installing and finished pages; the failed page
    // has the page header there.
    const QColor left = test::pixelAt(image, 80, 250);
    if (page == "failed") {
        ASSERT_NE(qobject_cast<FailedPage*>(view.shownPage()), nullptr);
        EXPECT_EQ(test::pixelAt(image, 100, 200), QColor(Qt::white));  // inside the message box
    } else {
        EXPECT_LT(left.lightness(), 128);  // the scene's hills
    }
    if (page == "install" || busy) {
        ASSERT_NE(qobject_cast<InstallingPage*>(view.shownPage()), nullptr);
        EXPECT_EQ(test::pixelAt(image, 510, 40), QColor(0xEC, 0xE9, 0xD8));
    }
    if (busy) {
        auto* page = qobject_cast<InstallingPage*>(view.shownPage());
        EXPECT_TRUE(page->detailsScroll()->isAtEnd());
        // Being at the end could also be true of a box whose text fits; a position above 0 proves
        // that it has scrolled.
        EXPECT_GT(page->detailsScroll()->scrollPosition(), 0);
        EXPECT_TRUE(page->stepLine()->text().endsWith(QChar(0x2026)));
    }
    if (page == "done") {
        ASSERT_NE(qobject_cast<FinishedPage*>(view.shownPage()), nullptr);
        EXPECT_EQ(test::pixelAt(image, 510, 40), QColor(Qt::white));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, InstallPageInWindow, ::testing::Values("install", "busy", "done", "failed"));

}  // namespace
}  // namespace kestrune
