/*
 * Keeps one flag per window, a dynamic property on its top-level widget, that says whether focus
 * rectangles are shown there. An application-wide event filter turns it on at focus-moving keys
 * and off at mouse presses, and a change repaints the window. Controls read the flag through the
 * query functions, so they need no pointer to the filter; a window without the property reads as
 * off.
 */
#include "widgets/keyboard_cues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace kestrune {

namespace {

constexpr const char* cuesProperty = "kestruneKeyboardCues";

bool movesFocus(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool keyboardCuesOn(const QWidget* widget)
{
    return widget && widget->window()->property(cuesProperty).toBool();
}

bool focusCueShown(const QWidget* widget)
{
    return widget && widget->hasFocus() && keyboardCuesOn(widget);
}

void drawFocusCue(QPainter& painter, const QRect& box)
{
    if (box.width() < 1 || box.height() < 1) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Every other pixel of the outline, counted from the top-left corner all the way round,
    // as the classic desktop draws it; independent of the pen's dash arithmetic.
    const int right = box.right(), bottom = box.bottom();
    QList<QPoint> dots;
    // The parity is that of the distance from the top-left corner. In a box 5 wide and 4 high the
    // bottom row starts at distance 3, so its first dot is one pixel in.
    for (int x = box.left(); x <= right; ++x) {
        if ((x - box.left()) % 2 == 0) dots.append({x, box.top()});
        if ((x - box.left() + bottom - box.top()) % 2 == 0) dots.append({x, bottom});
    }
    // The two rows above already hold the corners, so the sides leave them out.
    for (int y = box.top() + 1; y < bottom; ++y) {
        if ((y - box.top()) % 2 == 0) dots.append({box.left(), y});
        if ((y - box.top() + right - box.left()) % 2 == 0) dots.append({right, y});
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
    painter.restore();
}

KeyboardCues::KeyboardCues(QWidget* windowPart)
    : QObject(windowPart),
      windowPart_(windowPart)
{
    qApp->installEventFilter(this);
}

bool KeyboardCues::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != windowPart_->window()) return false;
    if (type == QEvent::KeyPress)
        if (movesFocus(static_cast<QKeyEvent*>(event)->key())) setOn(widget->window(), true);
    if (type != QEvent::KeyPress) setOn(widget->window(), false);
    // False even after acting: the filter only watches, and the event still goes on to its
    // receiver.
    return false;
}

void KeyboardCues::setOn(QWidget* window, bool on)
{
    // An unset property reads as false, so a click in a window that never showed cues repaints
    // nothing.
    if (window->property(cuesProperty).toBool() == on) return;
    window->setProperty(cuesProperty, on);
    // The whole window, not just the focused control: a scrolled text's cue is drawn by its view.
    window->update();
}

}  // namespace kestrune
