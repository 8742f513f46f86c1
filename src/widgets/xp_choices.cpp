/*
 * Draws three controls, a radio button, a check box and a link, and turns their clicks into the
 * caller's action. The radio button and check box share the row helpers below, so measured size,
 * painted square, label and focus cue agree and mirror together in a right-to-left language. They
 * differ in where the state lives: a radio button keeps a copy that changes only through setOn, a
 * check box reads and writes its creator's flag through the binding, and a link asks xpStatic
 * afresh whenever it needs to know. Each reacts through the clicked signal, so a click made in
 * code with click() takes the same path as one from the mouse.
 */
#include "widgets/xp_choices.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "widgets/fonts.h"
#include "widgets/keyboard_cues.h"
#include "widgets/palette.h"
#include "widgets/symbols.h"
#include "widgets/xp_static.h"

namespace kestrune {

namespace {

constexpr double boxSide = 13;  // the radio circle's and the check box's square
constexpr double labelGap = 6;

// Both sizes are rounded up, since a fixed-size row even a fraction too narrow would cut its
// label. The row is never lower than the 13-point square.
QSize rowSize(const QString& title)
{
    const QFont font = tahoma();
    const double width = boxSide + labelGap + QFontMetricsF(font).horizontalAdvance(title);
    const double height = std::max(boxSide, lineHeight(font));
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

// The 13-point square of the circle or box, centred vertically at the row's leading side (the
// right, in a right-to-left language).
QRectF boxRect(const QWidget& row)
{
    const double left = row.isRightToLeft() ? row.width() - boxSide : 0;
    return {left, (row.height() - boxSide) / 2, boxSide, boxSide};
}

QRectF labelRect(const QWidget& row)
{
    const double gap = boxSide + labelGap;
    // Takes 13 + 6 = 19 points off the leading side, leaving the label the rest of the row.
    return QRectF(row.rect()).adjusted(row.isRightToLeft() ? 0 : gap, 0, row.isRightToLeft() ? -gap : 0, 0);
}

// The label's own side of the row.
Qt::Alignment labelAlignment(const QWidget& row)
{
    return row.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
}

// Around the label, where a choice draws its focus cue.
QRect labelCueBox(const QWidget& row)
{
    // The cue begins 2 points before the label, at 19 - 2 = 17, and so stays clear of the square,
    // which ends at 13.
    const int gap = static_cast<int>(boxSide + labelGap) - 2;
    if (row.isRightToLeft()) return {0, 0, row.width() - gap, row.height()};
    return {gap, 0, row.width() - gap, row.height()};
}

// The next shown, enabled radio button of the group, going forwards or backwards and round.
XPRadio* neighbourInGroup(XPRadio* from, bool forwards)
{
    QList<XPRadio*> group;
    // The group is simply the radio buttons with the same direct parent, so two independent groups
    // need separate parents. The starting button is kept whatever its state, so that indexOf below
    // always finds it.
    for (XPRadio* radio : from->parentWidget()->findChildren<XPRadio*>(Qt::FindDirectChildrenOnly))
        if (radio == from || (radio->isVisible() && radio->isEnabled())) group.append(radio);
    const qsizetype count = group.size();
    if (count < 2) return nullptr;
    const qsizetype here = group.indexOf(from);
    // Going back adds count - 1 instead of subtracting 1, which keeps the index from going
    // negative: from 0 in a group of 3, (0 + 2) % 3 gives 2, the last button.
    return group[(here + (forwards ? 1 : count - 1)) % count];
}

}  // namespace

// ---- XPRadio ----

XPRadio::XPRadio(const QString& title, bool on, std::function<void()> action, QWidget* parent)
    : XPPressable(title, parent),
      on_(on)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    takeTabWhenOn();
    // An empty action is left unconnected, because calling an empty std::function throws.
    if (action) connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void XPRadio::setOn(bool on)
{
    if (on == on_) return;
    on_ = on;
    // The focus policy follows the state, so the Tab stop moves along with the choice.
    takeTabWhenOn();
    announceState(true);
    update();
}

void XPRadio::takeTabWhenOn()
{
    // As on the classic desktop, Tab stops at the group's chosen radio button only.
    setFocusPolicy(on_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void XPRadio::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool forwards = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backwards = key == Qt::Key_Up || key == Qt::Key_Left;
    // Arrow keys may carry the keypad modifier, so it is let through; with any other modifier the
    // key goes to the base class.
    if ((!forwards && !backwards) || event->modifiers() & ~Qt::KeypadModifier)
        return XPPressable::keyPressEvent(event);
    if (XPRadio* next = neighbourInGroup(this, forwards)) {
        next->setFocus(Qt::TabFocusReason);
        // The click runs the neighbour's action but does not itself turn it on; that happens when
        // the action's owner calls setOn.
        next->click();
    }
    // Accepted even when there is no neighbour, so the arrow key does not travel on to the parent
    // widget.
    event->accept();
}

QSize XPRadio::sizeHint() const
{
    return rowSize(title());
}

void XPRadio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect(*this);
    // The 1-point border is centred on a circle half a point inside the square, so all of it shows.
    const QRectF ring = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(box.topLeft(), box.bottomRight());
    face.setColorAt(0, colorFromHex(0xDCDCD7));
    face.setColorAt(1, fixed::white);
    painter.setPen(QPen(xpControlEdge(), 1));
    painter.setBrush(face);
    painter.drawEllipse(ring);
    if (on_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fixed::checkGreen);
        painter.drawEllipse(box.center(), 2.5, 2.5);
    }
    drawLabel(painter, labelRect(*this), title(), tahoma(), fixed::black, labelAlignment(*this));
    if (focusCueShown(this)) drawFocusCue(painter, labelCueBox(*this));
}

// ---- XPCheck ----

XPCheck::XPCheck(const QString& title, Binding on, bool locked, QWidget* parent)
    : XPPressable(title, parent),
      binding_(std::move(on)),
      locked_(locked)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &XPCheck::toggle);
}

