#include "widgets/xp_progress.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "widgets/keyboard_cues.h"
#include "widgets/kit_accessibility.h"
#include "widgets/palette.h"

namespace kestrune {

namespace {

constexpr double margin = 2;
constexpr double blockWidth = 8;
constexpr double blockPitch = 10;  // a block and the gap after it
constexpr double cornerRadius = 3;

// Only whole pitches count: at width 200, (200 - 4) / 10 = 19.6 gives 19 blocks. A bar too narrow
// for one still gets 1, and the cap comes before the cast because a double outside the range of
// int has no defined conversion.
int blockCount(double width)
{
    const double count = std::trunc((width - 2 * margin) / blockPitch);
    return count >= 1 ? static_cast<int>(std::min(count, 1e6)) : 1;
}

// Blocks before this index are filled. Clamped far outside any real bar so the sweep's
// arithmetic cannot overflow; inside that range the count is n x fraction rounded down.
std::int64_t filledCount(int blocks, double fraction)
{
    // Tested first, because std::clamp would pass a NaN on to the integer cast.
    if (!std::isfinite(fraction)) return 0;
    return static_cast<std::int64_t>(std::clamp(std::floor(blocks * fraction), -1e9, double(blocks)));
}

QColor borderColour()
{
    return colorFromHex(0x686868);
}

QBrush blockBrush()
{
    // Top, middle and bottom of every block, per theme: blue, olive, red.
    QLinearGradient gradient(0, margin, 0, XPProgress::barHeight - margin);
    gradient.setColorAt(0, themed({0x9BE69A, 0xD6E39A, 0xF5A99C}));
    gradient.setColorAt(0.5, themed({0x2BC827, 0x8FB12E, 0xD8321E}));
    gradient.setColorAt(1, themed({0x9BE69A, 0xD6E39A, 0xF5A99C}));
    return gradient;
}

// Tells assistive technology that this is a progress bar and how far it is.
class AccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed: the value interface is the second base, so its address differs from
        // this, and a void pointer loses the type that could correct it.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString& label = bar()->label();
        // Without a label the base class answers with the accessible name set in the constructor.
        if (kind == QAccessible::Name && !label.isEmpty()) return label;
        if (kind == QAccessible::Description) return bar()->detail();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return percent(bar()->fraction()); }

    // announce compares these percents too, so a change is only what a listener would hear: 1.2
    // and 1.5 are both 100, and NaN is 0.
    static double percent(double fraction)
    {
        return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) * 100 : 0.0;
    }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    XPProgress* bar() const { return static_cast<XPProgress*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleInterfaceFor(XPProgress* bar)
{
    return new AccessibleProgress(bar);
}

std::vector<bool> progressBlocksShown(double width, double fraction, bool running, std::int64_t tick)
{
    const int n = blockCount(width);
    const std::int64_t f = filledCount(n, fraction);
    const std::int64_t empty = std::max<std::int64_t>(n - f, 1);
    // The lit group is five blocks wide, centred on f + phase - 1. With n = 19 and fraction 0.5, f
    // is 9, empty 10 and period 14: phase 0 lights blocks 9 and 10, phase 12 only block 18, phase
    // 13 none, and then it starts again.
    const std::int64_t period = empty + 4;
    const std::int64_t phase = tick % period;

    std::vector<bool> shown(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i < f)
            shown[i] = true;
        else if (running)
            shown[i] = std::llabs(i - f - phase + 1) < 3;
    }
    return shown;
}

std::int64_t progressTick(const QDateTime& now)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // Multiplied before dividing, so that 125 ms already gives 1; the other order would jump by 8
    // once a second.
    return reference.msecsTo(now) * 8 / 1000;
}

