/*
 * Paints a landscape in one pass, back to front, with most positions given as fractions of the
 * size so that it stretches with its widget. One flag picks between two colour tables, while the
 * hills, castle and trees keep the same geometry. The star numbers come from a generator seeded
 * afresh on each call, so a repaint repeats them. The widget runs this pass from its paint event
 * through a cache, which it empties when the flag changes.
 */
#include "product/artwork_scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "widgets/palette.h"

namespace kestrune {

double SceneRandom::next()
{
    // Unsigned overflow wraps, which gives the generator its modulus of 2^64.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift keeps the top 31 bits and the divisor is 2^31, so the largest result is just below
    // 1.
    return static_cast<double>(state_ >> 33) / 2147483648.0;
}

namespace {

struct SceneColours {
    std::uint32_t sky[4];
    double starOpacity;  // negative: each star draws its own
    double discOpacity;
    std::uint32_t farHills;
    std::uint32_t nearHills;
};

constexpr SceneColours night {{0x070A24, 0x1B1B4D, 0x5A2A5C, 0xC0603A}, -1, 1.0, 0x2A2147, 0x161230};
constexpr SceneColours dawnColours {{0x1B2A6B, 0x6A4C93, 0xE58F5B, 0xFFD27A}, 0.3, 0.5, 0x4B3A78, 0x2B2255};

QColor withOpacity(std::uint32_t hex, double opacity)
{
    QColor colour = colorFromHex(hex);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

// Relies on the caller having turned the pen off; an outline would widen the shape.
void fillPolygon(QPainter& painter, std::initializer_list<QPointF> points, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF(points), Qt::WindingFill);
}

}  // namespace

void paintScene(QPainter& painter, QSizeF size, bool dawn)
{
    const SceneColours& c = dawn ? dawnColours : night;
    const double w = size.width(), h = size.height();

    // Paired with the restore at the end, so the caller's pen, brush and hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // 1. Sky; the last colour continues to the bottom.
    QLinearGradient sky(0, 0, 0, h);
    const double stops[4] = {0.0, 0.40, 0.72, 0.88};
    for (int i = 0; i < 4; ++i) sky.setColorAt(stops[i], colorFromHex(c.sky[i]));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // 2. Stars. At dawn the opacity is fixed, so each star takes three numbers instead of four.
    SceneRandom random(SceneRandom::starSeed);
    // The order of the draws is part of the picture: one number more or less shifts every later
    // star. Night uses 200 numbers and dawn 150, so the two skies share only the first star's
    // place and size.
    for (int i = 0; i < 50; ++i) {
        const double x = random.next() * w;
        const double y = random.next() * h * 0.62;
        // The radius runs from 0.4 to just under 1.3 points. x and y are the corner of the star's
        // box, not its centre.
        const double r = random.next() * 0.9 + 0.4;
        const double opacity = c.starOpacity >= 0 ? c.starOpacity : random.next() * 0.6 + 0.4;
        painter.setBrush(withOpacity(0xFFFFFF, opacity));
        painter.drawEllipse(QRectF(x, y, 2 * r, 2 * r));
    }

    // 3, 4. The disc and its halo; fixed sizes in points.
    const QPointF disc(0.27 * w, 0.62 * h);
    painter.setBrush(withOpacity(0xF4EBC8, 0.14));
    painter.drawEllipse(QRectF(disc.x() - 30, disc.y() - 30, 60, 60));
    // Drawn over the halo, so at dawn's half opacity the halo and sky show through the disc.
    painter.setBrush(withOpacity(0xF4EBC8, c.discOpacity));
    painter.drawEllipse(QRectF(disc.x() - 12, disc.y() - 12, 24, 24));

    // 5, 6. Hills.
    fillPolygon(painter,
        {{0, h}, {0, 0.74 * h}, {0.14 * w, 0.66 * h}, {0.28 * w, 0.74 * h}, {0.5 * w, 0.62 * h},
            {0.7 * w, 0.75 * h}, {0.86 * w, 0.67 * h}, {w, 0.74 * h}, {w, h}},
        colorFromHex(c.farHills));
    fillPolygon(painter,
        {{0, h}, {0, 0.82 * h}, {0.2 * w, 0.76 * h}, {0.42 * w, 0.83 * h}, {0.62 * w, 0.78 * h},
            {0.82 * w, 0.84 * h}, {w, 0.79 * h}, {w, h}},
        colorFromHex(c.nearHills));

    // 7. The castle: mound, wall, battlements, then each tower with its roof.
    const QColor castle = colorFromHex(0x0B0A1C);
    // gy is the castle's ground line and cx its middle; the parts below are measured from these
    // two, so changing either moves the castle as a whole.
    const double cx = 0.68 * w, gy = 0.84 * h, tw = 0.075 * w;
    painter.setBrush(castle);
    painter.drawEllipse(QRectF(cx - 0.3 * w, gy - 0.02 * h, 0.6 * w, 0.14 * h));
    painter.drawRect(QRectF(cx - 0.14 * w, gy - 0.1 * h, 0.28 * w, 0.1 * h));
    // Each block reaches 0.001 h into the wall, so no gap opens between them.
    for (int k = 0; k < 7; ++k)
        painter.drawRect(QRectF(cx - 0.14 * w + k * 0.045 * w, gy - 0.115 * h, 0.025 * w, 0.016 * h));
    const QPointF towers[3] = {
        {cx - 0.19 * w, gy - 0.19 * h}, {cx - 0.04 * w, gy - 0.23 * h}, {cx + 0.115 * w, gy - 0.17 * h}};
    for (const QPointF& t : towers) {
        // The height is whatever remains down to the ground line: the middle tower starts at 0.61
        // h and is 0.23 h tall.
        painter.drawRect(QRectF(t.x(), t.y(), tw, gy - t.y()));
        fillPolygon(painter,
            {{t.x() - 0.15 * tw, t.y()}, {t.x() + 0.5 * tw, t.y() - 0.07 * h}, {t.x() + 1.15 * tw, t.y()}},
            castle);
    }

    // 8, 9. Lit windows and the gate.
    painter.setBrush(colorFromHex(0xFFC857));
    for (const QPointF& t : towers)
        painter.drawRect(QRectF(t.x() + 0.027 * w, t.y() + 0.04 * h, 0.02 * w, 0.022 * h));
    painter.setBrush(colorFromHex(0x1E1500));
    painter.drawRect(QRectF(cx - 0.015 * w, gy - 0.045 * h, 0.03 * w, 0.045 * h));

    // 10. Three trees of three tiers each, top tier first.
    const QColor dark = colorFromHex(0x07061A);
    const struct {
        double f, s;
    } trees[3] = {{0.06, 1.0}, {0.14, 0.75}, {0.2, 0.9}};
    const double tierWidths[3] = {0.07, 0.058, 0.046};
    for (const auto& tree : trees) {
        // A smaller tree starts lower: scale 1.0 puts the top at 0.825 h, 0.75 at about 0.836 h.
        const double x = tree.f * w, top = (0.87 - 0.045 * tree.s) * h;
        for (int i = 0; i < 3; ++i) {
            // Tiers are 0.04 h tall but only 0.028 h apart (both times the scale), so each
            // overlaps the one above.
            const double apex = top + i * 0.028 * h * tree.s;
            const double base = apex + 0.04 * h * tree.s;
            const double half = tierWidths[i] * w * tree.s / 2;
            fillPolygon(painter, {{x, apex}, {x + half, base}, {x - half, base}}, dark);
        }
    }

    // 11. Ground.
    painter.setBrush(dark);
    painter.drawRect(QRectF(0, 0.94 * h, w, 0.06 * h));

    // 12. Vignette: clear inside half the short side, 35 % black from 0.8 of the long side out.
    const double inner = 0.5 * std::min(w, h), outer = 0.8 * std::max(w, h);
    // An empty size gives 0 here and would divide by zero below. Otherwise inner / outer is at
    // most 0.625, reached by a square, so the stops stay in order; 164 x 400 gives 82 / 320, about
    // 0.26.
    if (outer > 0) {
        QRadialGradient vignette(QPointF(0.5 * w, 0.5 * h), outer);
        vignette.setColorAt(0, Qt::transparent);
        vignette.setColorAt(inner / outer, Qt::transparent);
        vignette.setColorAt(1, QColor(0, 0, 0, 89));  // 0.35 x 255
        painter.fillRect(QRectF(0, 0, w, h), vignette);
    }
    painter.restore();
}

SceneArt::SceneArt(bool dawn, QWidget* parent)
    : QWidget(parent),
      dawn_(dawn)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SceneArt::setDawn(bool dawn)
{
    if (dawn_ == dawn) return;
    dawn_ = dawn;
    // The draw call tells the cache nothing about dawn, so the old picture has to be dropped here
    // before the repaint is requested.
    cache_.clear();
    update();
}

void SceneArt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cache_.draw(painter, size(), [&](QPainter& scenePainter) { paintScene(scenePainter, size(), dawn_); });
}

}  // namespace kestrune
