#include "platform/source_chooser.h"

#include "private_bus.h"
#include "temp_folder.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::waitUntil;

const QString message = QStringLiteral(
    "Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder");

QString qPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// A Downloads folder with an installer file and two game folders, names not all ASCII.
class SourceChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(game / "Data");
        fs::create_directory(other);
        std::ofstream(installer) << "MZ";
    }

    // Opens the dialog without blocking and waits until it shows the start folder's content.
    void open(FileOrFolderDialog& dialog)
    {
        dialog.open();
        ASSERT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
    }

    TempFolder temp;
    const fs::path downloads = temp.path() / "Downloads";
    const fs::path game = downloads / "Kestrune Spiel (Überarbeitet)";
    const fs::path other = downloads / "другая игра";
    const fs::path installer = downloads / "setup_kestrune_1.0_(ñ).exe";
};

TEST_F(SourceChooser, StartsInTheGivenFolderWithTheMessageShownAndNoTypeFilter)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
    open(dialog);
    EXPECT_EQ(dialog.directory().absolutePath(), qPath(downloads));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);

    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("message"));
    const bool inTheDialog = label && label->isVisible() && label->text() == message;
    EXPECT_TRUE(inTheDialog || dialog.windowTitle() == message) << "the message is not shown";
    EXPECT_TRUE(dialog.chooseFolderButton()->isVisible());

    // No filter: every kind of file is listed.
    EXPECT_TRUE(dialog.nameFilters().isEmpty() ||
        dialog.nameFilters() == QStringList {QStringLiteral("All Files (*)")})
        << dialog.nameFilters().join(';').toStdString();
    if (const char* shot = std::getenv("KESTRUNE_CHOOSER_SHOT")) {
        dialog.setDirectory(qPath(downloads));
        waitUntil([] { return false; }, 500);
        dialog.grab().save(QString::fromUtf8(shot));
    }
    dialog.reject();
}

TEST_F(SourceChooser, AMissingStartFolderStartsAtHome)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(temp.path() / "no such folder"));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir::homePath());
    FileOrFolderDialog noStart(nullptr, message, QString());
    EXPECT_EQ(noStart.directory().absolutePath(), QDir::homePath());
}

TEST_F(SourceChooser, OpenTakesTheSelectedFileOrFolderAsItsBytesOnDisk)
{
    for (const fs::path& chosen : {installer, game, other}) {
        SCOPED_TRACE(chosen.string());
        FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
        open(dialog);
        dialog.selectFile(qPath(chosen));
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.choice(), chosen.string());
    }
}

TEST_F(SourceChooser, ChooseThisFolderTakesTheFolderShown)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
    open(dialog);
    dialog.setDirectory(qPath(game));
    QTest::mouseClick(dialog.chooseFolderButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.choice(), game.string());
}

TEST_F(SourceChooser, CancelChoosesNothingEvenWithSomethingSelected)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
    open(dialog);
    dialog.selectFile(qPath(installer));
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.choice(), std::nullopt);
}

TEST_F(SourceChooser, NothingIsChosenWhileTheDialogIsOpen)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
    open(dialog);
    dialog.selectFile(qPath(installer));
    EXPECT_EQ(dialog.choice(), std::nullopt);
    dialog.reject();
}

TEST_F(SourceChooser, DoubleClickingAFolderEntersItInsteadOfChoosingIt)
{
    FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
    open(dialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The list of files, in whichever of its two views shows.
    QAbstractItemView* view = nullptr;
    for (const char* name : {"treeView", "listView"})
        if (auto* candidate = dialog.findChild<QAbstractItemView*>(QLatin1String(name));
            candidate && candidate->isVisible())
            view = candidate;
    ASSERT_NE(view, nullptr);

    QModelIndex folder;
    ASSERT_TRUE(waitUntil([&] {
        folder = model->index(qPath(game));
        return folder.isValid() && model->rowCount(model->index(qPath(downloads))) == 3;
    }));
    // The view may show the model through a proxy.
    QModelIndex shown;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (index.data().toString() == folder.data().toString()) shown = index;
    }
    ASSERT_TRUE(shown.isValid());
    const QPoint centre = view->visualRect(shown).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);

    EXPECT_TRUE(waitUntil([&] { return dialog.directory().absolutePath() == qPath(game); }, 5000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.choice(), std::nullopt);
    dialog.reject();
}

// Points HOME and the XDG configuration at a temporary folder while it lives.
class TemporaryHome {
public:
    explicit TemporaryHome(const fs::path& home)
        : home_(qgetenv("HOME")),
          config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QByteArray::fromStdString(home.string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray home_, config_;
    bool hadConfig_;
};

TEST(DownloadsFolder, IsTheUsersDownloadsFolderOnlyWhenItExists)
{
    TempFolder temp;
    TemporaryHome home(temp.path());
    EXPECT_EQ(downloadsFolder(), QString());

    fs::create_directory(temp.path() / "Downloads");
    EXPECT_EQ(downloadsFolder(), qPath(temp.path() / "Downloads"));

    // A Downloads folder named in the user's XDG settings, in another language.
    fs::create_directories(temp.path() / ".config");
    fs::create_directory(temp.path() / "Téléchargements");
    std::ofstream(temp.path() / ".config" / "user-dirs.dirs")
        << "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n";
    EXPECT_EQ(downloadsFolder(), qPath(temp.path() / "Téléchargements"));
}

// Everything below folder, as paths relative to it.
std::set<std::string> entriesBelow(const fs::path& folder)
{
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string());
    return entries;
}

// Run by the test below in a process of its own: the chooser opened and closed three times in
// $HOME/Downloads, a file taken, a folder taken, and once cancelled.
TEST(SourceChooserAtHome, OpensAndClosesInTheHomeItWasGiven)
{
    if (!qEnvironmentVariableIsSet("KESTRUNE_CHOOSER_AT_HOME"))
        GTEST_SKIP() << "run by WritesNothingUnderHome";
    const fs::path downloads = fs::path(qgetenv("HOME").toStdString()) / "Downloads";
    for (const fs::path& chosen : {downloads / "setup_kestrune_1.0.exe", downloads / "game"}) {
        FileOrFolderDialog dialog(nullptr, message, qPath(downloads));
        dialog.open();
        ASSERT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
        dialog.selectFile(qPath(chosen));
        dialog.accept();
        EXPECT_EQ(dialog.choice(), chosen.string());
    }
    FileOrFolderDialog cancelled(nullptr, message, qPath(downloads));
    cancelled.open();
    cancelled.reject();
}

// Qt's own dialog keeps a history and the last folder in the user's settings when it goes away.
// The chooser runs in a fresh process whose HOME is a temporary folder, so that Qt looks for the
// user's settings there as a fresh start of the wizard does; afterwards that folder holds only
// what the test put there.
TEST(SourceChooserAtHome, WritesNothingUnderHome)
{
    TempFolder home;
    fs::create_directory(home.path() / "Downloads");
    std::ofstream(home.path() / "Downloads" / "setup_kestrune_1.0.exe") << "MZ";
    fs::create_directory(home.path() / "Downloads" / "game");
    const std::set<std::string> before = entriesBelow(home.path());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), qPath(home.path()));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("KESTRUNE_CHOOSER_AT_HOME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KESTRUNE_TEST_KEEP_HOME"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=SourceChooserAtHome.OpensAndClosesInTheHomeItWasGiven")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(entriesBelow(home.path()), before);
}

}  // namespace
}  // namespace kestrune
