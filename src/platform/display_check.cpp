// X11 is asked as Qt's xcb plugin asks it (xcb_connect, which also authenticates); Wayland by a
// connection to its socket, where the compositor listens.
#include "platform/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/unique_fd.h"

namespace kestrune {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool xDisplayOpens(const std::string& name)
{
    if (name.empty()) return false;
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// The socket as libwayland finds it: an absolute name as it is, else in XDG_RUNTIME_DIR.
bool waylandDisplayOpens(const std::string& name)
{
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    if (!name.starts_with('/') && runtime.empty()) return false;
    const std::string path = name.starts_with('/') ? name : runtime + "/" + name;
    sockaddr_un address {};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket && connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// The platforms Qt tries, in order: as Qt picks them on this system when QT_QPA_PLATFORM is unset.
std::vector<std::string> platformsTried()
{
    std::vector<std::string> platforms;
    std::string_view chosen = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    while (!chosen.empty()) {
        const std::size_t semicolon = chosen.find(';');
        const std::string_view entry = chosen.substr(0, semicolon);
        // A platform may carry options after a colon, "vnc:size=800x600".
        if (const std::string_view platform = entry.substr(0, entry.find(':')); !platform.empty())
            platforms.emplace_back(platform);
        chosen = semicolon == std::string_view::npos ? std::string_view() : chosen.substr(semicolon + 1);
    }
    if (!platforms.empty()) return platforms;
    if (!variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland")
        platforms.emplace_back("wayland");
    platforms.emplace_back("xcb");
    return platforms;
}

}  // namespace

std::optional<std::string> unopenableDisplay()
{
    std::string tried;
    const auto name = [&tried](const std::string& display) {
        if (!tried.empty()) tried += " or ";
        tried += display;
    };
    for (const std::string& platform : platformsTried()) {
        if (platform == "xcb") {
            const std::string display = variable("DISPLAY");
            if (xDisplayOpens(display)) return std::nullopt;
            name(display.empty() ? "(DISPLAY is not set)" : display);
        } else if (platform.starts_with("wayland")) {
            std::string display = variable("WAYLAND_DISPLAY");
            if (display.empty()) display = "wayland-0";
            if (waylandDisplayOpens(display)) return std::nullopt;
            name(display);
        } else {
            return std::nullopt;  // offscreen, a frame buffer, VNC: no display server to ask
        }
    }
    return tried;
}

}  // namespace kestrune
