// Calling off a window manager's move of our window, which the platform layer can start but
// not stop: a quick click can end before the window manager has taken the pointer.
#pragma once

class QWindow;

namespace kestrune {

// Asks the window manager to end a move of `window` it was asked to start (the EWMH
// _NET_WM_MOVERESIZE_CANCEL). Does nothing where the window is not on an X11 display.
void cancelWindowManagerMove(QWindow* window);

}  // namespace kestrune
