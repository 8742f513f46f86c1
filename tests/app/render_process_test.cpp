// The installer's render options, run as the real program: what gets written, how it looks at
// its edges, what is said and what exit status comes back, with and without a display.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// What one run of the program left behind. The defaults describe a program that never started, and
// `run` returns them unchanged in that case.
struct Outcome {
    bool finished = false;  // false: still running when the time was up (then killed)
    // The exit code after a normal exit. It stays -1 when the program did not start, crashed or
    // was killed, so such a run cannot pass for status 0 or 1.
    int status = -1;
    QString out;
    QString err;
};

// GoogleTest builds a new fixture for each test and each table row, so every one works in its own
// `folder`, while several runs within one test share it.
class RenderProcess : public ::testing::Test {
protected:
    test::TempFolder folder;

    QString at(const char* name) const { return QString::fromStdString((folder.path() / name).string()); }

    // Runs the bundle's installer in the temporary folder with HOME there, no display, and no
    // desktop session, plus `extra` variables.
    Outcome run(const QStringList& arguments, const QStringList& extra = {}, int timeoutMs = 15000) const
    {
        // Starts from the inherited environment, then takes out what could supply a display or
        // choose the page, so the result does not depend on the desktop the tests run on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "KSTI_PAGE"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(folder.path().string()));
        // Comes after the removals so that a test can put a removed variable back. The split is at
        // the first `=` only: `A=b=c` sets A to `b=c`.
        for (const QString& pair : extra) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(folder.path().string()));
        process.start(QStringLiteral(KESTRUNE_INSTALLER), arguments);
        Outcome outcome;
        if (!process.waitForStarted(5000)) return outcome;
        outcome.finished = process.waitForFinished(timeoutMs);
        // A program that hangs is killed and then waited for, so that it has ended before its
        // status and output are read. `finished` stays false, which tells this apart from a crash.
        if (!outcome.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        // The exit code means something only after a normal exit.
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
        return outcome;
    }
};

// --- which picture the command line asks for ---

struct PrecedenceCase {
    const char* name;
    QStringList arguments;  // "P" and "I" stand for the page and icon paths
    const char* written;    // "page", "icon" or "" (the wizard starts instead)
};

// Prints the row's name in failure messages in place of its raw contents.
void PrintTo(const PrecedenceCase& c, std::ostream* out)
{
    *out << c.name;
}

// RenderProcess is already a `::testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second Test base.
class RenderPrecedence : public RenderProcess, public ::testing::WithParamInterface<PrecedenceCase> { };

