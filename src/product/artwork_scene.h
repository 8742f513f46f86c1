// The banner's procedural landscape: a night or dawn sky with stars, a disc, hills, a castle
// and trees, painted from numbers alone so that the same size always gives the same pixels.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <cstdint>

#include "widgets/scaled_cache.h"

class QPainter;

namespace kestrune {

// The scene's pseudo-random numbers: a 64-bit linear congruential generator whose high bits
// give values in [0, 1). The star field comes from a fixed seed, so it never moves.
class SceneRandom {
public:
    static constexpr std::uint64_t starSeed = 20020;
    explicit SceneRandom(std::uint64_t seed)
        : state_(seed)
    {
    }
    double next();

private:
    std::uint64_t state_;
};

// Paints the scene into the rectangle (0, 0, size): 85 filled shapes, back to front.
void paintScene(QPainter& painter, QSizeF size, bool dawn);

class SceneArt : public QWidget {
    Q_OBJECT
public:
    explicit SceneArt(bool dawn, QWidget* parent = nullptr);

    bool dawn() const { return dawn_; }
    void setDawn(bool dawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool dawn_;
    // The scene's pixels depend only on its size, its scale and dawn: painted once per change.
    ScaledCache cache_;
};

}  // namespace kestrune
