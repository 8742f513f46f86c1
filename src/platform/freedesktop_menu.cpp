#include "platform/freedesktop_menu.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/file_tree.h"
#include "engine/base/unique_fd.h"
#include "engine/process/user_launch.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The fixed sizes of the hicolor theme's application icons.
constexpr std::array<unsigned, 13> themeSizes {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};

// The edge of a square PNG file, read from its header; nothing for anything else.
std::optional<unsigned> squarePngEdge(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header {};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> signature {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature.begin(), signature.end(), header.begin())) return std::nullopt;
    const auto bigEndianAt = [&](std::size_t offset) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | header[offset + i];
        return value;
    };
    const unsigned width = bigEndianAt(16), height = bigEndianAt(20);
    if (width != height) return std::nullopt;
    return width;
}

fs::path iconPath(const fs::path& dataHome, std::string_view id, unsigned edge)
{
    const std::string size = std::to_string(edge) + "x" + std::to_string(edge);
    return dataHome / "icons/hicolor" / size / "apps" / (std::string(id) + ".png");
}

[[noreturn]] void failWith(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Replaces `target` as a whole: written to a file of its own beside it, then renamed over it.
// The new file is made exclusively and never through a link, so nothing at its name (a link
// above all) is ever written into; one left by an interrupted write is removed first.
void replaceFile(const fs::path& target, std::string_view bytes)
{
    const fs::path temporary = target.string() + ".new";
    std::error_code ignored;
    fs::remove(temporary, ignored);  // a link itself, never what it points to
    UniqueFd file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file) failWith("cannot create", temporary, errno);
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            file.reset();
            fs::remove(temporary, ignored);
            failWith("cannot write", temporary, error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closed by hand, for its answer: a disk that is full or gone may say so only here.
    if (close(file.release()) != 0) {
        const int error = errno;
        fs::remove(temporary, ignored);
        failWith("cannot write", temporary, error);
    }
    fs::rename(temporary, target);
}

// The whole of a file; none when it cannot be opened or read.
std::optional<std::string> fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return bytes.str();
}

// The game's icon in the theme, at the .DirIcon's own size only: an icon left at another size
// by an earlier build would otherwise be chosen in its place. False when there is none to use.
bool placeIcon(const fs::path& appFolder, const fs::path& dataHome, std::string_view id)
{
    for (unsigned edge : themeSizes) fs::remove(iconPath(dataHome, id, edge));
    const fs::path dirIcon = appFolder / ".DirIcon";
    const std::optional<unsigned> edge = squarePngEdge(dirIcon);
    if (!edge || std::ranges::find(themeSizes, *edge) == themeSizes.end()) return false;
    const fs::path target = iconPath(dataHome, id, *edge);
    fs::create_directories(target.parent_path());
    const std::optional<std::string> icon = fileBytes(dirIcon);
    if (!icon) failWith("cannot read", dirIcon, EIO);
    replaceFile(target, *icon);
    return true;
}

fs::path entryFile(const fs::path& dataHome, std::string_view id)
{
    return dataHome / "applications" / (std::string(id) + ".desktop");
}

}  // namespace

std::string desktopString(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string execArgument(std::string_view path)
{
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return desktopString(quoted);
}

std::string desktopEntryText(const DesktopEntryWords& words, std::string_view appFolder, bool withIcon,
    const std::optional<TranslatedText>& comment, std::string_view remover)
{
    const std::string appRun = std::string(appFolder) + "/AppRun";
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=" +
        desktopString(words.name) +
        "\n"
        "Comment=" +
        desktopString(words.comment) + "\n";
    if (comment && !comment->text.empty())
        entry += "Comment[" + comment->language + "]=" + desktopString(comment->text) + "\n";
    entry += "TryExec=" + desktopString(appRun) + "\n";
    // GLib looks for the program named first in Exec before it undoes the doubled %, so a path
    // with a % in it would not be found: env, found on PATH, runs it for GLib as for the others.
    const bool percent = appRun.find('%') != std::string::npos;
    entry += "Exec=" + std::string(percent ? "env " : "") + execArgument(appRun) + "\n";
    if (withIcon) entry += "Icon=" + std::string(words.id) + "\n";
    entry += "Terminal=false\n"
             "Categories=Game;\n";
    if (!remover.empty()) {
        entry += "Actions=remove;\n"
                 "\n"
                 "[Desktop Action remove]\n"
                 "Name=" +
            desktopString(words.removeAction) + "\n";
        if (comment && !comment->removeAction.empty())
            entry += "Name[" + comment->language + "]=" + desktopString(comment->removeAction) + "\n";
        entry += "Exec=" + execArgument(remover) + " --remove\n";
    }
    return entry;
}

bool entryRunsApp(std::string_view entryText, const std::string& appPath)
{
    const std::string wanted = execArgument(appPath + "/AppRun");
    std::istringstream lines {std::string(entryText)};
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.starts_with("Exec="))
            return line.substr(5) == wanted;
    }
    return false;
}

std::optional<MenuEntryOutcome> FreedesktopMenu::addGame(const std::string& appFolder,
    const std::string& dataHome, const std::optional<TranslatedText>& comment, std::string_view remover)
{
    const fs::path entryPath = entryFile(dataHome, words_.id);
    MenuEntryOutcome outcome {MenuEntryOutcome::Kind::failed, entryPath.string(), {}, appFolder};
    if (!appRunIn(appFolder)) {
        outcome.kind = MenuEntryOutcome::Kind::noAppRun;
        return outcome;
    }
    try {
        const bool withIcon = placeIcon(appFolder, dataHome, words_.id);
        fs::create_directories(entryPath.parent_path());
        replaceFile(entryPath, desktopEntryText(words_, appFolder, withIcon, comment, remover));
        outcome.kind = MenuEntryOutcome::Kind::written;
    } catch (const fs::filesystem_error& failure) {
        outcome.reason = failure.code().message();
    }
    return outcome;
}

std::vector<std::string> FreedesktopMenu::gameEntryFiles(
    const std::string& appFolder, const std::string& dataHome) const
{
    const fs::path entry = entryFile(dataHome, words_.id);
    const std::optional<std::string> text = fileBytes(entry);
    if (!text || !entryRunsApp(*text, appFolder)) return {};
    std::vector<std::string> files {entry.string()};
    // Every size folder of the theme: an icon an earlier build left at another size goes too.
    const fs::path theme = fs::path(dataHome) / "icons/hicolor";
    for (const std::string& size : namesIn(theme.string()))
        files.push_back((theme / size / "apps" / (std::string(words_.id) + ".png")).string());
    return files;
}

}  // namespace kestrune
