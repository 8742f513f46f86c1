// The X11 connection under Qt's xcb platform, and atoms looked up on it, for the few things
// about our window that Qt does not offer (is a compositor running? call off a move).
#pragma once

#include <xcb/xcb.h>

namespace kestrune {

// Qt's connection to the X server; null on any other platform (offscreen, Wayland).
xcb_connection_t* x11Connection();

// The atom of that name, or XCB_ATOM_NONE when nobody has named it yet (it is not created).
xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name);

// Sends a request about one of our windows (an EWMH client message) to the root window, where
// the window manager takes such requests, and flushes it.
void sendToWindowManager(xcb_connection_t* connection, const xcb_client_message_event_t& message);

}  // namespace kestrune
