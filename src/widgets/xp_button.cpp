#include "widgets/xp_button.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "widgets/fonts.h"
#include "widgets/keyboard_cues.h"
#include "widgets/palette.h"

namespace kestrune {

namespace {

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPen outlinePen(const QColor& color, double width)
{
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

}  // namespace

QSizeF XPButtonStyle::faceSize(const QString& label)
{
    const QFont font = tahoma();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(label);
    return {std::max(minimumWidth, std::ceil(textWidth)) + 2 * sideMargin,
        std::max(minimumHeight, lineHeight(font))};
}

void XPButtonStyle::draw(QPainter& painter, const QRectF& face, const QString& label, bool pressed) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    if (pressed && enabled) {
        fill.setColorAt(0, colorFromHex(0xCECAB8));
        fill.setColorAt(1, colorFromHex(0xE3E0D0));
    } else {
        fill.setColorAt(0, fixed::white);
        fill.setColorAt(0.5, colorFromHex(0xECEBE5));
        fill.setColorAt(1, colorFromHex(0xD6D0C5));
    }
    // Strokes centred on the face's own edge would lose their outer half outside the widget;
    // the border sits half a point inside so that it covers the edge pixels exactly,
    // and the ring sits just inside the border, concentric with the face.
    const QPainterPath border = rounded(face.adjusted(0.5, 0.5, -0.5, -0.5), 3);
    // The face ends under the middle of the border, so none of it shows outside the border's
    // rounded corners.
    painter.fillPath(border, fill);

    drawLabel(painter, face, label, tahoma(), enabled ? fixed::black : fixed::disabledGrey, Qt::AlignHCenter);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(outlinePen(enabled ? xpEdge() : colorFromHex(0xC9C7BA), 1));
    painter.drawPath(border);
    if (isDefault && enabled) {
        painter.setPen(outlinePen(xpFocus(), 1.5));
        painter.drawPath(rounded(face.adjusted(1.75, 1.75, -1.75, -1.75), 2));
    }
    painter.restore();
}

QRect XPButtonStyle::focusCueBox(const QSize& face)
{
    return QRect(QPoint(0, 0), face).adjusted(3, 3, -3, -3);
}

XPButton::XPButton(const QString& title, bool isDefault, std::function<void()> action, QWidget* parent)
    : XPPressable(title, parent),
      isDefault_(isDefault),
      action_(std::move(action))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_();
    });
}

void XPButton::setDefault(bool isDefault)
{
    if (isDefault == isDefault_) return;
    isDefault_ = isDefault;
    announceState(false, true);
    update();
}

void XPButton::setAction(std::function<void()> action)
{
    action_ = std::move(action);
}

QSize XPButton::sizeHint() const
{
    const QSizeF face = XPButtonStyle::faceSize(title());
    return {static_cast<int>(std::ceil(face.width())), static_cast<int>(std::ceil(face.height()))};
}

void XPButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const XPButtonStyle style {isDefault_, isEnabled()};
    // isDown is true only while the press started here and the pointer is still inside.
    style.draw(painter, rect(), title(), isDown());
    if (focusCueShown(this)) drawFocusCue(painter, XPButtonStyle::focusCueBox(size()));
}

}  // namespace kestrune
