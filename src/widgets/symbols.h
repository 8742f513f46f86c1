// The small symbol glyphs the kit draws in place of the platform's symbol images:
// ticks, crosses and the filled status circles, as vector paths crisp at any scale.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

namespace kestrune {

enum class Symbol {
    checkmark,                  // "checkmark"
    checkmarkSquareFill,        // "checkmark.square.fill"
    checkmarkCircleFill,        // "checkmark.circle.fill"
    xmarkCircleFill,            // "xmark.circle.fill"
    exclamationmarkCircleFill,  // "exclamationmark.circle.fill"
    infoCircleFill,             // "info.circle.fill"
    minus,                      // "minus"
    xmark,                      // "xmark"
};

// The symbol with the platform's name ("xmark.circle.fill"), if the kit draws it.
std::optional<Symbol> symbolNamed(const QString& name);

// The glyph's outline for a symbol drawn at `size` points (the font size a symbol image
// would be drawn at), centred on the origin. Heavy symbols have thicker strokes; the marks
// inside the filled shapes are cut out, so the background shows through as it does on the Mac.
QPainterPath symbolPath(Symbol symbol, double size, bool heavy = false);

// The glyph's ink box at that size (centred on the origin).
QSizeF symbolSize(Symbol symbol, double size);

// Fills the glyph in `color`, centred on `centre`.
void drawSymbol(
    QPainter& painter, Symbol symbol, QPointF centre, double size, const QColor& color, bool heavy = false);

// A symbol standing alone in a layout, like a tinted symbol image: fixed to its ink box.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(Symbol symbol, double size, const QColor& color, QWidget* parent = nullptr);

    void setSymbol(Symbol symbol, const QColor& color);
    Symbol symbol() const { return symbol_; }
    const QColor& color() const { return color_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    double size_;
    QColor color_;
};

}  // namespace kestrune
