// The bevelled push button: XPButtonStyle draws the look from the pressed, default and
// enabled states; XPButton carries the title, the default flag and the action, and draws the
// focus cue over the look when the keyboard has brought the focus to it.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>

#include "widgets/pressable.h"

class QPainter;

namespace kestrune {

struct XPButtonStyle {
    static constexpr double minimumWidth = 75;
    static constexpr double minimumHeight = 23;
    static constexpr double sideMargin = 6;

    bool isDefault = false;
    bool enabled = true;

    // The padded face for a label: 87 x 23 for a short title.
    static QSizeF faceSize(const QString& label);
    // Draws the face, label, border and ring filling `face`.
    void draw(QPainter& painter, const QRectF& face, const QString& label, bool pressed) const;
    // Where the focus cue's dots lie on a face of this size: three pixels in from its edge.
    static QRect focusCueBox(const QSize& face);
};

class XPButton : public XPPressable {
    Q_OBJECT
public:
    XPButton(const QString& title, bool isDefault = false, std::function<void()> action = {},
        QWidget* parent = nullptr);

    bool isDefault() const { return isDefault_; }
    void setDefault(bool isDefault);
    bool accessibleDefault() const override { return isDefault_; }
    // Replaces the action run on each click.
    void setAction(std::function<void()> action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isDefault_;
    std::function<void()> action_;
};

}  // namespace kestrune
