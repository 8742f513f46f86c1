// Whether the desktop composites windows, so that a window's transparent pixels show what lies
// behind it. On a bare X server (or a window manager without compositing) they show black.
#pragma once

namespace kestrune {

// X11: the selection _NET_WM_CM_S0 has an owner. Other platforms (Wayland) always composite.
bool compositorRunning();

}  // namespace kestrune
