// Renders a widget into an image at a given scale, as the PNG renderer does, for pixel tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QLayout>
#include <QWidget>

namespace kestrune::test {

inline QImage renderWidget(QWidget& widget, qreal scale)
{
    widget.ensurePolished();
    if (widget.layout()) widget.layout()->activate();
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour at a point given in logical coordinates (points).
inline QColor pixelAt(const QImage& image, qreal x, qreal y)
{
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

}  // namespace kestrune::test
