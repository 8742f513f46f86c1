// What the engine asks of the desktop: keep the machine awake, show or open files,
// put text on the clipboard. The platform floor implements these; the defaults do nothing.
#pragma once

#include <memory>
#include <string>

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

// The services one runner or installer uses. Each pointer must outlive its user;
// any left null falls back to the do-nothing implementation.
struct SystemServices {
    KeepAwake* keepAwake = nullptr;
    DesktopOpener* desktopOpener = nullptr;
    Clipboard* clipboard = nullptr;
};

}  // namespace kestrune
