/*
 * Stores the flag as a dynamic property and finds it by walking up the parents.
 */
#include "widgets/xp_static.h"

#include <QVariant>
#include <QWidget>

namespace kestrune {

namespace {
constexpr const char* propertyName = "kestruneXpStatic";
}

void setXpStatic(QWidget* widget, bool value)
{
    widget->setProperty(propertyName, value);
}

bool xpStatic(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(propertyName);
        // An explicit false counts as set too, and ends the walk.
        if (value.isValid()) return value.toBool();
    }
    return false;
}

}  // namespace kestrune
