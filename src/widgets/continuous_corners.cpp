#include "widgets/continuous_corners.h"

#include <algorithm>

namespace kestrune {

namespace {

// A point of one corner in radii: `along` back from the corner on the edge that arrives at it,
// `across` forward from the corner on the edge that leaves it.
struct CornerPoint {
    double along, across;
};

// Half a corner, from the straight edge to the corner's middle. A cubic whose first three points
// lie on the edge (so the curvature starts at 0) eases into a circular arc of radius 0.93197
// centred at (0.95056, 0.95056), which it meets with the arc's own tangent and curvature; the
// arc, drawn as one cubic, runs on to the mirror point. These are the points of the well-known
// reconstruction of the platform's curve, with the easing cubic solved so that it joins the arc
// without a kink.
constexpr CornerPoint easeIn[4] = {
    {continuousCornerExtent, 0}, {1.06216604, 0}, {0.83708122, 0}, {0.63149399, 0.07491100}};
constexpr CornerPoint middleArc[4] = {
    {0.63149399, 0.07491100}, {0.37287800, 0.16914440}, {0.16914440, 0.37287800}, {0.07491100, 0.63149399}};

// One corner: where it is, the direction of travel on the edge arriving at it and on the edge
// leaving it.
struct Corner {
    QPointF at, in, out;
    QPointF point(CornerPoint p, double radius) const
    {
        return at - in * (p.along * radius) + out * (p.across * radius);
    }
    QPointF mirrored(CornerPoint p, double radius) const { return point({p.across, p.along}, radius); }
};

}  // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    const QRectF box = rect.normalized();
    const double r = std::min(radius, std::min(box.width(), box.height()) / 2 / continuousCornerExtent);
    if (!(r > 0)) {
        path.addRect(box);
        return path;
    }
    // Clockwise on the screen (y grows downwards), from the end of the top-left corner.
    const Corner corners[4] = {
        {box.topRight(), {1, 0}, {0, 1}},
        {box.bottomRight(), {0, 1}, {-1, 0}},
        {box.bottomLeft(), {-1, 0}, {0, -1}},
        {box.topLeft(), {0, -1}, {1, 0}},
    };
    path.moveTo(corners[3].point({0, continuousCornerExtent}, r));
    for (const Corner& corner : corners) {
        path.lineTo(corner.point(easeIn[0], r));
        path.cubicTo(corner.point(easeIn[1], r), corner.point(easeIn[2], r), corner.point(easeIn[3], r));
        path.cubicTo(
            corner.point(middleArc[1], r), corner.point(middleArc[2], r), corner.point(middleArc[3], r));
        path.cubicTo(
            corner.mirrored(easeIn[2], r), corner.mirrored(easeIn[1], r), corner.mirrored(easeIn[0], r));
    }
    path.closeSubpath();
    return path;
}

}  // namespace kestrune
