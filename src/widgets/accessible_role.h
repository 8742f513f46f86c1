// A role for assistive technology chosen by whoever places a widget (a page title is a heading,
// a failure report an alert), for widgets whose own class says only what they look like.
#pragma once

#include <QAccessible>

class QWidget;

namespace kestrune {

void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// The role set on widget; `fallback` where none is set.
QAccessible::Role accessibleRoleOf(const QWidget* widget, QAccessible::Role fallback);

}  // namespace kestrune
