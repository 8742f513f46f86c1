// What the engine asks of the desktop: keep the machine awake, show or open files,
// put text on the clipboard, offer the built game in the applications menu. The platform floor
// implements these; the defaults do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Held while a build runs; destroying it ends the keep-awake activity.
class KeepAwakeActivity {
public:
    virtual ~KeepAwakeActivity() = default;
};

class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    // Keeps the machine from idle sleep (the display may still sleep) until the
    // returned activity is destroyed. Null when the system refused or has no such service.
    virtual std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) = 0;
};

// What opens files, folders and web addresses the way the desktop does (macOS calls it the workspace).
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens a file or folder (an application folder: launches it) with the desktop's default handler.
    virtual void openFile(const std::string& path) = 0;
    // Opens a web address in the user's browser.
    virtual void openUrl(const std::string& url) = 0;
    // Shows the file selected in a file manager window.
    virtual void reveal(const std::string& path) = 0;
};

// The desktop's clipboard (macOS calls it the pasteboard).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's contents with plain text.
    virtual void setText(const std::string& text) = 0;
};

// A text in one language, `language` as desktop entries name it ("de", "pt_BR").
struct TranslatedText {
    std::string language;
    std::string text;
    std::string removeAction = {};  // the name of the entry's action that removes the game
};

// How adding the built game to the applications menu went.
struct MenuEntryOutcome {
    enum class Kind { written, noAppRun, failed };
    Kind kind = Kind::failed;
    std::string entryPath;  // where the entry is, or would have been
    std::string reason;     // for failed: what went wrong
    std::string appFolder;  // the application folder the entry is for
};

// The desktop's applications menu, where the built game is found and started from (on macOS,
// the Applications folder is that menu already).
class ApplicationsMenu {
public:
    virtual ~ApplicationsMenu() = default;
    // Adds (or replaces) the game's entry under the user's data folder `dataHome` when the
    // application folder `appFolder` holds an executable AppRun, with its icon when it has one.
    // Its comment is given in `comment`'s language too; with a `remover` (the installer's own
    // path), the entry also offers to remove the game. Nothing when there is no menu.
    virtual std::optional<MenuEntryOutcome> addGame(const std::string& appFolder, const std::string& dataHome,
        const std::optional<TranslatedText>& comment, std::string_view remover) = 0;
    // The files that make up the game's entry under `dataHome` (the entry and its icons) when the
    // entry there is the one for `appFolder`; none otherwise. Called off the main thread.
    virtual std::vector<std::string> gameEntryFiles(
        const std::string& appFolder, const std::string& dataHome) const = 0;
};

// Do-nothing implementations, for command-line use and for tests that do not look.
class NoKeepAwake final : public KeepAwake {
public:
    std::unique_ptr<KeepAwakeActivity> begin(const std::string&) override { return nullptr; }
};

class NoDesktopOpener final : public DesktopOpener {
public:
    void openFile(const std::string&) override { }
    void openUrl(const std::string&) override { }
    void reveal(const std::string&) override { }
};

class NoClipboard final : public Clipboard {
public:
    void setText(const std::string&) override { }
};

class NoApplicationsMenu final : public ApplicationsMenu {
public:
    std::optional<MenuEntryOutcome> addGame(const std::string&, const std::string&,
        const std::optional<TranslatedText>&, std::string_view) override
    {
        return std::nullopt;
    }
    std::vector<std::string> gameEntryFiles(const std::string&, const std::string&) const override
    {
        return {};
    }
};

// The services one runner or installer uses, and the words they need. Each pointer must outlive
// its user; any left null falls back to the do-nothing implementation.
struct SystemServices {
    KeepAwake* keepAwake = nullptr;
    DesktopOpener* desktopOpener = nullptr;
    Clipboard* clipboard = nullptr;
    ApplicationsMenu* applicationsMenu = nullptr;
    // What the system is told keeps it awake while a build runs.
    std::string keepAwakeReason = {};
};

}  // namespace kestrune