TEST_P(RenderPrecedence, WritesWhatTheCommandLineAsksFor)
{
    // The table is built before any fixture exists, so it cannot know the temporary folder. The
    // letters are turned into real paths here, and other words such as `x` pass through as they
    // are.
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << (argument == "P" ? at("page.png") : argument == "I" ? at("icon.png") : argument);

    const std::string written = GetParam().written;
    // The wizard's window on the offscreen platform, ended by its first frame: proof that the
    // program started normally instead of rendering.
    const Outcome outcome = run(arguments, {"QT_QPA_PLATFORM=offscreen", "KSTI_QUIT_AFTER_FIRST_PAINT=1"});
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();

    // Both files are checked for every row, so a run that writes the second picture as well as the
    // right one fails too.
    EXPECT_EQ(QFileInfo::exists(at("page.png")), written == "page");
    EXPECT_EQ(QFileInfo::exists(at("icon.png")), written == "icon");
    if (written == "page") {
        // Twice the window's 520 by 400 points.
        EXPECT_EQ(QImage(at("page.png")).size(), QSize(1040, 800));
    } else if (written == "icon") {
        EXPECT_EQ(QImage(at("icon.png")).size(), QSize(1024, 1024));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RenderPrecedence,
    ::testing::Values(PrecedenceCase {"page", {"--render-page", "P"}, "page"},
        PrecedenceCase {"icon", {"--render-icon", "I"}, "icon"},
        PrecedenceCase {"pageThenIcon", {"--render-page", "P", "--render-icon", "I"}, "page"},
        PrecedenceCase {"iconThenPage", {"--render-icon", "I", "--render-page", "P"}, "page"},
        PrecedenceCase {"pageLastAfterIcon", {"--render-icon", "I", "--render-page"}, "icon"},
        PrecedenceCase {"iconLast", {"x", "--render-icon"}, ""}, PrecedenceCase {"neither", {"P"}, ""},
        PrecedenceCase {"nothing", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the pictures ---

TEST_F(RenderProcess, PageIsTwicePointSizeWithItsTopCornersCutAway)
{
    const Outcome outcome = run({"--render-page", "page.png"});  // relative to the working folder
    ASSERT_TRUE(outcome.finished);
    ASSERT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "") << "a render that works says nothing";

    const QImage page = QImage(at("page.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(page.size(), QSize(1040, 800));
    // Points at most 3 pixels from a top corner along its edges. The last column is 1039, so x =
    // 1036 on the right mirrors x = 3 on the left.
    for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(3, 0), QPoint(0, 3),
             QPoint(1039, 0), QPoint(1038, 0), QPoint(1039, 1), QPoint(1036, 0), QPoint(1039, 3)})
        EXPECT_EQ(qAlpha(page.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The bottom corners, (0, 799) and (1039, 799), are opaque: only the top ones are cut. (20,
    // 20) bounds the cut from inside, so it cannot grow that far unnoticed.
    for (QPoint inside :
        {QPoint(520, 30), QPoint(520, 400), QPoint(0, 799), QPoint(1039, 799), QPoint(20, 20)})
        EXPECT_EQ(qAlpha(page.pixel(inside)), 255) << inside.x() << "," << inside.y();
}

TEST_F(RenderProcess, IconIsItsFullFrameWithATransparentMargin)
{
    const Outcome outcome = run({"--render-icon", at("icon.png")});
    ASSERT_TRUE(outcome.finished);
    ASSERT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");

    const QImage icon = QImage(at("icon.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(1024, 1024));
    // (110, 110) lies inside the square's 100-point margin lines and is still transparent, because
    // the square's corners are rounded; (120, 512), below, is as near to the left edge but halfway
    // down, and is opaque.
    for (QPoint margin : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 1023), QPoint(1023, 1023), QPoint(512, 3),
             QPoint(3, 512), QPoint(1020, 512), QPoint(110, 110)})
        EXPECT_EQ(qAlpha(icon.pixel(margin)), 0) << margin.x() << "," << margin.y();
    EXPECT_EQ(qAlpha(icon.pixel(512, 512)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(120, 512)), 255) << "the square reaches 100 points from the edge";
}

TEST_F(RenderProcess, PageFollowsKstiPage)
{
    // `run` removes KSTI_PAGE, so the first picture shows the page that opens by default; only the
    // second run sets the variable.
    ASSERT_EQ(run({"--render-page", at("welcome.png")}).status, 0);
    ASSERT_EQ(run({"--render-page", at("done.png")}, {"KSTI_PAGE=done"}).status, 0);
    const QImage welcome(at("welcome.png")), done(at("done.png"));
    // With the sizes known to be equal, a difference between the images can only come from what is
    // drawn.
    ASSERT_EQ(welcome.size(), done.size());
    EXPECT_NE(welcome, done) << "the finished screen's button row (Finish alone) differs from the welcome's";
}

// Whatever names a display, a render draws offscreen: a display that is not there is no failure.
TEST_F(RenderProcess, RendersWhateverTheDisplaySettingsSay)
{
    for (const QStringList& settings :
        {QStringList {"DISPLAY=:99"}, QStringList {"DISPLAY=:99", "QT_QPA_PLATFORM=xcb"},
            QStringList {"WAYLAND_DISPLAY=wayland-99", "QT_QPA_PLATFORM=wayland"}}) {
        // Without this, the picture from the previous settings would satisfy the size check even
        // if this run wrote nothing.
        QFile::remove(at("page.png"));
        const Outcome outcome = run({"--render-page", at("page.png")}, settings);
        ASSERT_TRUE(outcome.finished) << settings.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 0) << settings.join(' ').toStdString() << ": " << outcome.err.toStdString();
        EXPECT_EQ(QImage(at("page.png")).size(), QSize(1040, 800)) << settings.join(' ').toStdString();
    }
}

// --- failures: one line naming the path and the reason, status 1, nothing left behind ---

struct UnwritableCase {
    const char* name;
    const char* path;  // under the temporary folder unless absolute
    const char* reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each row is tried with both options, so the page and the icon must fail in the same way.
class RenderFailure : public RenderProcess, public ::testing::WithParamInterface<UnwritableCase> { };

TEST_P(RenderFailure, SaysWhyAndFails)
{
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // program runs. It stands where a path needs a folder, and `a-folder` stands where the picture
    // itself should go.
    std::ofstream(folder.path() / "a-file") << "not a folder\n";
    fs::create_directory(folder.path() / "a-folder");
    const QString path = GetParam().path[0] == '/' ? QString(GetParam().path) : at(GetParam().path);
    for (const char* option : {"--render-page", "--render-icon"}) {
        const Outcome outcome = run({option, path});
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.status, 1) << option;
        EXPECT_EQ(outcome.out, "");
        // One newline in all, and that one at the end, means exactly one complete line.
        EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.endsWith('\n'));
        EXPECT_TRUE(outcome.err.contains(path)) << outcome.err.toStdString();
        // Case is ignored because the table is in lower case while system messages may begin with
        // a capital.
        EXPECT_TRUE(outcome.err.contains(GetParam().reason, Qt::CaseInsensitive))
            << outcome.err.toStdString();
        // Asks for a regular file, not mere existence, since in the pathIsAFolder row the folder
        // at that path is there and must stay.
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    // Nothing else was left in the folder either (no temporary file).
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no fixed order. HOME and the working folder are this
    // folder too, so a stray file written to either would also show up in the list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> {"a-file", "a-folder"}));
}

INSTANTIATE_TEST_SUITE_P(Table, RenderFailure,
    ::testing::Values(UnwritableCase {"missingFolder", "no such folder/page.png", "no such file"},
        UnwritableCase {"folderIsAFile", "a-file/page.png", "not a directory"},
        // Not even root may create files here.
        UnwritableCase {"procfs", "/proc/kestrune-render-test.png", ""},
        UnwritableCase {"pathIsAFolder", "a-folder", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProcess, ReplacesAnOlderPictureWhole)
{
    // The square icon comes first, so the 1040 by 800 size read back at the same path can only
    // come from the second render.
    ASSERT_EQ(run({"--render-icon", at("icon.png")}).status, 0);
    ASSERT_EQ(run({"--render-page", at("icon.png")}).status, 0);
    EXPECT_EQ(QImage(at("icon.png")).size(), QSize(1040, 800)) << "a render replaces the file whole";
}

}  // namespace
}  // namespace kestrune
