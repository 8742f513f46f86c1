// The built game's menu entry: the Exec quoting for awkward paths (checked by a real shell, by
// desktop-file-validate and by GLib's launcher), and what is written, replaced or left alone on disk.
#include "platform/freedesktop_menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "file_text.h"
#include "product/desktop_words.h"
#include "temp_folder.h"

using namespace kestrune;
namespace fs = std::filesystem;

namespace {

using test::fileText;

// The game's entry, added as the installer adds it.
MenuEntryOutcome addGameToMenu(const std::string& appFolder, const std::string& dataHome)
{
    // Each call makes a new FreedesktopMenu, so two builds added one after the other share only
    // what is on disk.
    return *FreedesktopMenu(gameEntryWords).addGame(appFolder, dataHome);
}

// Runs `command` under sh; its exit status, and its standard output and error in `output`.
int run(const std::string& command, std::string& output)
{
    // The command's error output is joined to its standard output, so a test that expects empty or
    // exact output also fails on a warning. The result is -1 when the pipe cannot be opened or the
    // command did not exit by itself, for example when a signal ended it.
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Nothing is special to the shell inside single quotes except the quote itself. Each one therefore
// closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The value of `key` in a desktop entry's text.
std::string valueOf(const std::string& entry, const std::string& key)
{
    // The first match in the whole text wins, whatever group it stands in. The "=" belongs to the
    // match, so "Comment" does not find "Comment[pt_BR]". A missing key and an empty value both
    // give an empty string.
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    return {};
}

// An application folder at `folder` with an executable AppRun and, when given, a .DirIcon.
void makeAppFolder(const fs::path& folder, const std::string& icon = {})
{
    fs::create_directories(folder);
    std::ofstream(folder / "AppRun") << "#!/bin/sh\necho started\n";
    // A new file has no execute permission, and without it AppRun does not count as one.
    fs::permissions(folder / "AppRun", fs::perms::owner_all, fs::perm_options::add);
    if (!icon.empty()) std::ofstream(folder / ".DirIcon", std::ios::binary) << icon;
}

// The first 24 bytes of a PNG of the given size: enough for anything that reads the header.
std::string pngHeader(unsigned width, unsigned height)
{
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The loop then adds width and height as four bytes each, highest first, so 256 becomes
    // 00 00 01 00.
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Each path carries something that the shell, the quoting or the percent codes of Exec treat
// specially. All are absolute and need not exist, since most tests use them only as text.
const char* const awkwardPaths[] = {
    "/home/you/Applications/Kestrune Native.app",
    "/home/you/My \"Games\"/Kestrune Native.app",
    "/home/you/it's/Kestrune Native.app",
    "/home/you/back\\slash/Kestrune Native.app",
    "/home/you/$HOME and `date`/Kestrune Native.app",
    "/home/you/100% done/Kestrune Native.app",
    "/home/you/%f %u/Kestrune Native.app",
    "/home/you/tab\there/Kestrune Native.app",
};

}  // namespace

TEST(ExecArgument, QuotesAndEscapesByTheTwoLayersOfTheDesktopEntryRules)
{
    struct Case {
        const char* path;
        const char* exec;
    };
    // The expected values are raw strings, so they read here as they stand in the entry file.
    const Case cases[] = {
        {"/a b/AppRun", R"("/a b/AppRun")"},
        {R"(/a "b"/AppRun)", R"("/a \\"b\\"/AppRun")"},
        {R"(/a\b)", R"("/a\\\\b")"},
        {"/a$HOME", R"("/a\\$HOME")"},
        {"/a`b`", R"("/a\\`b\\`")"},
        {"/100%", R"("/100%%")"},
        {"/it's", R"("/it's")"},
    };
    for (const Case& c : cases) EXPECT_EQ(execArgument(c.path), c.exec) << c.path;
}

// Inside double quotes the Exec rules are the shell's; so a shell, given the argument with the
// value's own escapes and the doubled percent signs undone, must read back the very path.
TEST(ExecArgument, AShellReadsBackThePathItNames)
{
    for (const char* path : awkwardPaths) {
        std::string argument;
        const std::string exec = execArgument(path);
        for (std::size_t i = 0; i < exec.size(); ++i) {
            // Undoes the string value's layer only. From \\" the first two characters give one
            // backslash and the quote is copied as it is, which leaves \" for the shell to undo.
            if (exec[i] == '\\' && i + 1 < exec.size()) {
                const char next = exec[++i];
                argument += next == 't' ? '\t' : next == 'n' ? '\n' : next;
            } else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
                // Takes the second of two percent signs and drops the first, as a launcher does
                // for %%.
                argument += exec[++i];
            } else {
                argument += exec[i];
            }
        }
        std::string output;
        // The argument brings its own double quotes. shellQuoted() carries it unchanged through
        // the shell that run() uses to the inner sh, which is the one that reads those quotes.
        // printf %s adds no newline, so the output can be compared with the path directly.
        ASSERT_EQ(run("sh -c " + shellQuoted("printf %s " + argument), output), 0) << path;
        EXPECT_EQ(output, path);
    }
}

TEST(GameMenuEntry, EveryAwkwardPathGivesAnEntryThatDesktopFileValidatePasses)
{
    test::TempFolder temp;
    for (const char* path : awkwardPaths) {
        const fs::path file = temp.path() / (std::string(gameEntryId) + ".desktop");
        // Every path writes the same file anew. The temporary stream closes at the end of the
        // statement, so the validator reads a complete entry.
        std::ofstream(file) << gameDesktopEntry(path, true);
        std::string output;
        EXPECT_EQ(run("desktop-file-validate " + shellQuoted(file.string()), output), 0) << path << "\n"
                                                                                         << output;
        // The validator can exit with 0 and still print warnings or hints, so its output has to be
        // empty as well.
        EXPECT_EQ(output, "") << path;
    }
}

TEST(GameMenuEntry, TheCommentInTheInstallersLanguageStandsBesideTheEnglishOne)
{
    test::TempFolder temp;
    // The tab in this text is deliberate: it must come out as the two characters \t, since the
    // value goes through the same string escapes as a path.
    const TranslatedText comment {
        "pt_BR", "O jogo Kestrune, compilado para este computador\tpelo instalador"};
    const std::string text = gameDesktopEntry("/opt/Kestrune Native.app", true, comment);
    EXPECT_EQ(valueOf(text, "Comment"),
        "The game Kestrune, built for this computer by the Kestrune Native Installer");
    EXPECT_EQ(
        valueOf(text, "Comment[pt_BR]"), "O jogo Kestrune, compilado para este computador\\tpelo instalador");
    const fs::path file = temp.path() / (std::string(gameEntryId) + ".desktop");
    std::ofstream(file) << text;
    std::string output;
    EXPECT_EQ(run("desktop-file-validate " + shellQuoted(file.string()), output), 0) << output;
    EXPECT_EQ(output, "");
    // A language with an empty text adds no line, so the entry equals the one made without a
    // translation.
    EXPECT_EQ(gameDesktopEntry("/opt/Kestrune Native.app", true, TranslatedText {"de", ""}),
        gameDesktopEntry("/opt/Kestrune Native.app", true));
}

TEST(GameMenuEntry, TheRemoveActionIsNamedInTheInstallersLanguageToo)
{
    test::TempFolder temp;
    const TranslatedText words {"de", "Das Spiel Kestrune", "Kestrune Native entfernen"};
    const std::string text =
        gameDesktopEntry("/opt/Kestrune Native.app", true, words, "/usr/lib/kestrune/kestrune-installer");
    // valueOf() takes the first match, and the main group has a Name of its own, so the search
    // must start at the action's group. If that group is absent, substr() throws and the test
    // fails.
    const std::string action = text.substr(text.find("[Desktop Action remove]"));
    EXPECT_EQ(valueOf(action, "Name"), "Remove Kestrune Native");
    EXPECT_EQ(valueOf(action, "Name[de]"), "Kestrune Native entfernen");
    const fs::path file = temp.path() / (std::string(gameEntryId) + ".desktop");
    std::ofstream(file) << text;
    std::string output;
    EXPECT_EQ(run("desktop-file-validate " + shellQuoted(file.string()), output), 0) << output;
    EXPECT_EQ(output, "");
}

TEST(GameMenuEntry, WritesTheEntryAndTheIconForAFolderWithAppRun)
{
    test::TempFolder temp;
    const fs::path app = temp.path() / "home/My \"Games\"/Kestrune Native.app";
    makeAppFolder(app, pngHeader(256, 256));
    const fs::path dataHome = temp.path() / "data";

    const MenuEntryOutcome outcome = addGameToMenu(app.string(), dataHome.string());
    ASSERT_EQ(outcome.kind, MenuEntryOutcome::Kind::written) << outcome.reason;
    const fs::path entry = dataHome / "applications/io.github.kestrune.KestruneNative.desktop";
    EXPECT_EQ(outcome.entryPath, entry.string());
    const std::string text = fileText(entry);
    // The file must be exactly what gameDesktopEntry() returns, so the tests on that text hold for
    // what is written to disk too.
    EXPECT_EQ(text, gameDesktopEntry(app.string(), true));
    EXPECT_EQ(valueOf(text, "Exec"), execArgument(app.string() + "/AppRun"));
    EXPECT_EQ(valueOf(text, "Categories"), "Game;");
    EXPECT_EQ(valueOf(text, "Icon"), gameEntryId);
    // The icon is filed under a folder named after its own size and must be copied byte for byte.
    EXPECT_EQ(fileText(dataHome / "icons/hicolor/256x256/apps/io.github.kestrune.KestruneNative.png"),
        pngHeader(256, 256));
    // The entry is written under this name first, so the name must be free again once the entry is
    // in place.
    EXPECT_FALSE(fs::exists(entry.string() + ".new"));
}

TEST(GameMenuEntry, ALaterBuildReplacesTheEntryAndAnIconOfAnotherSize)
{
    test::TempFolder temp;
    const fs::path dataHome = temp.path() / "data";
    const fs::path first = temp.path() / "first/Kestrune Native.app";
    const fs::path second = temp.path() / "second/Kestrune Native.app";
    // The two builds have icons of different sizes, which go to different folders. The second
    // therefore does not overwrite the first, and the old one has to be removed on purpose.
    makeAppFolder(first, pngHeader(128, 128));
    makeAppFolder(second, pngHeader(64, 64));
    ASSERT_EQ(addGameToMenu(first.string(), dataHome.string()).kind, MenuEntryOutcome::Kind::written);
    const MenuEntryOutcome outcome = addGameToMenu(second.string(), dataHome.string());
    ASSERT_EQ(outcome.kind, MenuEntryOutcome::Kind::written);

    EXPECT_EQ(fileText(outcome.entryPath), gameDesktopEntry(second.string(), true));
    EXPECT_FALSE(fs::exists(dataHome / "icons/hicolor/128x128/apps/io.github.kestrune.KestruneNative.png"));
    EXPECT_TRUE(fs::exists(dataHome / "icons/hicolor/64x64/apps/io.github.kestrune.KestruneNative.png"));
}

TEST(GameMenuEntry, AnIconThatIsNoSquarePngOfAThemeSizeLeavesTheEntryWithoutIcon)
{
    // One icon for each reason to refuse: no PNG at all, a PNG that is not square, and a square
    // one whose size of 100 is not accepted. The entry is still written each time, since a missing
    // icon is no reason to keep the game out of the menu.
    for (const std::string& icon : {std::string("not a picture"), pngHeader(256, 128), pngHeader(100, 100)}) {
        test::TempFolder temp;
        const fs::path app = temp.path() / "Kestrune Native.app";
        makeAppFolder(app, icon);
        const MenuEntryOutcome outcome = addGameToMenu(app.string(), (temp.path() / "data").string());
        ASSERT_EQ(outcome.kind, MenuEntryOutcome::Kind::written);
        EXPECT_EQ(valueOf(fileText(outcome.entryPath), "Icon"), "");
        EXPECT_FALSE(fs::exists(temp.path() / "data/icons"));
    }
}

TEST(GameMenuEntry, WritesNothingWithoutAnExecutableAppRun)
{
    test::TempFolder temp;
    const fs::path dataHome = temp.path() / "data";
    const fs::path missing = temp.path() / "missing/Kestrune Native.app";
    const fs::path empty = temp.path() / "empty/Kestrune Native.app";
    const fs::path notExecutable = temp.path() / "plain/Kestrune Native.app";
    fs::create_directories(empty);
    fs::create_directories(notExecutable);
    std::ofstream(notExecutable / "AppRun") << "#!/bin/sh\n";
    // Replaces all permissions with read and write for the owner, so nobody may execute the file.
    fs::permissions(notExecutable / "AppRun", fs::perms::owner_read | fs::perms::owner_write);

    for (const fs::path& app : {missing, empty, notExecutable})
        EXPECT_EQ(addGameToMenu(app.string(), dataHome.string()).kind, MenuEntryOutcome::Kind::noAppRun)
            << app;
    // Even the data folder is absent, so AppRun is checked before anything is created.
    EXPECT_FALSE(fs::exists(dataHome));
}

TEST(GameMenuEntry, AnUnwritableDataFolderIsReportedNotThrown)
{
    test::TempFolder temp;
    const fs::path app = temp.path() / "Kestrune Native.app";
    makeAppFolder(app);
    // An ordinary file stands where the data folder should be, so no folder can be made below it.
    // Unlike a folder without write permission, this also stops a test run as root.
    std::ofstream(temp.path() / "a-file") << "in the way";
    const MenuEntryOutcome outcome = addGameToMenu(app.string(), (temp.path() / "a-file").string());
    EXPECT_EQ(outcome.kind, MenuEntryOutcome::Kind::failed);
    EXPECT_NE(outcome.reason, "");
}

// What stands at the name a new entry or icon is written under (a link to another file, or a
// file left by an interrupted write) is removed, never written through.
TEST(GameMenuEntry, ALinkOrALeftOverAtTheNewFilesNameIsNeverWrittenThrough)
{
    struct Case {
        const char* what;
        bool link;
    };
    for (const Case c : {Case {"a link", true}, Case {"a left-over file", false}}) {
        SCOPED_TRACE(c.what);
        test::TempFolder temp;
        const fs::path app = temp.path() / "Kestrune Native.app";
        makeAppFolder(app, pngHeader(48, 48));
        const fs::path dataHome = temp.path() / "data";
        const fs::path entry = dataHome / "applications/io.github.kestrune.KestruneNative.desktop";
        const fs::path icon = dataHome / "icons/hicolor/48x48/apps/io.github.kestrune.KestruneNative.png";
        const fs::path precious = temp.path() / "precious";
        std::ofstream(precious) << "keep me\n";
        // Both the entry and the icon get something in the way, because each is written under its
        // own .new name.
        for (const fs::path& target : {entry, icon}) {
            const fs::path stale = target.string() + ".new";
            fs::create_directories(stale.parent_path());
            if (c.link)
                fs::create_symlink(precious, stale);
            else
                std::ofstream(stale) << "half written";
        }

        const MenuEntryOutcome outcome = addGameToMenu(app.string(), dataHome.string());
        ASSERT_EQ(outcome.kind, MenuEntryOutcome::Kind::written) << outcome.reason;
        // Had the writer opened the link, this file would now hold the entry or the icon.
        EXPECT_EQ(fileText(precious), "keep me\n");
        EXPECT_EQ(fileText(entry), gameDesktopEntry(app.string(), true));
        EXPECT_EQ(fileText(icon), pngHeader(48, 48));
        for (const fs::path& target : {entry, icon}) {
            // Moving the old link into place would also make the content checks above pass, so the
            // target must be a file of its own.
            EXPECT_FALSE(fs::is_symlink(target)) << target;
            // exists() on a path follows links and takes a link to nothing for absent.
            // symlink_status() looks at the name itself, so a left-over link counts whatever it
            // points to.
            EXPECT_FALSE(fs::exists(fs::symlink_status(target.string() + ".new"))) << target;
        }
    }
}

// GLib's launcher (gio launch, as GNOME's menu starts an entry) runs the game from each awkward
// path, a % in it included.
TEST(GameMenuEntry, GLibsLauncherStartsTheGameFromEveryAwkwardPath)
{
    for (const char* awkward : awkwardPaths) {
        SCOPED_TRACE(awkward);
        test::TempFolder temp;
        // Joined as text on purpose: the path operator / drops its left side when the right side
        // is absolute, which would lead outside the temporary folder.
        const fs::path app = temp.path().string() + awkward;
        makeAppFolder(app);
        // Writing over AppRun keeps the execute permission that makeAppFolder() gave it. The new
        // script stores the path it was started by, and moves the file to its final name only when
        // complete, so the loop below never sees half a path.
        std::ofstream(app / "AppRun")
            << "#!/bin/sh\nprintf '%s' \"$0\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.ran\"\n";
        const fs::path dataHome = temp.path() / "data";
        const MenuEntryOutcome outcome = addGameToMenu(app.string(), dataHome.string());
        ASSERT_EQ(outcome.kind, MenuEntryOutcome::Kind::written) << outcome.reason;

        std::string output;
        EXPECT_EQ(run("gio launch " + shellQuoted(outcome.entryPath), output), 0) << output;
        const fs::path ran = app / "AppRun.ran";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // gio may return before the game has run, so the test looks for the file every 10 ms for
        // up to 20 seconds. If it never appears, the comparison below fails.
        while (!fs::exists(ran) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The script's own $0 must equal the real path, which shows that quoting, escapes and
        // percent signs were all undone on the way through the launcher.
        EXPECT_EQ(fileText(ran), (app / "AppRun").string());
    }
}
