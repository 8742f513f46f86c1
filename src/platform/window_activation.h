// Making our window the active one again once a dialog of ours has closed. Qt asks the window
// manager as an application would, and a window manager may turn that down as focus stealing.
#pragma once

class QWidget;

namespace kestrune {

// Asks the window manager to activate the window holding `widget` on the user's behalf (the EWMH
// _NET_ACTIVE_WINDOW from a pager, which no focus-stealing rule refuses) and makes it Qt's active
// window. Only Qt's own request where the window is not on an X11 display.
void activateForUser(QWidget* widget);

}  // namespace kestrune
