// For start-up measurements only: ends the program once its window has painted its first frame
// (set KSTI_QUIT_AFTER_FIRST_PAINT=1).
#pragma once

class QWidget;

namespace kestrune {

class ProgramEnd;

// `end` must outlive the window.
void quitAfterFirstPaint(QWidget& window, ProgramEnd& end);

}  // namespace kestrune
