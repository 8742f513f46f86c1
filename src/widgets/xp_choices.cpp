/*
 * Paints and runs a radio button, a check box and a text link, each reacting to the clicked signal
 * of the pressable base. The radio shows the state last given to it, the check box flips a value
 * held behind its binding, and the link hands its address to an opener or to the desktop. Radio
 * and check box share the row helpers, so the size they ask for matches where they paint.
 */
#include "widgets/xp_choices.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/symbols.h"
#include "widgets/xp_static.h"

namespace kestrune {

namespace {

constexpr double boxSide = 13;  // the radio circle's and the check box's square
constexpr double labelGap = 6;

QSize rowSize(const QString& title)
{
    const QFont font = tahoma();
    const double width = boxSide + labelGap + QFontMetricsF(font).horizontalAdvance(title);
    const double height = std::max(boxSide, lineHeight(font));
    // Rounded up so that a fractional text width is not cut: a title 40.2 wide gives 13 + 6 + 40.2
    // = 59.2, hence 60.
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

// The 13-point square of the circle or box, centred vertically at the row's left.
QRectF boxRect(const QWidget& row)
{
    // boxSide is a double, so the division keeps halves: a row 16 high puts the square at 1.5.
    return {0, (row.height() - boxSide) / 2, boxSide, boxSide};
}

QRectF labelRect(const QWidget& row)
{
    return QRectF(row.rect()).adjusted(boxSide + labelGap, 0, 0, 0);
}

}  // namespace

// ---- XPRadio ----

XPRadio::XPRadio(const QString& title, bool on, std::function<void()> action, QWidget* parent)
    : XPPressable(title, parent),
      on_(on)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An empty function is not connected, since calling one would throw. The click itself leaves
    // on_ unchanged; the mark moves only when setOn is called.
    if (action) connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void XPRadio::setOn(bool on)
{
    on_ = on;
    update();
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
        // Without this the ring's pen would also outline the dot and make it larger than its
        // 5-point diameter.
        painter.setPen(Qt::NoPen);
        painter.setBrush(fixed::checkGreen);
        painter.drawEllipse(box.center(), 2.5, 2.5);
    }
    drawLabel(painter, labelRect(*this), title(), tahoma(), fixed::black);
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
    // The widget stays enabled when locked: clicked is still emitted, and toggle is what ignores
    // it.
    locked_ = locked;
    update();
}

void XPCheck::toggle()
{
    if (locked_) return;
    // The current value is read at the moment of the click, so a change made elsewhere since the
    // last paint is what gets inverted.
    binding_.set(!binding_.get());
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
    // QPen joins lines with a bevel by default, which would clip the box's corners.
    border.setJoinStyle(Qt::MiterJoin);
    painter.setPen(border);
    // The pen is centred on its path, so a 12-point path half a point in keeps the border within
    // the filled 13-point square.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (on())
        drawSymbol(painter, Symbol::checkmark, box.center(), 9,
            locked_ ? colorFromHex(0x8A8A8A) : fixed::checkGreen, true);
    drawLabel(painter, labelRect(*this), title(), tahoma(), locked_ ? colorFromHex(0x808080) : fixed::black);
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
    // The size hint depends on the text size, and with a Fixed policy the layout has to ask for it
    // again to resize the link.
    updateGeometry();
    update();
}

bool XPLink::isStatic() const
{
    return xpStatic(this);
}

QAccessible::Role XPLink::accessibleRole() const
{
    // Worked out on each call, so the role follows a static flag set after construction.
    return isStatic() ? QAccessible::StaticText : QAccessible::Link;
}

QSize XPLink::sizeHint() const
{
    const QFont font = tahoma(size_);
    // Measured without the underline that paintEvent adds, as underlining does not change the
    // text's advance.
    return {static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(title()))),
        static_cast<int>(std::ceil(lineHeight(font)))};
}

void XPLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font = tahoma(size_);
    font.setUnderline(true);
    drawLabel(painter, rect(), title(), font, colorFromHex(0x0000CC));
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
    // A static link stays clickable as a widget, so the click has to be dropped here, before
    // either way of opening.
    if (isStatic()) return;
    // An opener, once set, takes the place of the desktop's handler; setting an empty function
    // brings the desktop's handler back.
    if (opener_)
        opener_(url_);
    else
        QDesktopServices::openUrl(url_);
}

}  // namespace kestrune
