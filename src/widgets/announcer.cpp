#include "widgets/announcer.h"

#include "widgets/accessible_role.h"

namespace kestrune {

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Of no size and in no layout: nothing of it is ever drawn.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text)
{
    setAccessibleName(text);
    // Screen readers read a notification as it appears: it appears again for each message.
    hide();
    show();
}

}  // namespace kestrune
