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

// Draws the widget over its shadow: black at `opacity`, blurred by `radius` points (used as the
// Gaussian's standard deviation, as the classic platform's shadow radius is), moved by `offset`.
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
};

}  // namespace kestrune
