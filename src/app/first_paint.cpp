/*
 * Waits in an event filter for the window's first paint, then ends the program from a later turn
 * of the event loop.
 */
#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/program_end.h"

namespace kestrune {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* parent, ProgramEnd& end)
        : QObject(parent),
          end_(end)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, qApp, [&end = end_] { end.nowWithoutClosing(); });
        }
        // The filter sees the event before the window does; true here would swallow the paint.
        return false;
    }

private:
    ProgramEnd& end_;
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& window, ProgramEnd& end)
{
    // The window is the watch's parent and deletes it.
    window.installEventFilter(new FirstPaintWatch(&window, end));
}

}  // namespace kestrune
