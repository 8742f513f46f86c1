// The base of every pressable kit control: it acts once, on release inside, on Space, and (a push
// button) on Return, never when disabled, binds no other key, and tells assistive technology its
// role, title, state and changes of state; a press asked for by assistive technology runs after
// the request returns.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <optional>

class QAccessibleInterface;
class QPainter;

namespace kestrune {

// One line of label text in box: vertically centred on its ink line, at the box's left or right
// edge or centred horizontally.
void drawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment horizontal = Qt::AlignLeft);

// A label as speech should hear it: without the arrow characters of "< Back" and "Next >".
QString spokenTitle(const QString& title);

class XPPressable : public QAbstractButton {
    Q_OBJECT
public:
    XPPressable(const QString& title, QWidget* parent);

    const QString& title() const { return title_; }

    // What assistive technology is told this control is.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Button; }
    // Whether the control is on, for controls that have such a state.
    virtual std::optional<bool> accessibleChecked() const { return std::nullopt; }
    // Whether the control is the one its page presses by default.
    virtual bool accessibleDefault() const { return false; }

protected:
    // Space presses (on release, as a click does) a control that can take the focus, and Return
    // or Enter presses a focused push button at once; every other key goes on to the parent (where
    // Return presses the default button), and no key is a shortcut.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click counts only when the first one came here too: a control
    // that appeared under the pointer between the two presses does not take it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Whether Return presses this control when it has the focus: push buttons only; a check box
    // or radio button leaves Return to the page's default button.
    bool pressesOnReturn() const;
    // Tells assistive technology that the on state, the default flag or both changed.
    void announceState(bool checked, bool isDefault = false);

private:
    // Kept apart from QAbstractButton::text, which would turn an '&' into a keyboard shortcut.
    QString title_;
    // When this control last took a single press, in the event clock; none yet.
    std::optional<quint64> lastPress_;
};

// For the kit's accessibility factory: role, title, state and the press action of a control.
QAccessibleInterface* accessibleInterfaceFor(XPPressable* control);

}  // namespace kestrune
