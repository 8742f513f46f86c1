/*
 * Turns keys, mouse presses and requests from assistive technology into QAbstractButton's press
 * and click, and holds back those that should not count. The key handlers ignore what they do not
 * use, which sends it on to the parent; the mouse handlers keep the time of the last single press
 * to judge the second half of a double click. The accessibility object stores no state of its own:
 * it asks the control at each query, so a subclass changes what is reported by overriding the
 * virtual methods.
 */
#include "widgets/pressable.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <cmath>

#include "widgets/kit_accessibility.h"

namespace kestrune {

namespace {

class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(XPPressable* control)
        : QAccessibleWidget(control, control->accessibleRole())
    {
    }

    QAccessible::Role role() const override { return control()->accessibleRole(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = control()->accessibleName();
            // The accessible name can be empty, for instance when the title is nothing but arrows;
            // the raw title then stands in.
            return name.isEmpty() ? control()->title() : name;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.defaultButton = control()->accessibleDefault();
        state.pressed = control()->isDown();
        // No value means the control has no on state, which differs from false: a push button must
        // not be reported as an unchecked box.
        if (const std::optional<bool> on = control()->accessibleChecked()) {
            state.checkable = true;
            state.checked = *on;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        // doAction checks this list too, so a request made by name on a disabled or static control
        // does nothing.
        if (!control()->isEnabled() || role() == QAccessible::StaticText) return {};
        return {pressAction()};
    }

    void doAction(const QString& name) override
    {
        // Queued: a press that opens a modal dialog must not hold the caller until it closes.
        if (name == pressAction() && !actionNames().isEmpty())
            QMetaObject::invokeMethod(control(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    XPPressable* control() const { return static_cast<XPPressable*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleInterfaceFor(XPPressable* control)
{
    return new PressableAccessible(control);
}

void drawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment horizontal)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double x = horizontal & Qt::AlignHCenter ? box.center().x() - width / 2
        : horizontal & Qt::AlignRight              ? box.right() - width
                                                   : box.left();
    // Centre the ascent-plus-descent line, not Qt's line height, which varies with the face.
    const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // Rounding puts the baseline on a whole unit: a box centred at y = 10 with ascent 10 and
    // descent 3 gives 13.5, drawn at 14.
    painter.drawText(QPointF(x, std::round(baseline)), text);
    painter.restore();
}

XPPressable::XPPressable(const QString& title, QWidget* parent)
    : QAbstractButton(parent),
      title_(title)
{
    installKitAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(spokenTitle(title));
}

QString spokenTitle(const QString& title)
{
    // Speech reads the arrows of "< Back" and "Next >" out as "less" and "greater".
    QString spoken = title;
    spoken.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return spoken.trimmed();
}

bool XPPressable::pressesOnReturn() const
{
    return accessibleRole() == QAccessible::Button;
}

void XPPressable::keyPressEvent(QKeyEvent* event)
{
    // A control that never takes the focus (a caption button) answers no key at all.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // Key_Enter is the keypad's key and arrives with KeypadModifier, which is why that modifier
    // still counts as plain.
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!plain || focusPolicy() == Qt::NoFocus)
        event->ignore();
    else if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        QAbstractButton::keyPressEvent(event);
    else if (isReturn && pressesOnReturn() && isEnabled() && !event->isAutoRepeat())
        click();
    else
        event->ignore();
}

void XPPressable::keyReleaseEvent(QKeyEvent* event)
{
    // Modifiers are not checked here: if Shift goes down while Space is held, the release must
    // still reach the base class, or the button would stay down.
    if (event->key() == Qt::Key_Space)
        QAbstractButton::keyReleaseEvent(event);
    else
        event->ignore();
}

void XPPressable::mousePressEvent(QMouseEvent* event)
{
    // Qt sets this flag on a press that it also turns into a double click. Such a press must pass
    // the same test, and must not be recorded as a first press.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick) return mouseDoubleClickEvent(event);
    lastPress_ = event->timestamp();
    QAbstractButton::mousePressEvent(event);
}

void XPPressable::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // With an interval of 400 ms and a first press at 1000, a second at 1300 counts and one at
    // 1500 is dropped.
    if (!lastPress_ || event->timestamp() - *lastPress_ > interval) {
        event->accept();  // taken, and dropped: nothing behind the control acts on it either
        return;
    }
    // Handled as an ordinary press, so two quick clicks act twice.
    QAbstractButton::mousePressEvent(event);
}

void XPPressable::announceState(bool checked, bool isDefault)
{
    // The bits set here name which states changed, not their new values; a listener reads those
    // from state(), so the control must already hold them.
    QAccessible::State changed;
    changed.checked = checked;
    changed.defaultButton = isDefault;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kestrune