void paintProgress(QPainter& painter, double width, double fraction, bool running, std::int64_t tick)
{
    const QRectF bounds(0, 0, width, XPProgress::barHeight);
    // Covers the whole bar, as WA_OpaquePaintEvent demands: Qt does not clear the background
    // first.
    painter.fillRect(bounds, fixed::white);

    const std::vector<bool> shown = progressBlocksShown(width, fraction, running, tick);
    const QBrush brush = blockBrush();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i])
            painter.fillRect(
                QRectF(margin + blockPitch * i, margin, blockWidth, XPProgress::barHeight - 2 * margin),
                brush);
    }

    // The 1-point border lies wholly inside the bar, half a point in, so it stays crisp.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(borderColour(), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on its path, so radius 2.5 half a point in gives an outer edge of
    // radius 3.
    painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    painter.restore();
}

XPProgress::XPProgress(double fraction, bool running, QWidget* parent)
    : QWidget(parent),
      fraction_(fraction),
      running_(running),
      announcedFraction_(fraction)
{
    installKitAccessibility();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(barHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Progress"));
    // A precise timer never fires early, so redraws stay at least 0.1 s apart.
    redraw_.setTimerType(Qt::PreciseTimer);
    redraw_.setInterval(redrawIntervalMs);
    connect(&redraw_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    announceDue_.setSingleShot(true);
    connect(&announceDue_, &QTimer::timeout, this, &XPProgress::announce);
}

void XPProgress::setFraction(double fraction)
{
    fraction_ = fraction;
    update();
    announceSoon();
}

void XPProgress::setLabel(const QString& label)
{
    if (label == label_) return;
    label_ = label;
    announceSoon();
}

void XPProgress::announceSoon()
{
    // One pending timer is enough: announce reads the label and fraction when it fires, so later
    // changes are folded in. A change 300 ms after the last announcement waits 700 ms.
    if (announceDue_.isActive()) return;
    const qint64 wait = sinceAnnounced_.isValid() ? announceIntervalMs - sinceAnnounced_.elapsed() : 0;
    if (wait > 0)
        announceDue_.start(static_cast<int>(wait));
    else
        announce();
}

void XPProgress::announce()
{
    // Hidden, there is nobody to tell; appearing, the bar is told whole (see showEvent).
    if (!isVisible()) return;
    const double percent = AccessibleProgress::percent(fraction_);
    const bool labelChanged = label_ != announcedLabel_;
    const bool valueChanged = percent != AccessibleProgress::percent(announcedFraction_);
    if (!labelChanged && !valueChanged) return;
    // Recorded before anything is sent, so a slot that calls a setter from within finds the
    // interval already running and waits instead of announcing recursively.
    sinceAnnounced_.start();
    announcedLabel_ = label_;
    announcedFraction_ = fraction_;
    if (labelChanged) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (valueChanged) {
        QAccessibleValueChangeEvent event(this, percent);
        QAccessible::updateAccessibility(&event);
    }
    emit changeAnnounced(label_, percent);
}

void XPProgress::setRunning(bool running)
{
    running_ = running;
    update();
}

QSize XPProgress::sizeHint() const
{
    return {200, barHeight};
}
QSize XPProgress::minimumSizeHint() const
{
    return {0, barHeight};
}

void XPProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In a right-to-left language the bar fills from the right: the same bar, mirrored.
    if (isRightToLeft()) painter.setTransform(QTransform(-1, 0, 0, 1, width(), 0));
    paintProgress(painter, width(), fraction_, running_, progressTick(QDateTime::currentDateTimeUtc()));
    if (focusCueShown(this)) drawFocusCue(painter, rect().adjusted(2, 2, -2, -2));
}

void XPProgress::showEvent(QShowEvent* event)
{
    redraw_.start();
    QWidget::showEvent(event);
    // The accessibility bridge tells a bar that appears with its name and value: that is the
    // latest announcement, and the next comes a second later at the earliest.
    announceDue_.stop();
    announcedLabel_ = label_;
    announcedFraction_ = fraction_;
    sinceAnnounced_.start();
}

void XPProgress::hideEvent(QHideEvent* event)
{
    // announceDue_ may still fire while the bar is hidden; announce then returns without recording
    // anything, and showEvent catches up.
    redraw_.stop();
    QWidget::hideEvent(event);
}

}  // namespace kestrune
