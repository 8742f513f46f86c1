// The segmented progress bar of the installing page: green blocks that grow from the left,
// and while work runs a short lit group that sweeps through the empty part, following the clock.
#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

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

    XPProgress(double fraction, bool running, QWidget* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    bool running() const { return running_; }
    void setRunning(bool running);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double fraction_;
    bool running_;
    QTimer redraw_;
};

}  // namespace kestrune
