// The static-rendering flag: set on a container, it holds for every widget inside it.
// Pages rendered to pictures set it so that links become plain text and scroll areas plain clips.
#pragma once

class QWidget;

namespace kestrune {

// Sets the flag for widget and everything inside it (unless a nearer container sets it too).
void setXpStatic(QWidget* widget, bool value);

// The value set by the nearest container (the widget itself included); false where none sets it.
bool xpStatic(const QWidget* widget);

}  // namespace kestrune
