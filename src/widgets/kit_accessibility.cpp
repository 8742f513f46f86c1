#include "widgets/kit_accessibility.h"

#include <QAccessible>
#include <QWidget>

#include "widgets/accessible_role.h"
#include "widgets/pressable.h"
#include "widgets/text_block.h"
#include "widgets/xp_progress.h"

namespace kestrune {

namespace {

// Qt asks once per class of the object's ancestry, most derived first; the casts answer for the
// whole family at once. The order matters where a widget fits two: a text block reads a role set
// on it through its own interface, so it comes before the plain widget told a role.
QAccessibleInterface* kitAccessibleInterface(const QString&, QObject* object)
{
    if (auto* control = qobject_cast<XPPressable*>(object)) return accessibleInterfaceFor(control);
    if (auto* bar = qobject_cast<XPProgress*>(object)) return accessibleInterfaceFor(bar);
    if (auto* block = qobject_cast<TextBlock*>(object)) return accessibleInterfaceFor(block);
    if (auto* widget = qobject_cast<QWidget*>(object)) return accessibleInterfaceForRole(widget);
    return nullptr;
}

}  // namespace

void installKitAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitAccessibleInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace kestrune
