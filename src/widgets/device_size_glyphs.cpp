#include "widgets/device_size_glyphs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <cmath>

namespace kestrune {

namespace {

// The scale of a transform that scales both ways alike and moves; 0 for anything else.
qreal evenScale(const QTransform& transform)
{
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m11() != transform.m22())
        return 0;
    return transform.m11();
}

// Qt draws bold from the regular outlines when the face that answers has no bold style.
bool synthesisesBold(const QFont& font)
{
    if (font.weight() < QFont::Bold) return false;
    const QString family = QFontInfo(font).family();
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::Bold) return false;
    return true;
}

// Few faces and scales ever meet in one text; past this many the kept fonts start over.
constexpr std::size_t mostResized = 8;

}  // namespace

bool DeviceSizeGlyphs::needed(const QFont& font, const QPainter& painter)
{
    const qreal scale = evenScale(painter.deviceTransform());
    return scale > 0 && !qFuzzyCompare(scale, 1.0) && synthesisesBold(font);
}

void DeviceSizeGlyphs::draw(QPainter& painter, QPointF origin, const QList<QGlyphRun>& runs)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = evenScale(toDevice);
    if (scale <= 0) {
        for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
        return;
    }
    painter.save();
    // From here one unit is one device pixel; glyph positions are placed in device pixels.
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale) * painter.worldTransform());
    const QTransform fromDevice = painter.deviceTransform().inverted();
    for (QGlyphRun run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) position = fromDevice.map(toDevice.map(origin + position));
        run.setPositions(positions);
        run.setRawFont(resized(run.rawFont(), scale));
        painter.drawGlyphRun(QPointF(), run);
    }
    painter.restore();
}

const QRawFont& DeviceSizeGlyphs::resized(const QRawFont& font, qreal scale)
{
    for (const Resized& kept : resized_)
        if (kept.scale == scale && kept.from == font) return kept.font;
    if (resized_.size() >= mostResized) resized_.clear();
    QRawFont sized = font;
    sized.setPixelSize(font.pixelSize() * scale);
    resized_.push_back({font, scale, sized});
    return resized_.back().font;
}

}  // namespace kestrune
