// Removing the built game from real folders into the real freedesktop trash: an ordinary game, a
// link inside it to a folder outside, parts nobody may read, a disk without a trash, a menu entry
// that is another program's, and a removal while another installer builds.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/file_tree.h"
#include "engine/installer/build_lock.h"
#include "engine/installer/game_removal.h"
#include "platform/desktop_trash.h"
#include "platform/freedesktop_menu.h"
#include "product/desktop_words.h"
#include "support/file_text.h"
#include "support/temp_folder.h"
#include "support/test_main_queue.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, because opening an ofstream does not create them. A file
// already there is replaced whole, which is how a later test swaps the menu entry that BuiltHome
// wrote.
void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A home as a finished build leaves it, with the trash in its own data folder.
struct BuiltHome {
    // Declared first because the paths below are built from it in declaration order. It is also
    // destroyed last, after the menu.
    test::TempFolder folder;
    fs::path home = folder.path() / "home";
    fs::path dataHome = home / ".local/share";
    fs::path app = home / "Applications/Kestrune Native.app";
    fs::path support = home / "Library/Application Support/Kestrune Native";
    fs::path entry = dataHome / "applications" / (std::string(gameEntryId) + ".desktop");
    fs::path icon = dataHome / "icons/hicolor/64x64/apps" / (std::string(gameEntryId) + ".png");
    fs::path source = home / "Downloads/setup_kestrune_1.0.exe";
    FreedesktopMenu menu {gameEntryWords};

    // The sizes matter to the tests: 40000 bytes in the game and 90000 in the working files give
    // the 130000 that the first test expects in the trash. XDG_DATA_HOME is set here, so a
    // BuiltHome must exist before anything is moved to the trash, or the move would go to the real
    // user's data folder.
    BuiltHome()
    {
        write(app / "AppRun", "#!/bin/sh\n");
        write(app / "game/lithtech.exe", std::string(40000, 'x'));
        write(support / "game/lithtech.exe", std::string(90000, 'y'));
        write(support / "tools/ffmpeg", "tool");
        write(support / "logs/build.log", "[1/13] ...\n");
        // An empty file is enough, since the tests take and release a lock on it and never read
        // it. It lies inside the support folder, so that folder cannot simply be moved away whole.
        write(support / "build.lock", "");
        write(entry, gameDesktopEntry(app.string(), true));
        write(icon, "png");
        write(source, "the user's own installer");
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    // The variable is cleared, not put back to an earlier value, so two BuiltHomes must not
    // overlap: the first to go would take the setting from the other.
    ~BuiltHome() { ::unsetenv("XDG_DATA_HOME"); }

    // The result carries a pointer to this object's menu, so the BuiltHome must outlive any
    // GameRemoval made from it. The tests declare the home before the run for that reason.
    RemovalPlaces places() const
    {
        return {app.string(), dataHome.string(), support.string(), (support / "build.lock").string(),
            {source.string()}, &menu};
    }
    fs::path trashFiles() const { return dataHome / "Trash/files"; }
    fs::path trashInfo() const { return dataHome / "Trash/info"; }
};

// The queue and the trash are declared before the removal that is handed them, so they are built
// before it and destroyed after it.
struct Removal {
    test::TestMainQueue queue;
    FreedesktopTrash trash;
    GameRemoval removal;

