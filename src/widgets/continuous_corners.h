// The continuous rounded rectangle: corners whose bend eases out of the straight edges with no
// jump in curvature, as the platform's "continuous" corner style draws them (squircle-like).
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kestrune {

// How far from the corner, in radii, the straight edge gives way to the bend (a circular corner
// bends at 1 radius).
inline constexpr double continuousCornerExtent = 1.52866483;

// rect with its four corners bent by the continuous curve of the given radius, running clockwise
// from the top edge. The radius shrinks when two bends do not fit along the shorter side; a
// radius of 0 or less gives the plain rectangle.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

}  // namespace kestrune
