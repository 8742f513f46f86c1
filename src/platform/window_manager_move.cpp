/*
 * Builds one client message that calls off a move and passes it to the X11 helpers, giving up
 * early when there is no window, X11 connection or atom to send it with.
 */
#include "platform/window_manager_move.h"

#include <QWindow>
#include <cstdint>

#include "platform/x11_connection.h"

namespace kestrune {

void cancelWindowManagerMove(QWindow* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!window || !connection) return;
    const xcb_atom_t moveResize = existingAtom(connection, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE) return;

    constexpr std::uint32_t cancel = 11;    // _NET_WM_MOVERESIZE_CANCEL
    constexpr std::uint32_t fromAnApp = 1;  // source indication: a normal application
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = moveResize;
    // The slots left at zero are the pointer position and button, which matter only when a move
    // starts.
    message.data.data32[2] = cancel;
    message.data.data32[4] = fromAnApp;
    sendToWindowManager(connection, message);
}

}  // namespace kestrune
