#include "widgets/continuous_corners.h"

#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace kestrune;

namespace {

// One piece of an outline as a cubic Bézier curve; a straight piece has its control points on it.
struct Piece {
    QPointF p0, p1, p2, p3;
    bool straight;
};

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}
double length(QPointF a)
{
    return std::hypot(a.x(), a.y());
}

// The pieces of a path's first outline, in order, without pieces of no length.
std::vector<Piece> piecesOf(const QPainterPath& path)
{
    std::vector<Piece> pieces;
    QPointF at = path.elementAt(0);
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        Piece piece;
        if (element.isLineTo()) {
            piece = {
                at, at + (QPointF(element) - at) / 3, at + (QPointF(element) - at) * 2 / 3, element, true};
        } else if (element.isCurveTo()) {
            piece = {at, element, path.elementAt(i + 1), path.elementAt(i + 2), false};
            i += 2;
        } else {
            break;  // a second outline
        }
        if (length(piece.p3 - piece.p0) > 1e-9) pieces.push_back(piece);
        at = piece.p3;
    }
    return pieces;
}

// Direction and signed curvature where a piece starts and where it ends.
QPointF startDirection(const Piece& c)
{
    return c.p1 != c.p0 ? c.p1 - c.p0 : c.p2 - c.p0;
}
QPointF endDirection(const Piece& c)
{
    return c.p3 != c.p2 ? c.p3 - c.p2 : c.p3 - c.p1;
}
double startCurvature(const Piece& c)
{
    const QPointF d1 = 3 * (c.p1 - c.p0), d2 = 6 * (c.p2 - 2 * c.p1 + c.p0);
    return cross(d1, d2) / std::pow(length(d1), 3);
}
double endCurvature(const Piece& c)
{
    const QPointF d1 = 3 * (c.p3 - c.p2), d2 = 6 * (c.p3 - 2 * c.p2 + c.p1);
    return cross(d1, d2) / std::pow(length(d1), 3);
}

// The angle between two directions, 0 to 180 degrees.
double degreesBetween(QPointF a, QPointF b)
{
    const double angle = QLineF({}, a).angleTo(QLineF({}, b));
    return std::min(angle, 360 - angle);
}

struct Case {
    QRectF rect;
    double radius;
    double effectiveRadius;  // after shrinking to fit the shorter side
};

// The icon's square, the logo in the page header, and a bar too short for the full radius.
const Case cases[] = {
    {{100, 100, 824, 824}, 180, 180},
    {{0, 0, 50, 50}, 8, 8},
    {{10, 20, 60, 12}, 8, 6 / continuousCornerExtent},
};

QPainterPath circularRoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The largest change of direction (degrees) and of curvature (times the radius) where one
// piece of the outline meets the next, the closing join included.
struct Joins {
    double turn = 0, curvatureJump = 0;
};
Joins worstJoins(const QPainterPath& path, double radius)
{
    const std::vector<Piece> pieces = piecesOf(path);
    Joins worst;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& in = pieces[i];
        const Piece& out = pieces[(i + 1) % pieces.size()];
        worst.turn = std::max(worst.turn, degreesBetween(endDirection(in), startDirection(out)));
        worst.curvatureJump =
            std::max(worst.curvatureJump, std::abs(endCurvature(in) - startCurvature(out)) * radius);
    }
    return worst;
}

TEST(ContinuousRoundedRect, TangentAndCurvatureRunOnWithoutAJump)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.width());
        const Joins joins = worstJoins(continuousRoundedRect(c.rect, c.radius), c.effectiveRadius);
        EXPECT_LT(joins.turn, 0.01);
        EXPECT_LT(joins.curvatureJump, 0.01);
    }
    // A circular corner turns smoothly too, but its curvature leaps from 0 to 1 / radius.
    const Joins circular = worstJoins(circularRoundedRect({0, 0, 824, 824}, 180), 180);
    EXPECT_LT(circular.turn, 0.01);
    EXPECT_NEAR(circular.curvatureJump, 1, 0.05);
}

