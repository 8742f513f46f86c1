/*
 * Tells the X11 window manager to give up an interactive move or resize, through a client message
 * to the root window; without a window, connection or atom, nothing is sent.
 */
#include "app/window_manager_move.h"

#include <QWindow>
#include <cstdint>

#include "app/x11_connection.h"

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
    // Slots 0, 1 and 3, pointer position and button, stay zero.
    message.data.data32[2] = cancel;
    message.data.data32[4] = fromAnApp;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A window manager selects for redirection on the root, so this mask gets the event to it.
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace kestrune
