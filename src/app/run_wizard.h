// The installer as a desktop program: one wizard window on the user's display, the desktop
// services behind it, and every way of ending it running the wizard's close action.
#pragma once

namespace kestrune {

// Runs until the wizard ends; answers with the process's exit status.
// `remove`: the wizard opens on its page for removing the built game.
int runWizard(const char* programPath, bool remove = false);

}  // namespace kestrune
