/*
 * Builds each symbol as a filled outline around the origin and draws it by moving the painter
 * there. Ticks, crosses and bars start as centre lines that are widened into outlines; the filled
 * shapes then have such a mark subtracted from them. symbolSize gives the ink box that symbolPath
 * fits its marks into and SymbolView takes its size hint from, so a change to one proportion must
 * keep these in agreement.
 */
#include "widgets/symbols.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <array>
#include <cmath>
#include <utility>

namespace kestrune {

namespace {

// Stroke widths as a fraction of the symbol size, close to the symbol font's regular and heavy cuts.
double strokeWidth(double size, bool heavy)
{
    // At size 13 this gives 1.43 for a regular stroke and 2.6 for a heavy one.
    return size * (heavy ? 0.2 : 0.11);
}

QPainterPath stroked(const QPainterPath& centreLine, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(centreLine);
    // Where stroke pieces overlap, the winding rule counts the area as inside; the default
    // odd-even rule could leave holes there.
    outline.setFillRule(Qt::WindingFill);
    // Turn the overlapping stroke pieces into one clean outline, so path operations behave.
    return outline.simplified();
}

// A tick whose ink (round caps included) fills the box w x h centred on `centre`.
QPainterPath tick(QPointF centre, double w, double h, double stroke)
{
    // Round caps reach half a stroke beyond the centre line, so the line is pulled in by that much
    // on each side. For a width of 13 and a stroke of 1.43 it runs from -5.785 to 5.785, and the
    // ink from -6.5 to 6.5.
    const double half = stroke / 2;
    const double left = centre.x() - w / 2 + half, right = centre.x() + w / 2 - half;
    const double top = centre.y() - h / 2 + half, bottom = centre.y() + h / 2 - half;
    QPainterPath line;
    line.moveTo(left, centre.y() + 0.04 * h);
    // The low point lies 36% of the way across; y grows downwards, so bottom is the larger value.
    line.lineTo(left + 0.36 * (right - left), bottom);
    line.lineTo(right, top);
    return stroked(line, stroke);
}

// A diagonal cross whose ink fills the square of side `side` centred on `centre`.
QPainterPath cross(QPointF centre, double side, double stroke)
{
    // The caps add half a stroke back, so the ink ends at side / 2 in both directions.
    const double reach = side / 2 - stroke / 2;
    QPainterPath lines;
    lines.moveTo(centre + QPointF(-reach, -reach));
    lines.lineTo(centre + QPointF(reach, reach));
    lines.moveTo(centre + QPointF(reach, -reach));
    lines.lineTo(centre + QPointF(-reach, reach));
    return stroked(lines, stroke);
}

QPainterPath bar(QPointF from, QPointF to, double stroke)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    return stroked(line, stroke);
}

QPainterPath dot(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath circle(double diameter)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), diameter / 2, diameter / 2);
    return path;
}

// The mark cut out of a filled circle of the given diameter.
QPainterPath circleMark(Symbol symbol, double d, double stroke)
{
    switch (symbol) {
    case Symbol::checkmarkCircleFill:
        return tick({0, 0.01 * d}, 0.5 * d, 0.42 * d, stroke);
    case Symbol::xmarkCircleFill:
        return cross({0, 0}, 0.4 * d, stroke);
    case Symbol::exclamationmarkCircleFill:
        // The bar and dot are joined into one path for the subtraction. For a diameter of 100 and
        // the regular stroke of 11, the bar's cap ends at 13.05 and the dot starts at 16.52, which
        // leaves a gap of about 3.5 between them.
        return bar({0, -0.25 * d}, {0, 0.07 * d}, stroke * 1.1).united(dot({0, 0.24 * d}, stroke * 0.68));
    case Symbol::infoCircleFill:
        return bar({0, -0.04 * d}, {0, 0.26 * d}, stroke * 1.1).united(dot({0, -0.24 * d}, stroke * 0.68));
    default:
        // An empty mark would leave the circle whole; symbolPath asks only for the four circle
        // symbols.
        return {};
    }
}

}  // namespace

