// A picture whose pixels depend only on its size is painted once into an image at the
// target's scale (the PNG renderer paints at 2x) and drawn from there until size or scale change.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <cmath>

namespace kestrune {

class ScaledCache {
public:
    // Draws the cached picture at the painter's origin, first repainting it with
    // paint(QPainter&) when the target's scale or the size changed.
    template <class Paint> void draw(QPainter& target, QSize size, Paint&& paint)
    {
        const qreal scale = std::abs(target.deviceTransform().m11());
        const QSize pixels = size * scale;
        if (image_.size() != pixels || image_.devicePixelRatio() != scale) {
            image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image_.setDevicePixelRatio(scale);
            image_.fill(Qt::transparent);
            QPainter painter(&image_);
            paint(painter);
        }
        target.drawImage(QPointF(0, 0), image_);
    }

    // Forgets the picture, for when what it shows has changed.
    void clear() { image_ = QImage(); }

private:
    QImage image_;
};

}  // namespace kestrune
