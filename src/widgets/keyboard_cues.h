// The keyboard focus cue: the classic dotted rectangle a focused control draws inside itself,
// shown in a window only from its first Tab or arrow key until its next mouse click.
#pragma once

#include <QObject>
#include <QRectF>

class QPainter;
class QWidget;

namespace kestrune {

// Whether widget has the focus and its window shows keyboard cues: then it draws its cue.
bool focusCueShown(const QWidget* widget);

// Whether the window holding widget shows keyboard cues.
bool keyboardCuesOn(const QWidget* widget);

// The dotted rectangle whose outer pixels are `box` (whole pixels): every other pixel black.
void drawFocusCue(QPainter& painter, const QRect& box);

// Turns a window's keyboard cues on at a Tab or arrow key pressed in it and off at a mouse
// press in it, and repaints the window when they change. Owned by any widget of the
// window; it watches the whole application but acts only on events for that window.
class KeyboardCues : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCues(QWidget* windowPart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOn(QWidget* window, bool on);
    QWidget* windowPart_;
};

}  // namespace kestrune
