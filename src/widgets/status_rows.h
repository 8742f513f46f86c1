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

// A severity symbol, a wrapping text and an optional control pushed to the trailing end. Tab
// stops on it, so that assistive technology reads the finding, with its state in words.
class XPStatusRow : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of action, which may be null.
    XPStatusRow(Level level, const QString& text, QWidget* action = nullptr, QWidget* parent = nullptr);

    Level level() const { return level_; }
    QString text() const;
    // spoken: the finding as assistive technology says it, where the drawn text leaves its state
    // to the symbol's colour; the drawn text when empty.
    void setStatus(Level level, const QString& text, const QString& spoken = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Level level_;
    SymbolView* symbol_;
    TextBlock* text_;
};

}  // namespace kestrune
