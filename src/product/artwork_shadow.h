// Soft drop shadows for the artwork: a Gaussian-like blur of a shape's alpha, and a widget
// effect that casts it outside the widget's own bounds at any device scale.
#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>

namespace kestrune {

// The alpha of image blurred with a Gaussian of the given standard deviation in pixels
// (three box blurs), as an Alpha8 image of the same size. Alpha beyond the edge counts as 0.
QImage blurredAlpha(const QImage& image, double sigma);

// The shadow image casts: black at opacity where its blurred alpha is, same size and pixel
// density. sigma is in points; the blur runs on image's own pixels.
QImage castShadow(const QImage& image, double opacity, double sigma);

// Draws the widget over its shadow: black at `opacity`, blurred by `radius` points (used as the
// Gaussian's standard deviation, as the classic platform's shadow radius is), moved by `offset`.
// The blur is kept and cast again only when the widget's pixels or the target's density change.
class SoftShadowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    SoftShadowEffect(double opacity, double radius, QPointF offset, QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    double opacity_;
    double radius_;
    QPointF offset_;
    // The pixels the kept shadow was cast from (size and density included), and that shadow.
    QImage shadowSource_;
    QImage shadow_;
};

}  // namespace kestrune
