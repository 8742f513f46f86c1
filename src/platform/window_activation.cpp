#include "platform/window_activation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>

#include "platform/x11_connection.h"

namespace kestrune {

void activateForUser(QWidget* widget)
{
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->windowHandle()) return;
    const xcb_atom_t activeWindow = existingAtom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE) return;

    constexpr std::uint32_t fromTheUser = 2;  // source indication: a pager, acting for the user
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->windowHandle()->winId());
    message.type = activeWindow;
    message.data.data32[0] = fromTheUser;
    message.data.data32[1] = XCB_CURRENT_TIME;
    sendToWindowManager(connection, message);
    // The window manager may already have given our window the input focus while the dialog was
    // still closing, when Qt passes such focus on to the dialog: then no new focus event comes,
    // and Qt would go on thinking nothing of ours is active. Tell it.
    QApplication::setActiveWindow(window);
}

}  // namespace kestrune