    // Construction returns only after the listing has been waited for, so a test can read items()
    // straight away.
    explicit Removal(const RemovalPlaces& places)
        : removal(queue, trash, places)
    {
        reach(GameRemoval::Stage::listed);
    }
    // ASSERT_TRUE returns from this helper only. After a timeout the failure is recorded, but the
    // calling test goes on.
    void reach(GameRemoval::Stage stage)
    {
        ASSERT_TRUE(queue.runUntil([&] { return removal.stage() == stage; }));
    }
    // Waits for whichever stage ends or pauses the removal: done, a question to the user, or a
    // refusal. The result of the wait is not checked here, so each caller must check the stage
    // itself; a timeout shows up there as the wrong stage.
    void removeAll()
    {
        removal.remove();
        queue.runUntil([&] {
            const auto stage = removal.stage();
            return stage == GameRemoval::Stage::finished || stage == GameRemoval::Stage::askingToDelete ||
                stage == GameRemoval::Stage::refused;
        });
    }
};

bool listed(const GameRemoval& removal, RemovalItem::Kind kind)
{
    for (const RemovalItem& item : removal.items())
        if (item.kind == kind) return true;
    return false;
}

TEST(GameRemoval, AnOrdinaryGameGoesToTheTrashWithItsEntryAndWorkingFilesAndTheSourceStays)
{
    BuiltHome home;
    Removal run(home.places());
    // Three items, though more paths than that: the game, the menu entry together with its icon,
    // and the working files.
    ASSERT_EQ(run.removal.items().size(), 3u);
    for (const RemovalItem& item : run.removal.items()) EXPECT_GT(item.bytes(), 0u);
    // The third item must be the working files, as only they contain the 90000-byte file.
    EXPECT_GE(run.removal.items()[2].bytes(), 90000u);

    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_TRUE(run.removal.outcome().failed.empty());
    // 40000 + 90000 = 130000 from the two large files alone. The small files add to that, hence
    // "at least" and not an exact sum.
    EXPECT_GE(run.removal.outcome().trashedBytes(), 130000u);
    EXPECT_FALSE(fs::exists(home.app));
    EXPECT_FALSE(fs::exists(home.entry));
    EXPECT_FALSE(fs::exists(home.icon));
    EXPECT_TRUE(fs::exists(home.trashFiles() / "Kestrune Native.app/game/lithtech.exe"));
    // The freedesktop trash keeps a .trashinfo file beside each trashed item, with its old path
    // and the deletion time. Without it a file manager could not restore the game.
    EXPECT_TRUE(fs::exists(home.trashInfo() / "Kestrune Native.app.trashinfo"));
    // The working folders are trashed one by one, so tools lies directly in the trash and not
    // under a "Kestrune Native" folder.
    EXPECT_TRUE(fs::exists(home.trashFiles() / "tools/ffmpeg"));
    // The lock stays where a waiting build looks for it; the user's installer is untouched.
    EXPECT_TRUE(fs::exists(home.support / "build.lock"));
    EXPECT_FALSE(fs::exists(home.support / "game"));
    EXPECT_EQ(test::fileText(home.source), "the user's own installer");
}

TEST(GameRemoval, WithoutTheWorkingFilesOnlyTheGameAndItsEntryGo)
{
    BuiltHome home;
    Removal run(home.places());
    // Has to be chosen before remove() is called; the listing itself has already been made with
    // the working files in it.
    run.removal.setWithWorkingFiles(false);
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(home.app));
    EXPECT_TRUE(fs::exists(home.support / "game/lithtech.exe"));
    EXPECT_TRUE(fs::exists(home.support / "tools/ffmpeg"));
}

// Each way a link can point out of the game: to the home folder itself, to a folder beside it.
TEST(GameRemoval, ALinkInsideTheGameToTheHomeFolderLeavesTheHomeAsItWas)
{
    BuiltHome home;
    write(home.home / "Documents/letter.txt", "dear");
    // This link leads to a folder that contains the game itself. A walk that followed it would
    // come round to the game again, and would also reach the installer in Downloads.
    fs::create_directory_symlink(home.home, home.app / "home");
    fs::create_directory_symlink(home.home / "Documents", home.app / "game/documents");
    Removal run(home.places());
    // The link is counted as itself, not as the home it points at.
    EXPECT_LT(run.removal.items()[0].bytes(), 200000u);
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_EQ(test::fileText(home.home / "Documents/letter.txt"), "dear");
    EXPECT_EQ(test::fileText(home.source), "the user's own installer");
    // is_symlink looks at the entry itself, so this shows that the link was moved as a link and
    // not replaced by a copy of the home.
    EXPECT_TRUE(fs::is_symlink(home.trashFiles() / "Kestrune Native.app/home"));
}

TEST(FileTree, DeletingForGoodTakesTheLinkNotWhatItPointsAt)
{
    test::TempFolder folder;
    write(folder.path() / "outside/keep.txt", "kept");
    write(folder.path() / "tree/a/b.txt", "b");
    fs::create_directory_symlink(folder.path() / "outside", folder.path() / "tree/a/out");
    fs::create_symlink(folder.path() / "outside/keep.txt", folder.path() / "tree/file-link");
    // An empty result is how deleteTree reports success. The tree holds both a link to a folder
    // and a link to a file, as a delete could go wrong on either.
    EXPECT_TRUE(deleteTree((folder.path() / "tree").string()).empty());
    EXPECT_FALSE(fs::exists(folder.path() / "tree"));
    EXPECT_EQ(test::fileText(folder.path() / "outside/keep.txt"), "kept");
    // A path that is itself a link: the link goes, its target stays.
    fs::create_directory_symlink(folder.path() / "outside", folder.path() / "link");
    EXPECT_TRUE(deleteTree((folder.path() / "link").string()).empty());
    // fs::exists would follow the link and so answer for the target; is_symlink asks about the
    // link alone.
    EXPECT_FALSE(fs::is_symlink(folder.path() / "link"));
    EXPECT_EQ(test::fileText(folder.path() / "outside/keep.txt"), "kept");
}

