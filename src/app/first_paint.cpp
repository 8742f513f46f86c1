/*
 * Puts an event filter on the window that ends the event loop with code 0 after the first paint
 * event.
 */
#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kestrune {

namespace {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        // Passes the event on: true would swallow the paint and leave the window undrawn.
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& window)
{
    // The window is the watch's parent and deletes it.
    window.installEventFilter(new FirstPaintWatch(&window));
}

}  // namespace kestrune
