#include "widgets/frames.h"

#include <QPainter>
#include <QVBoxLayout>

#include "widgets/palette.h"

namespace kestrune {

// ---- Etched ----

Etched::Etched(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(2);
}

QSize Etched::sizeHint() const
{
    return {0, 2};
}

void Etched::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), 1), fixed::disabledGrey);
    painter.fillRect(QRectF(0, 1, width(), 1), fixed::white);
}

// ---- TopRounded ----

QPainterPath TopRounded::path(const QRectF& rect) const
{
    const double maxX = rect.right(), maxY = rect.bottom();
    QPainterPath outline;
    outline.moveTo(0, maxY);
    outline.lineTo(0, corner);
    outline.quadTo(0, 0, corner, 0);
    outline.lineTo(maxX - corner, 0);
    outline.quadTo(maxX, 0, maxX, corner);
    outline.lineTo(maxX, maxY);
    outline.closeSubpath();
    return outline;
}

// ---- SunkenBox ----

namespace {

// The border lies over the content, as a frame does; it never takes a click.
class SunkenBorder : public QWidget {
public:
    explicit SunkenBorder(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A 1-point line centred on the edge would put half of it outside the widget, where
        // nothing can be drawn; moved half a point inwards it covers the edge pixels exactly.
        QPen pen(xpListEdge(), 1);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

}  // namespace

SunkenBox::SunkenBox(QWidget* content, QWidget* parent)
    : QWidget(parent),
      content_(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content_);
    border_ = new SunkenBorder(this);
    border_->raise();
}

void SunkenBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fixed::white);
}

void SunkenBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A layout cannot stack the border over the content, so it follows the box by hand.
    border_->setGeometry(rect());
}

}  // namespace kestrune
