// One light look for the whole program, whatever the desktop's theme: the kit paints its own
// controls, and stock widgets it does not paint (the file chooser) get a fixed light palette.
#pragma once

class QApplication;

namespace kestrune {

// Fusion style with a light palette; call once, after the application exists.
void useLightLook(QApplication& app);

}  // namespace kestrune
