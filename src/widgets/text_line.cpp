#include "widgets/text_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "widgets/fonts.h"

namespace kestrune {

TextLine::TextLine(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
    : QWidget(parent),
      text_(text),
      font_(font),
      colour_(colour)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Made empty, it has no name yet: whoever places it can tell its role before anything asks.
    if (!text.isEmpty()) setAccessibleName(text);
}

void TextLine::setShadow(HardShadow shadow)
{
    shadow_ = shadow;
    updateGeometry();
    update();
}

void TextLine::setText(const QString& text)
{
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize TextLine::sizeHint() const
{
    const QFontMetricsF metrics(font_);
    const double extra = shadow_ ? std::abs(shadow_->offset.x()) : 0;
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_) + extra)),
        static_cast<int>(std::ceil(lineHeight(font_)))};
}

QSize TextLine::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TextLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font_);
    const QFontMetricsF metrics(font_);
    const double extra = shadow_ ? std::abs(shadow_->offset.x()) : 0;
    const QString shown = metrics.elidedText(text_, Qt::ElideRight, width() - extra);
    // The ink line (ascent plus descent) is centred, whatever line height the face reports.
    const QPointF baseline(0, std::round(height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2));
    if (shadow_) {
        painter.setPen(shadow_->colour);
        painter.drawText(baseline + shadow_->offset, shown);
    }
    painter.setPen(colour_);
    painter.drawText(baseline, shown);
}

}  // namespace kestrune
