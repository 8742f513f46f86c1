// The keyboard's way through a page and its button row: Tab visits the page's controls in
// reading order, then the row's buttons left to right; a new page starts at its first control.
#pragma once

#include <QList>

class QWidget;

namespace kestrune {

// The controls inside page that Tab can reach, in reading order (the order they were laid out),
// whether or not they are shown or enabled now. Of a group of radio buttons only the one that
// is on is a Tab stop; the arrow keys reach the others.
QList<QWidget*> pageTabStops(const QWidget* page);

// Chains the page's controls and then the row's buttons in that order for Tab and Shift+Tab.
void chainTabOrder(const QWidget* page, const QList<QWidget*>& rowButtons);

// Gives the focus to the page's first enabled, shown control; with none, to the default
// button; with none of those, to the first enabled button of the row. Returns what took it.
QWidget* focusFirstControl(const QWidget* page, QWidget* defaultButton, const QList<QWidget*>& rowButtons);

}  // namespace kestrune
