// Laid-out text drawn from fonts made at the target's own pixel size, so that a bold Qt
// synthesises (Wine's Tahoma has no bold face) is as bold at 2x as at 1x.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <vector>

class QFont;
class QPainter;

namespace kestrune {

// Qt's FreeType engine emboldens a synthesised bold by a share of the font's own pixel size,
// after the target's scale has been applied to the outline: at 2x the text gets half the extra
// weight it gets at 1x. A font made at the device's size gets the full share at every scale.
class DeviceSizeGlyphs {
public:
    // Whether text in font, drawn by painter, needs this: a synthesised bold on a target that
    // scales evenly by other than 1 (anything else Qt draws alike at every scale).
    static bool needed(const QFont& font, const QPainter& painter);

    // Draws runs laid out from origin in the painter's coordinates, as QPainter::drawGlyphRun
    // would, from fonts at the device's size. The painter's transform must scale evenly.
    void draw(QPainter& painter, QPointF origin, const QList<QGlyphRun>& runs);

private:
    // Fonts made for a scale, kept: each is a new font engine whose glyphs are drawn anew.
    struct Resized {
        QRawFont from;
        qreal scale;
        QRawFont font;
    };
    const QRawFont& resized(const QRawFont& font, qreal scale);
    std::vector<Resized> resized_;
};

}  // namespace kestrune