std::optional<Symbol> symbolNamed(const QString& name)
{
    // The count must match the entries: a spare one would hold a null name, which an empty query
    // would equal.
    static constexpr std::array<std::pair<const char*, Symbol>, 8> names {{
        {"checkmark", Symbol::checkmark},
        {"checkmark.square.fill", Symbol::checkmarkSquareFill},
        {"checkmark.circle.fill", Symbol::checkmarkCircleFill},
        {"xmark.circle.fill", Symbol::xmarkCircleFill},
        {"exclamationmark.circle.fill", Symbol::exclamationmarkCircleFill},
        {"info.circle.fill", Symbol::infoCircleFill},
        {"minus", Symbol::minus},
        {"xmark", Symbol::xmark},
    }};
    // The match is exact, including case.
    for (const auto& [text, symbol] : names)
        if (name == QLatin1String(text)) return symbol;
    return std::nullopt;
}

QSizeF symbolSize(Symbol symbol, double size)
{
    switch (symbol) {
    case Symbol::checkmark:
        return {size, 0.92 * size};
    case Symbol::minus:
        // The bar has the heavy thickness whether or not a heavy symbol is asked for, so its box
        // holds for both.
        return {0.84 * size, strokeWidth(size, true)};
    case Symbol::xmark:
        return {0.76 * size, 0.76 * size};
    default:  // the filled circles and the filled square
        return {size, size};
    }
}

QPainterPath symbolPath(Symbol symbol, double size, bool heavy)
{
    const double stroke = strokeWidth(size, heavy);
    const QSizeF ink = symbolSize(symbol, size);
    switch (symbol) {
    case Symbol::checkmark:
        return tick({0, 0}, ink.width(), ink.height(), stroke);
    case Symbol::minus: {
        // The round ends supply the rest of the width: at size 10 the box is 8.4 by 2, the line
        // reaches 3.2 each way and the caps add 1.
        const double reach = ink.width() / 2 - ink.height() / 2;
        return bar({-reach, 0}, {reach, 0}, ink.height());
    }
    case Symbol::xmark:
        return cross({0, 0}, ink.width(), stroke);
    case Symbol::checkmarkSquareFill: {
        QPainterPath square;
        square.addRoundedRect(QRectF(-size / 2, -size / 2, size, size), 0.22 * size, 0.22 * size);
        return square.subtracted(tick({0, 0.01 * size}, 0.56 * size, 0.46 * size, stroke));
    }
    case Symbol::checkmarkCircleFill:
    case Symbol::xmarkCircleFill:
    case Symbol::exclamationmarkCircleFill:
    case Symbol::infoCircleFill:
        return circle(size).subtracted(circleMark(symbol, size, stroke));
    }
    return {};
}

void drawSymbol(
    QPainter& painter, Symbol symbol, QPointF centre, double size, const QColor& color, bool heavy)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen would add an outline and push the ink beyond the box symbolSize reports.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.translate(centre);
    painter.drawPath(symbolPath(symbol, size, heavy));
    painter.restore();
}

SymbolView::SymbolView(Symbol symbol, double size, const QColor& color, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      size_(size),
      color_(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse events pass through to the widget underneath, so a symbol does not block clicks on its
    // parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(Symbol symbol, const QColor& color)
{
    // Compared before symbol_ is overwritten. The filled shapes share one size, so switching
    // between them repaints without a new layout.
    const bool resized = symbolSize(symbol, size_) != symbolSize(symbol_, size_);
    symbol_ = symbol;
    color_ = color;
    if (resized) updateGeometry();
    update();
}

QSize SymbolView::sizeHint() const
{
    const QSizeF ink = symbolSize(symbol_, size_);
    // Rounded up so that no ink is clipped: a checkmark at size 13 is 13 by 11.96 and asks for 13
    // by 12.
    return {static_cast<int>(std::ceil(ink.width())), static_cast<int>(std::ceil(ink.height()))};
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // QRectF keeps the exact middle, 6.5 for a width of 13, where QRect's centre would be the
    // whole number 6 and shift the glyph.
    drawSymbol(painter, symbol_, QRectF(rect()).center(), size_, color_);
}

}  // namespace kestrune
