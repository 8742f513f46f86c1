// A role for assistive technology chosen by whoever places a widget (a page title is a heading,
// a failure report an alert), for widgets whose own class says only what they look like.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace kestrune {

void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells assistive technology that widget, drawn as a check box that cannot be changed, is one:
// a disabled check box, ticked or not.
void setAccessibleFixedCheck(QWidget* widget, bool checked);

// Makes widget a region of its window that assistive technology names as the focus enters it
// (a page: named by its heading, described by the lines that say what it is for).
void setAccessibleRegion(QWidget* widget, const QString& name, const QString& description);

// The role set on widget; `fallback` where none is set.
QAccessible::Role accessibleRoleOf(const QWidget* widget, QAccessible::Role fallback);

// For the kit's accessibility factory: the interface of a widget told its role, named by its
// accessible name as Qt's own interface names it; null for a widget with no role set.
QAccessibleInterface* accessibleInterfaceForRole(QWidget* widget);

}  // namespace kestrune
