#include "widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "widgets/text_block.h"

namespace kestrune {

namespace {

constexpr const char* roleProperty = "kestruneAccessibleRole";

// A plain widget told its role: named by its accessible name, as Qt's own interface names it.
class RoleAccessible : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget* widget)
        : QAccessibleWidget(widget)
    {
    }
    QAccessible::Role role() const override { return accessibleRoleOf(widget(), QAccessibleWidget::role()); }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Text blocks have an interface of their own, which reads the role too.
    if (!widget || qobject_cast<TextBlock*>(object) || !widget->property(roleProperty).isValid())
        return nullptr;
    return new RoleAccessible(widget);
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)factoryInstalled;
    widget->setProperty(roleProperty, static_cast<int>(role));
    // A widget that set its name in its constructor already has Qt's plain interface, made for the
    // name's change event and kept: drop it, so that the next one asked for knows the role.
    if (!QAccessible::isActive() || qobject_cast<TextBlock*>(widget)) return;
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<RoleAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

QAccessible::Role accessibleRoleOf(const QWidget* widget, QAccessible::Role fallback)
{
    const QVariant role = widget->property(roleProperty);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : fallback;
}

}  // namespace kestrune
