#include "widgets/xp_scroll.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/keyboard_cues.h"
#include "widgets/xp_static.h"

namespace kestrune {

// The drawn scroll bar: a thin rounded thumb at the right edge, over the content like the
// Mac's overlay scroller. It drives the scroll area's own (hidden) scroll bar.
class XPScroll::Bar : public QWidget {
public:
    static constexpr int barWidth = 10;

    Bar(QScrollBar* model, QWidget* parent)
        : QWidget(parent),
          model_(model)
    {
        connect(model_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        connect(model_, &QScrollBar::rangeChanged, this, [this] { setVisible(model_->maximum() > 0); });
        setVisible(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (xpStatic(this)) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, dragOffset_ >= 0 ? 128 : 82));
        const QRectF thumb = thumbRect();
        painter.drawRoundedRect(thumb, thumb.width() / 2, thumb.width() / 2);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (xpStatic(this) || event->button() != Qt::LeftButton) return event->ignore();
        const QRectF thumb = thumbRect();
        const double y = event->position().y();
        if (y >= thumb.top() && y <= thumb.bottom()) {
            dragOffset_ = y - thumb.top();
            update();
        } else {
            // A click beside the thumb moves one page towards the click.
            const int step = model_->pageStep();
            model_->setValue(model_->value() + (y < thumb.top() ? -step : step));
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (dragOffset_ < 0) return;
        const QRectF thumb = thumbRect();
        const double travel = trackHeight() - thumb.height();
        if (travel <= 0) return;
        const double top = event->position().y() - dragOffset_ - margin;
        const double fraction = std::clamp(top / travel, 0.0, 1.0);
        model_->setValue(model_->minimum() +
            static_cast<int>(std::lround(fraction * (model_->maximum() - model_->minimum()))));
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        dragOffset_ = -1;
        update();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (xpStatic(this)) return event->ignore();
        QCoreApplication::sendEvent(model_, event);
    }

private:
    static constexpr double margin = 2;

    double trackHeight() const { return height() - 2 * margin; }

    QRectF thumbRect() const
    {
        const double range = model_->maximum() - model_->minimum();
        const double track = trackHeight();
        const double length = std::clamp(
            track * model_->pageStep() / (range + model_->pageStep()), std::min(20.0, track), track);
        const double fraction = range > 0 ? (model_->value() - model_->minimum()) / range : 0;
        return {width() - margin - 6, margin + fraction * (track - length), 6, length};
    }

    QScrollBar* model_;
    double dragOffset_ = -1;  // where in the thumb the drag holds it; negative when not dragging
};

namespace {

// Qt's scroll area brings the focused child into view after every Tab that passes through
// it, also one that leaves it: Tab out of a long notice would jump the notice to its end.
// This one scrolls only for a child that took the focus.
class FocusKeepingArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!QWidget::focusNextPrevChild(next)) return false;
        QWidget* focused = QApplication::focusWidget();
        if (focused && widget() && widget()->isAncestorOf(focused)) ensureWidgetVisible(focused);
        return true;
    }
};

}  // namespace

// Over the view, never taking a click: the focus cue of the text it was told to watch.
class XPScroll::FocusFrame : public QWidget {
public:
    FocusFrame(XPScroll* scroll, QWidget* reader)
        : QWidget(scroll),
          scroll_(scroll),
          reader_(reader)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Focus moves without a paint of ours; the cues' switch repaints the whole window.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
            if (from == reader_ || to == reader_) update();
        });
    }

    // After a scroll or a change of the bar: the view under the rectangle was painted again.
    // Without a cue showing there is nothing to add, and the scroll's own repaint stays small.
    void redrawIfShown()
    {
        if (focusCueShown(reader_)) update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!focusCueShown(reader_)) return;
        QPainter painter(this);
        drawFocusCue(painter, scroll_->focusCueBox());
    }

private:
    XPScroll* scroll_;
    QPointer<QWidget> reader_;
};

XPScroll::XPScroll(QWidget* content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      area_(new FocusKeepingArea(this))
{
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The platform's scroll bar would bring the desktop theme's look; ours is drawn over the area.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setWidgetResizable(true);
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area_->setWidget(content_);
    // Not a stop for Tab of its own: the content takes the focus where it should (a notice to read,
    // a report), and the keys it leaves, the arrows and page keys, come up to the area and scroll it.
    area_->setFocusPolicy(Qt::NoFocus);
    // Whatever is behind (a sunken box's white field) shows through, under every desktop theme.
    area_->setAutoFillBackground(false);
    area_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    area_->viewport()->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar_ = new Bar(area_->verticalScrollBar(), this);
    bar_->raise();

    // The range changes before the position is bound to it: whether the end showed is known then.
    QScrollBar* scroll = area_->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this,
        [this, scroll] { atEnd_ = scroll->value() >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll] {
        if (followsEnd_ && atEnd_ && !isStatic()) scroll->setValue(scroll->maximum());
        atEnd_ = scroll->value() >= scroll->maximum();
    });
}

QSize XPScroll::sizeHint() const
{
    return content_->sizeHint();
}

bool XPScroll::isStatic() const
{
    return xpStatic(this);
}

int XPScroll::scrollPosition() const
{
    return area_->verticalScrollBar()->value();
}

bool XPScroll::isAtEnd() const
{
    const QScrollBar* scroll = area_->verticalScrollBar();
    return scroll->value() >= scroll->maximum();
}

void XPScroll::scrollToEnd()
{
    QScrollBar* scroll = area_->verticalScrollBar();
    scroll->setValue(scroll->maximum());
}

void XPScroll::setFollowsEnd(bool follows)
{
    followsEnd_ = follows;
}

QWidget* XPScroll::scrollBar() const
{
    return !isStatic() && area_->verticalScrollBar()->maximum() > 0 ? bar_ : nullptr;
}

void XPScroll::setFocusCueFor(QWidget* reader)
{
    delete focusFrame_;
    focusFrame_ = new FocusFrame(this, reader);
    focusFrame_->setGeometry(rect());
    focusFrame_->show();
    bar_->raise();
    // Scrolling repaints the view under the rectangle, and the bar may come or go as the content
    // grows: the rectangle is drawn again each time.
    QScrollBar* scroll = area_->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, focusFrame_, &FocusFrame::redrawIfShown);
    connect(scroll, &QScrollBar::rangeChanged, focusFrame_, &FocusFrame::redrawIfShown);
}

QRect XPScroll::focusCueBox() const
{
    // One pixel of the view's white between the border and the dots.
    constexpr int inset = 2;
    const int right = scrollBar() ? width() - Bar::barWidth : width() - inset;
    return QRect(QPoint(inset, inset), QPoint(right - 1, height() - inset - 1));
}

bool XPScroll::eventFilter(QObject* watched, QEvent* event)
{
    // A rendered picture shows the top of the content and nothing scrolls it.
    if (watched == area_->viewport() && event->type() == QEvent::Wheel && isStatic()) return true;
    return QWidget::eventFilter(watched, event);
}

void XPScroll::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout: the area follows this widget exactly, however small, and the bar lies over it.
    area_->setGeometry(rect());
    bar_->setGeometry(width() - Bar::barWidth, 0, Bar::barWidth, height());
    if (focusFrame_) focusFrame_->setGeometry(rect());
}

}  // namespace kestrune
