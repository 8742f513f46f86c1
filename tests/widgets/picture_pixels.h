// Colour comparison with a tolerance, for pixels inside gradients and anti-aliased edges.
#pragma once

#include <QColor>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kestrune::test {

// Compares each channel by itself, alpha included, and the tolerance is inclusive: with 8, a red
// of 100 matches 108 but not 109. Returning an AssertionResult lets EXPECT_TRUE print both colours
// as #AARRGGBB.
inline ::testing::AssertionResult colourNear(const QColor& actual, const QColor& expected, int tolerance = 8)
{
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance &&
        std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not near "
                                         << expected.name(QColor::HexArgb).toStdString();
}

}  // namespace kestrune::test