void XPCheck::setLocked(bool locked)
{
    locked_ = locked;
    update();
}

void XPCheck::toggle()
{
    if (locked_) return;
    // Both binding functions must be set, as neither is checked before use. The flag is written
    // before the announcement, so that anyone who reads on() in response gets the new value.
    binding_.set(!binding_.get());
    announceState(true);
    update();
}

QSize XPCheck::sizeHint() const
{
    return rowSize(title());
}

void XPCheck::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box = boxRect(*this);
    painter.fillRect(box, locked_ ? xpBeige() : fixed::white);
    QPen border(locked_ ? fixed::disabledGrey : xpControlEdge(), 1);
    border.setJoinStyle(Qt::MiterJoin);
    painter.setPen(border);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (on())
        drawSymbol(painter, Symbol::checkmark, box.center(), 9,
            locked_ ? colorFromHex(0x8A8A8A) : fixed::checkGreen, true);
    drawLabel(painter, labelRect(*this), title(), tahoma(), locked_ ? colorFromHex(0x808080) : fixed::black,
        labelAlignment(*this));
    if (focusCueShown(this)) drawFocusCue(painter, labelCueBox(*this));
}

// ---- XPLink ----

XPLink::XPLink(const QUrl& url, const QString& text, double size, QWidget* parent)
    : XPPressable(text, parent),
      url_(url),
      size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &XPLink::open);
}

void XPLink::setTextSize(double size)
{
    size_ = size;
    // The size hint depends on the text size and the size policy is Fixed, so the layout has to be
    // told to ask again.
    updateGeometry();
    update();
}

bool XPLink::isStatic() const
{
    return xpStatic(this);
}

QAccessible::Role XPLink::accessibleRole() const
{
    return isStatic() ? QAccessible::StaticText : QAccessible::Link;
}

QSize XPLink::sizeHint() const
{
    const QFont font = tahoma(size_);
    return {static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(title()))),
        static_cast<int>(std::ceil(lineHeight(font)))};
}

void XPLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font = tahoma(size_);
    font.setUnderline(true);
    drawLabel(painter, rect(), title(), font, colorFromHex(0x0000CC));
    if (focusCueShown(this)) drawFocusCue(painter, rect());
}

void XPLink::enterEvent(QEnterEvent* event)
{
    // The static flag can be set after the link is made, so the pointer is chosen on entry.
    setCursor(isStatic() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    XPPressable::enterEvent(event);
}

void XPLink::setOpener(std::function<void(const QUrl&)> opener)
{
    opener_ = std::move(opener);
}

void XPLink::open()
{
    // Checked at the click itself, so a link that has become static since it was made opens
    // nothing, not even through a custom opener.
    if (isStatic()) return;
    if (opener_)
        opener_(url_);
    else
        QDesktopServices::openUrl(url_);
}

}  // namespace kestrune