TEST(ContinuousRoundedRect, BendsNoSharperThanACircleOfAlmostTheRadius)
{
    const std::vector<Piece> pieces = piecesOf(continuousRoundedRect({0, 0, 824, 824}, 180));
    double sharpest = 0;
    for (const Piece& piece : pieces)
        for (double t = 0; t <= 1; t += 1.0 / 64) {
            const double u = 1 - t;
            const QPointF d1 = 3 * u * u * (piece.p1 - piece.p0) + 6 * u * t * (piece.p2 - piece.p1) +
                3 * t * t * (piece.p3 - piece.p2);
            const QPointF d2 =
                6 * u * (piece.p2 - 2 * piece.p1 + piece.p0) + 6 * t * (piece.p3 - 2 * piece.p2 + piece.p1);
            sharpest = std::max(sharpest, std::abs(cross(d1, d2)) / std::pow(length(d1), 3));
        }
    // The middle of the bend is a little tighter than a circle of the same radius.
    EXPECT_GT(sharpest * 180, 1.0);
    EXPECT_LT(sharpest * 180, 1.1);
}

TEST(ContinuousRoundedRect, StaysInsideItsRectAndTouchesEveryEdge)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.width());
        const QPainterPath path = continuousRoundedRect(c.rect, c.radius);
        const QRectF bounds = path.controlPointRect();
        EXPECT_GE(bounds.left(), c.rect.left() - 1e-9);
        EXPECT_GE(bounds.top(), c.rect.top() - 1e-9);
        EXPECT_LE(bounds.right(), c.rect.right() + 1e-9);
        EXPECT_LE(bounds.bottom(), c.rect.bottom() + 1e-9);
        EXPECT_NEAR(path.boundingRect().width(), c.rect.width(), 1e-9);
        EXPECT_NEAR(path.boundingRect().height(), c.rect.height(), 1e-9);
        EXPECT_TRUE(path.contains(c.rect.center()));
    }
}

TEST(ContinuousRoundedRect, StraightEdgesBeginOneAndAHalfRadiiFromTheCorners)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.width());
        const double bend = 1.53 * c.effectiveRadius, tolerance = 0.005 * c.effectiveRadius;
        // The straight pieces, one along each edge, each stopping `bend` short of both corners.
        std::vector<QLineF> edges;
        for (const Piece& piece : piecesOf(continuousRoundedRect(c.rect, c.radius)))
            if (piece.straight) edges.emplace_back(piece.p0, piece.p3);
        const QRectF r = c.rect;
        const QLineF expected[4] = {
            {r.left() + bend, r.top(), r.right() - bend, r.top()},
            {r.right(), r.top() + bend, r.right(), r.bottom() - bend},
            {r.right() - bend, r.bottom(), r.left() + bend, r.bottom()},
            {r.left(), r.bottom() - bend, r.left(), r.top() + bend},
        };
        for (const QLineF& want : expected) {
            if (want.length() < 2 * tolerance) continue;  // the short sides of a shrunk shape are all bend
            const bool found = std::any_of(edges.begin(), edges.end(), [&](const QLineF& edge) {
                return QLineF(edge.p1(), want.p1()).length() < tolerance &&
                    QLineF(edge.p2(), want.p2()).length() < tolerance;
            });
            EXPECT_TRUE(found) << "no straight edge from " << want.x1() << "," << want.y1() << " to "
                               << want.x2() << "," << want.y2();
        }
    }
}

TEST(ContinuousRoundedRect, NoRadiusGivesThePlainRectangle)
{
    const QRectF rect(5, 5, 40, 20);
    for (double radius : {0.0, -3.0}) {
        const QPainterPath path = continuousRoundedRect(rect, radius);
        EXPECT_EQ(path.boundingRect(), rect);
        EXPECT_TRUE(path.contains(QPointF(5.01, 5.01)));
    }
}

}  // namespace
