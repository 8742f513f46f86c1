// Status rows: one finding per row, with a symbol and colour for its severity, a wrapping text
// and an optional control at the trailing end.
#pragma once

#include <QColor>
#include <QWidget>

#include "widgets/symbols.h"

namespace kestrune {

class TextBlock;

enum class Level { ok, bad, warn, info };

Symbol levelSymbol(Level level);
QColor levelColor(Level level);

// A severity symbol, a wrapping text and an optional control pushed to the trailing end.
class XPStatusRow : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of action, which may be null.
    XPStatusRow(Level level, const QString& text, QWidget* action = nullptr, QWidget* parent = nullptr);

    Level level() const { return level_; }
    QString text() const;
    void setStatus(Level level, const QString& text);

private:
    Level level_;
    SymbolView* symbol_;
    TextBlock* text_;
};

}  // namespace kestrune
