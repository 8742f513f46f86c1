// The base of every pressable kit control: it acts once, on release inside, never when
// disabled, takes no keyboard focus, binds no key, and tells assistive technology its
// role, title and (for choices) whether it is on.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <optional>

class QPainter;

namespace kestrune {

// One line of label text in box: vertically centred on its ink line, at the box's left edge
// or centred horizontally.
void drawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment horizontal = Qt::AlignLeft);

class XPPressable : public QAbstractButton {
    Q_OBJECT
public:
    XPPressable(const QString& title, QWidget* parent);

    const QString& title() const { return title_; }

    // What assistive technology is told this control is.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Button; }
    // Whether the control is on, for controls that have such a state.
    virtual std::optional<bool> accessibleChecked() const { return std::nullopt; }

protected:
    // No key acts on a kit control, not even when an event is sent to it directly.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Kept apart from QAbstractButton::text, which would turn an '&' into a keyboard shortcut.
    QString title_;
};

}  // namespace kestrune
