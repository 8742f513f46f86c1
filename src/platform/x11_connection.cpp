/*
 * Wraps the few raw xcb calls needed to reach the window manager: find the connection, look up an
 * atom on it, then send a message naming that atom.
 */
#include "platform/x11_connection.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kestrune {

xcb_connection_t* x11Connection()
{
    // The offscreen platform answers to the X11 interface too, without an X connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    // The 1 asks for existing atoms only. Fetching the reply right after the request blocks for
    // one round trip to the server.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // xcb allocates the reply with malloc and leaves it to the caller, so the atom is copied out
    // first.
    std::free(reply);
    return atom;
}

void sendToWindowManager(xcb_connection_t* connection, const xcb_client_message_event_t& message)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    // xcb only queues requests; without the flush the message could wait in the buffer.
    xcb_flush(connection);
}

}  // namespace kestrune
