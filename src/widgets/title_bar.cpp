#include "widgets/title_bar.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "widgets/fonts.h"
#include "widgets/palette.h"

namespace kestrune {

namespace {

constexpr double captionCorner = 3;

void minimizeKeyWindow()
{
    if (QWidget* window = QApplication::activeWindow()) window->showMinimized();
}

}  // namespace

XPCaptionButton::XPCaptionButton(Symbol symbol, bool red, const QString& title, QWidget* parent)
    : XPPressable(title, parent),
      symbol_(symbol),
      red_(red)
{
    setFixedSize(edge, edge);
    // Caption buttons are no stop for Tab, as on the classic desktop; the mouse still presses them.
    setFocusPolicy(Qt::NoFocus);
}

QRectF XPCaptionButton::faceRect() const
{
    return {(width() - edge) / 2.0, (height() - edge) / 2.0, edge, edge};
}

bool XPCaptionButton::hitButton(const QPoint& pos) const
{
    return faceRect().contains(pos);
}

void XPCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Top and bottom: the close button is red in every theme; the other follows the theme.
    const QColor top = red_ ? colorFromHex(0xE9886C) : themed({0x5C8EF5, 0xB4C874, 0xF4A08E});
    const QColor bottom = red_ ? colorFromHex(0xC8381A) : themed({0x2253D8, 0x6B8634, 0xB52A18});
    const QRectF square = faceRect();
    QLinearGradient face(square.topLeft(), square.bottomLeft());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    // The face ends under the middle of the white edge, so no colour shows outside it.
    painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), captionCorner - 0.5, captionCorner - 0.5);

    drawSymbol(painter, symbol_, square.center(), 10, fixed::white, true);

    // The white edge lies wholly inside the square, half a point in, so it stays crisp; its
    // outer side then follows the face's own rounded outline.
    QPen pen(fixed::white, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), captionCorner - 0.5, captionCorner - 0.5);
}

XPTitleBar::XPTitleBar(const QString& title, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
{
    if (!onClose) onClose = [] { QCoreApplication::quit(); };
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    caption_ = new TextLine(title, trebuchet(13), fixed::white);
    caption_->setShadow({QColor(0, 0, 0, 153), QPointF(1, 1)});  // black at 60 %
    minimize_ = captionButton("minus", false, minimizeKeyWindow);
    close_ = captionButton("xmark", true, std::move(onClose));
    // Centred in the 30-point bar, the 21-point squares stand at 4.5 points, where no widget
    // can: the buttons take the bar's whole height and paint their squares there themselves.
    for (XPCaptionButton* button : {minimize_, close_}) button->setFixedHeight(barHeight);

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(6, 0, 6, 0);
    row_->setSpacing(6);
    row_->addWidget(caption_, 0, Qt::AlignVCenter);
    row_->addStretch(1);
    row_->addWidget(minimize_, 0, Qt::AlignVCenter);
    row_->addWidget(close_, 0, Qt::AlignVCenter);
}

void XPTitleBar::setEmblem(QWidget* emblem)
{
    delete emblem_;
    emblem_ = emblem;
    if (emblem_) row_->insertWidget(0, emblem_, 0, Qt::AlignVCenter);
}

XPCaptionButton* XPTitleBar::captionButton(const QString& symbolName, bool red, std::function<void()> action)
{
    const Symbol symbol = symbolNamed(symbolName).value_or(Symbol::xmark);
    auto* button = new XPCaptionButton(symbol, red, symbol == Symbol::minus ? tr("Minimize") : tr("Close"));
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
        if (action) action();
    });
    return button;
}

void XPTitleBar::paintEvent(QPaintEvent*)
{
    // Five stops, top to bottom; one column per theme (blue, olive, red).
    static const ThemeColors stops[5] = {
        {0x0997FF, 0xC3D488, 0xF2826E},
        {0x0053EE, 0x9DB75A, 0xCC2A18},
        {0x0050EE, 0x8EA94C, 0xBE200F},
        {0x0066FF, 0x9CB65B, 0xD2321E},
        {0x003DD7, 0x6A8532, 0x8E1206},
    };
    static const double locations[5] = {0.0, 0.12, 0.5, 0.9, 1.0};
    QLinearGradient background(0, 0, 0, height());
    for (int i = 0; i < 5; ++i) background.setColorAt(locations[i], themed(stops[i]));
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

}  // namespace kestrune