TEST(GameRemoval, PartsNobodyMayReadAreMeasuredAsFarAsVisibleAndGoWhole)
{
    BuiltHome home;
    write(home.app / "locked/inside.bin", std::string(5000, 'z'));
    // With no permissions at all the folder can be neither listed nor entered by an ordinary user,
    // so its 5000 bytes may be missing from the count. Root gets in regardless, which is why the
    // check below asks only for more than zero.
    fs::permissions(home.app / "locked", fs::perms::none);
    Removal run(home.places());
    EXPECT_GT(run.removal.items()[0].bytes(), 0u);
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(home.app));
    // The game and the trash are under one temporary folder, so the move can be a rename of the
    // top folder, which has no need to open the locked one inside.
    EXPECT_TRUE(fs::exists(home.trashFiles() / "Kestrune Native.app/locked"));
    // Access is given back so that the temporary folder can be cleared afterwards; a folder
    // without permissions cannot be emptied by an ordinary user.
    fs::permissions(home.trashFiles() / "Kestrune Native.app/locked", fs::perms::owner_all);
}

TEST(FileTree, DeletingForGoodOpensUpFoldersOfOurOwnThatNobodyMayRead)
{
    test::TempFolder folder;
    write(folder.path() / "tree/locked/inside.bin", "z");
    // Removing inside.bin needs write and search permission on its folder. The owner may still
    // change the mode of a folder set to none, and that is what leaves deleteTree a way in.
    fs::permissions(folder.path() / "tree/locked", fs::perms::none);
    EXPECT_TRUE(deleteTree((folder.path() / "tree").string()).empty());
    EXPECT_FALSE(fs::exists(folder.path() / "tree"));
}

TEST(GameRemoval, AnEntryThatRunsAnotherProgramStaysWithItsIcon)
{
    BuiltHome home;
    // The other program has the same folder name, "Kestrune Native.app", in another place.
    // Matching on the name alone would wrongly take this entry, so the whole path has to count.
    write(home.entry, gameDesktopEntry("/opt/other/Kestrune Native.app", true));
    Removal run(home.places());
    EXPECT_FALSE(listed(run.removal, RemovalItem::Kind::menuEntry));
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(home.app));
    EXPECT_TRUE(fs::exists(home.entry));
    // The icon goes or stays with the entry: the entry that was left would otherwise lose its
    // picture.
    EXPECT_TRUE(fs::exists(home.icon));
}

TEST(GameRemoval, EntryRunsAppReadsOnlyTheMainGroupsExec)
{
    const std::string app = "/home/you/Applications/Kestrune Native.app";
    const std::string ours = gameDesktopEntry(app, false);
    EXPECT_TRUE(entryRunsApp(ours, app));
    EXPECT_FALSE(entryRunsApp(ours, "/home/you/Applications/Other.app"));
    EXPECT_FALSE(entryRunsApp("[Desktop Entry]\nExec=/usr/bin/something\n", app));
    // The command is the right one for this app but stands in an action group, with no [Desktop
    // Entry] group at all, so it must not count.
    EXPECT_FALSE(entryRunsApp("[Desktop Action x]\nExec=" + execArgument(app + "/AppRun") + "\n", app));
    EXPECT_FALSE(entryRunsApp("", app));
}

TEST(GameRemoval, WhileAnotherInstallerBuildsNothingIsTouched)
{
    BuiltHome home;
    // This lock is held in the same process as the removal, so the test relies on two BuildLock
    // objects excluding each other even there.
    BuildLock otherInstaller;
    ASSERT_EQ(otherInstaller.take((home.support / "build.lock").string()), BuildLock::Outcome::taken);
    // Listing works while the lock is held elsewhere; only remove() is refused.
    Removal run(home.places());
    run.removeAll();
    EXPECT_EQ(run.removal.stage(), GameRemoval::Stage::refused);
    EXPECT_TRUE(fs::exists(home.app / "AppRun"));
    EXPECT_TRUE(fs::exists(home.support / "game/lithtech.exe"));
    // Not even an empty trash folder was made, so the refusal came before the first move.
    EXPECT_FALSE(fs::exists(home.dataHome / "Trash"));
    // Once that build is over, Remove works.
    otherInstaller.release();
    // The same GameRemoval is asked a second time: a refusal is not final, and the list need not
    // be made anew.
    run.removeAll();
    EXPECT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(home.app));
}

