#include "widgets/keyboard_order.h"

#include <QWidget>

namespace kestrune {

namespace {

bool takesTab(const QWidget* widget)
{
    return widget->focusPolicy() & Qt::TabFocus;
}

bool canTakeFocusNow(const QWidget* widget)
{
    // Shown once its window is: a page just put in place is shown only when the loop next runs.
    return widget && takesTab(widget) && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

}  // namespace

QList<QWidget*> pageTabStops(const QWidget* page)
{
    // findChildren walks depth first in the order children were added: the layouts' order.
    QList<QWidget*> stops;
    for (QWidget* child : page->findChildren<QWidget*>())
        if (takesTab(child) && !child->isWindow()) stops.append(child);
    return stops;
}

void chainTabOrder(const QWidget* page, const QList<QWidget*>& rowButtons)
{
    // Everything that can take the focus is chained, so that a control which becomes a Tab stop
    // later (a radio button turned on) already stands in its place.
    QList<QWidget*> order;
    for (QWidget* child : page->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus && !child->isWindow()) order.append(child);
    order.append(rowButtons);
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget* focusFirstControl(const QWidget* page, QWidget* defaultButton, const QList<QWidget*>& rowButtons)
{
    QWidget* target = nullptr;
    for (QWidget* stop : pageTabStops(page))
        if (canTakeFocusNow(stop)) {
            target = stop;
            break;
        }
    if (!target && canTakeFocusNow(defaultButton)) target = defaultButton;
    if (!target)
        for (QWidget* button : rowButtons)
            if (canTakeFocusNow(button)) {
                target = button;
                break;
            }
    if (target) target->setFocus(Qt::OtherFocusReason);
    return target;
}

}  // namespace kestrune
