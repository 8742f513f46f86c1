#include "platform/compositor.h"

#include <cstdlib>

#include "platform/x11_connection.h"

namespace kestrune {

bool compositorRunning()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection) return true;
    // Screen 0: the one every desktop of these days runs on.
    const xcb_atom_t selection = existingAtom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) return false;  // nobody ever named it, so nobody owns it
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

}  // namespace kestrune