TEST(GameRemoval, ABuildCannotTakeTheLockWhileTheRemovalHoldsIt)
{
    BuiltHome home;
    struct HoldingTrash final : Trash {
        fs::path lock;
        // Starts at the value the test does not want, so that a removal which never calls
        // moveToTrash fails the check instead of passing unnoticed.
        BuildLock::Outcome seen = BuildLock::Outcome::taken;
        bool moveToTrash(const std::string&) override
        {
            BuildLock build;
            seen = build.take(lock.string());
            // Reporting failure for every path makes the removal stop and ask, and leaves all the
            // files in place.
            return false;
        }
    } trash;
    trash.lock = home.support / "build.lock";
    test::TestMainQueue queue;
    GameRemoval removal(queue, trash, home.places());
    ASSERT_TRUE(queue.runUntil([&] { return removal.stage() == GameRemoval::Stage::listed; }));
    removal.remove();
    ASSERT_TRUE(queue.runUntil([&] { return removal.stage() == GameRemoval::Stage::askingToDelete; }));
    EXPECT_EQ(trash.seen, BuildLock::Outcome::heldElsewhere);
    removal.keep();
    // No queue is run between keep() and this check, so keep() must reach the finished stage
    // before it returns.
    EXPECT_EQ(removal.stage(), GameRemoval::Stage::finished);
    // The game, the entry, its icon and the three working folders; never the lock.
    EXPECT_EQ(removal.outcome().kept.size(), 6u);
}

TEST(GameRemoval, OnlyAPackagedInstallerIsOfferedInTheGamesMenuEntry)
{
    struct Case {
        std::string executable;
        std::string expected;
    };
    // Being under /usr or /opt is not enough: "/usr/../home/you" starts with /usr but leads out of
    // it. A /tmp/.mount_ path is where a running AppImage is mounted, and it is gone once the
    // program quits, so a menu entry must not point there.
    const std::vector<Case> cases = {
        {"/usr/lib/kestrune-native-installer/bin/kestrune-installer",
            "/usr/lib/kestrune-native-installer/bin/kestrune-installer"},
        {"/opt/kestrune/bin/kestrune-installer", "/opt/kestrune/bin/kestrune-installer"},
        {"/home/you/Downloads/kestrune/bin/kestrune-installer", ""},
        {"/tmp/.mount_kestrune/bin/kestrune-installer", ""},
        {"/usr/../home/you/kestrune-installer", ""},
        {"/usr/home/you/bin/kestrune-installer", ""},  // a home folder under /usr is still a home
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stableInstallerPath(c.executable, "/usr/home/you"), c.expected) << c.executable;

    const std::string app = "/home/you/Applications/Kestrune Native.app";
    // The space in "k i" is deliberate: unquoted, the Exec line would be split into two arguments,
    // so the expected text below has the path in quotes.
    const std::string entry = gameDesktopEntry(app, true, std::nullopt, "/usr/lib/k i/kestrune-installer");
    EXPECT_NE(entry.find("Actions=remove;\n"), std::string::npos);
    EXPECT_NE(
        entry.find(
            "[Desktop Action remove]\nName=Remove Kestrune Native\nExec=\"/usr/lib/k i/kestrune-installer\" "
            "--remove\n"),
        std::string::npos);
    // The action's own Exec does not make another program's entry look like ours, nor ours not.
    EXPECT_TRUE(entryRunsApp(entry, app));
    // With no installer path given, the entry must not announce an action, since there would be no
    // command behind it.
    EXPECT_EQ(gameDesktopEntry(app, true).find("Actions="), std::string::npos);
}

// Where the home trash cannot be made, nothing lands beside the program instead: the entry stays.
TEST(FreedesktopTrash, ATrashThatCannotBeMadeTakesNothing)
{
    test::TempFolder folder;
    const fs::path dataHome = folder.path() / "data";
    write(dataHome / "Trash", "a file where the trash would go");
    write(folder.path() / "game/AppRun", "x");
    // An empty working folder of the test's own, so that anything dropped there through a relative
    // path is noticed at the end.
    const fs::path cwd = folder.path() / "cwd";
    fs::create_directories(cwd);
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    FreedesktopTrash trash;
    // The result is kept and judged later, so that the environment and the working folder, which
    // the whole process shares, are put back before any check.
    const bool moved = trash.moveToTrash((folder.path() / "game").string());
    ::unsetenv("XDG_DATA_HOME");
    fs::current_path(before);
    if (moved) {
        // A Qt that finds another trash for it: then it must be a real one, not the working folder.
        EXPECT_FALSE(fs::exists(folder.path() / "game"));
    } else {
        EXPECT_TRUE(fs::exists(folder.path() / "game/AppRun"));
    }
    EXPECT_TRUE(fs::is_empty(cwd)) << "the trash went into the working folder";
}

