#include "widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "widgets/kit_accessibility.h"
#include "widgets/text_block.h"

namespace kestrune {

namespace {

constexpr const char* roleProperty = "kestruneAccessibleRole";
constexpr const char* fixedCheckProperty = "kestruneAccessibleFixedCheck";

// A plain widget told its role: named by its accessible name, as Qt's own interface names it.
class RoleAccessible : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget* widget)
        : QAccessibleWidget(widget)
    {
    }
    QAccessible::Role role() const override { return accessibleRoleOf(widget(), QAccessibleWidget::role()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QVariant checked = widget()->property(fixedCheckProperty); checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

}  // namespace

QAccessibleInterface* accessibleInterfaceForRole(QWidget* widget)
{
    return widget->property(roleProperty).isValid() ? new RoleAccessible(widget) : nullptr;
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installKitAccessibility();
    widget->setProperty(roleProperty, static_cast<int>(role));
    // A widget that set its name in its constructor already has Qt's plain interface, made for the
    // name's change event and kept: drop it, so that the next one asked for knows the role.
    if (!QAccessible::isActive() || qobject_cast<TextBlock*>(widget)) return;
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<RoleAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void setAccessibleFixedCheck(QWidget* widget, bool checked)
{
    widget->setProperty(fixedCheckProperty, checked);
    setAccessibleRole(widget, QAccessible::CheckBox);
}

void setAccessibleRegion(QWidget* widget, const QString& name, const QString& description)
{
    setAccessibleRole(widget, QAccessible::Pane);
    // Qt tells assistive technology of each change itself: set only what changed.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

QAccessible::Role accessibleRoleOf(const QWidget* widget, QAccessible::Role fallback)
{
    const QVariant role = widget->property(roleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : fallback;
}

}  // namespace kestrune
