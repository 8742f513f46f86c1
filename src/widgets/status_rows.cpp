/*
 * Turns a severity level into a symbol and colour, and lays these out beside a text block and an
 * optional control. The constructor and setStatus both go through levelSymbol and levelColor, so a
 * row updated later looks the same as one built at that level. Painting adds only the keyboard
 * focus cue, since the child widgets draw themselves.
 */
#include "widgets/status_rows.h"

#include <QHBoxLayout>
#include <QPainter>

#include "widgets/accessible_role.h"
#include "widgets/keyboard_cues.h"

#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"

namespace kestrune {

namespace {

// Symbols stand at the size of the text around them, as symbol images do.
constexpr double symbolSizeInRows = 13;

}  // namespace

Symbol levelSymbol(Level level)
{
    switch (level) {
    case Level::ok:
        return Symbol::checkmarkCircleFill;
    case Level::bad:
        return Symbol::xmarkCircleFill;
    case Level::warn:
        return Symbol::exclamationmarkCircleFill;
    case Level::info:
        return Symbol::infoCircleFill;
    }
    // Reached only by a value outside the enumeration, which then shows as info; levelColor falls
    // back the same way.
    return Symbol::infoCircleFill;
}

QColor levelColor(Level level)
{
    switch (level) {
    case Level::ok:
        return colorFromHex(0x21A121);
    case Level::bad:
        return colorFromHex(0xC8381A);
    case Level::warn:
        return colorFromHex(0xE08A00);
    case Level::info:
        return colorFromHex(0x8A8A8A);
    }
    return colorFromHex(0x8A8A8A);
}

XPStatusRow::XPStatusRow(Level level, const QString& text, QWidget* action, QWidget* parent)
    : QWidget(parent),
      level_(level)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    symbol_ = new SymbolView(levelSymbol(level), symbolSizeInRows, levelColor(level), this);
    text_ = new TextBlock(text, tahoma(), fixed::black, this);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (action) row->addWidget(action, 0, Qt::AlignVCenter);
    // The keyboard stops here, the mouse does not: a click shows nothing new.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(text);
}

void XPStatusRow::paintEvent(QPaintEvent*)
{
    if (!focusCueShown(this)) return;
    QPainter painter(this);
    // QRect::right() is the last column inside, so the cue ends one column past the text and
    // leaves the action out: text in columns 21 to 120 gives width 122, columns 0 to 121.
    drawFocusCue(painter, QRect(0, 0, text_->geometry().right() + 2, height()));
}

QString XPStatusRow::text() const
{
    return text_->text();
}

void XPStatusRow::setStatus(Level level, const QString& text, const QString& spoken)
{
    level_ = level;
    symbol_->setSymbol(levelSymbol(level), levelColor(level));
    // Even for equal text, setText would clear the selection and discard the layout.
    if (text != text_->text()) text_->setText(text);
    const QString name = spoken.isEmpty() ? text : spoken;
    if (name != accessibleName()) setAccessibleName(name);
}

}  // namespace kestrune
