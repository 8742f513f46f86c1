// The segmented progress bar of the installing page: green blocks that grow from the left,
// and while work runs a short lit group that sweeps through the empty part, following the clock.
// Assistive technology hears its label and value, and of their changes at most one a second.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QAccessibleInterface;
class QPainter;

namespace kestrune {

// Which blocks a bar of this width shows at this tick: one entry per laid-out block, left first.
// A fraction that is not finite fills nothing (the sweep still runs).
std::vector<bool> progressBlocksShown(double width, double fraction, bool running, std::int64_t tick);

// Eighths of a second since 2001-01-01 00:00:00 UTC: the clock the sweep follows.
std::int64_t progressTick(const QDateTime& now);

// Paints the whole bar (trough, blocks, border) into a rectangle at the origin.
void paintProgress(QPainter& painter, double width, double fraction, bool running, std::int64_t tick);

class XPProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 18;
    // Redraws come no more often than this, and often enough to show every eighth of a second.
    static constexpr int redrawIntervalMs = 100;
    // Changes of label or value are told to assistive technology no more often than this.
    static constexpr int announceIntervalMs = 1000;

    XPProgress(double fraction, bool running, QWidget* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    bool running() const { return running_; }
    void setRunning(bool running);
    // What the bar measures (the step it shows), its name for assistive technology.
    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    // More about the progress (the time taken so far), read by assistive technology when it asks
    // (as the bar takes the focus); changes are not told, so that they never interrupt.
    const QString& detail() const { return detail_; }
    void setDetail(const QString& detail) { detail_ = detail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A change of label or value was told to assistive technology: the label and the value in %.
    void changeAnnounced(const QString& label, double percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void announceSoon();
    void announce();

    double fraction_;
    bool running_;
    QTimer redraw_;
    QString label_;
    QString detail_;
    QString announcedLabel_;
    double announcedFraction_;
    QElapsedTimer sinceAnnounced_;
    QTimer announceDue_;
};

// For the kit's accessibility factory: a progress bar with its label, detail and percent.
QAccessibleInterface* accessibleInterfaceFor(XPProgress* bar);

}  // namespace kestrune