// A data folder that does not exist yet is made, and its trash holds what was removed.
TEST(FreedesktopTrash, MakesTheDataFolderForTheHomeTrash)
{
    test::TempFolder folder;
    // Neither "new" nor "data" exists, so two levels have to be made before the trash itself.
    const fs::path dataHome = folder.path() / "new/data";
    write(folder.path() / "game/AppRun", "x");
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    FreedesktopTrash trash;
    // EXPECT and not ASSERT: a failure must not return before the variable is unset, or later
    // tests would inherit it.
    EXPECT_TRUE(trash.moveToTrash((folder.path() / "game").string()));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(fs::exists(dataHome / "Trash/files/game/AppRun"));
    EXPECT_TRUE(fs::exists(dataHome / "Trash/info/game.trashinfo"));
}

// A small disk of its own where no trash can be made: the trash's folder name is taken by a file.
class DiskWithoutTrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        mountPoint = home.home / "Applications";
        // The built game is moved aside before the mount, because a mount hides whatever was in
        // the folder beneath it. It is copied back onto the new disk afterwards, so home.app is
        // still the right path.
        fs::rename(home.app.parent_path(), home.folder.path() / "apps-before");
        fs::create_directories(mountPoint);
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=8m") != 0)
            GTEST_SKIP() << "mounting a tmpfs needs root: " << std::strerror(errno);
        // Set only after a successful mount. TearDown runs after a skip too, and must then not
        // unmount anything.
        mounted = true;
        fs::copy(home.folder.path() / "apps-before", mountPoint, fs::copy_options::recursive);
        // On a disk other than the home's, the freedesktop trash is a folder named after the
        // user's number at the top of that disk, for example .Trash-0 for root.
        write(mountPoint / (".Trash-" + std::to_string(::getuid())), "no trash here");
        write(home.home / "Documents/letter.txt", "dear");
        fs::create_directory_symlink(home.home / "Documents", home.app / "documents");
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the temporary folder is cleared
        // without the disk in it. MNT_DETACH lets the unmount succeed even while something on the
        // disk is still in use.
        if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
    }
    BuiltHome home;
    fs::path mountPoint;
    bool mounted = false;
};

TEST_F(DiskWithoutTrash, TheGameIsDeletedForGoodOnlyWhenTheUserSaysSo)
{
    Removal run(home.places());
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::askingToDelete);
    // Only the game is on the small disk. The entry, the icon and the working files share a disk
    // with the home trash and can go there.
    ASSERT_EQ(run.removal.untrashable().size(), 1u);
    EXPECT_EQ(run.removal.untrashable()[0].path, home.app.string());
    EXPECT_TRUE(fs::exists(home.app / "AppRun"));
    // What could go to the trash is there already.
    EXPECT_FALSE(fs::exists(home.entry));
    run.removal.deleteForGood();
    // The deletion is waited for through the queue, unlike keep(), which finishes at once.
    run.reach(GameRemoval::Stage::finished);
    EXPECT_FALSE(fs::exists(home.app));
    ASSERT_EQ(run.removal.outcome().deleted.size(), 1u);
    EXPECT_GT(run.removal.outcome().deletedBytes(), 0u);
    // The game held a link to Documents, so the permanent deletion, too, must take the link and
    // leave the letter.
    EXPECT_EQ(test::fileText(home.home / "Documents/letter.txt"), "dear");
}

TEST_F(DiskWithoutTrash, KeepingLeavesTheGameWholeAndNamesIt)
{
    Removal run(home.places());
    run.removeAll();
    ASSERT_EQ(run.removal.stage(), GameRemoval::Stage::askingToDelete);
    run.removal.keep();
    EXPECT_EQ(run.removal.stage(), GameRemoval::Stage::finished);
    // Exactly one path: what already went to the trash is not named as kept.
    EXPECT_EQ(run.removal.outcome().kept, std::vector<std::string> {home.app.string()});
    EXPECT_TRUE(fs::exists(home.app / "game/lithtech.exe"));
}

}  // namespace
}  // namespace kestrune
