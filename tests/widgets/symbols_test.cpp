#include "widgets/symbols.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kestrune;

namespace {

const char* const allNames[] = {"checkmark", "checkmark.square.fill", "checkmark.circle.fill",
    "xmark.circle.fill", "exclamationmark.circle.fill", "info.circle.fill", "minus", "xmark"};

TEST(Symbols, EveryNameTheKitUsesIsDrawn)
{
    for (const char* name : allNames) {
        SCOPED_TRACE(name);
        const std::optional<Symbol> symbol = symbolNamed(QString::fromLatin1(name));
        ASSERT_TRUE(symbol.has_value());
        const QRectF ink = symbolPath(*symbol, 13).boundingRect();
        EXPECT_FALSE(ink.isEmpty());
        // The glyph fills its announced box, centred on the origin.
        const QSizeF size = symbolSize(*symbol, 13);
        EXPECT_NEAR(ink.width(), size.width(), 0.3);
        EXPECT_NEAR(ink.height(), size.height(), 0.3);
        EXPECT_NEAR(ink.center().x(), 0, 0.3);
        EXPECT_NEAR(ink.center().y(), 0, 0.3);
    }
    EXPECT_FALSE(symbolNamed("gear").has_value());
}

// Renders a symbol alone on a transparent image of 20 x 20 points, centred on the middle of
// pixel (10, 10) so that samples at whole points + 0.5 fall on the same spots at 1x and 2x.
QImage renderSymbol(Symbol symbol, double size, qreal scale, bool heavy = false)
{
    QImage image(QSize(20, 20) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawSymbol(painter, symbol, {10.5, 10.5}, size, Qt::red, heavy);
    return image;
}

QColor at(const QImage& image, double x, double y)
{
    // The pixel around (x + 0.5, y + 0.5): the same spot at either scale.
    return image.pixelColor(
        int((x + 0.5) * image.devicePixelRatio()), int((y + 0.5) * image.devicePixelRatio()));
}

class SymbolPixels : public ::testing::TestWithParam<qreal> { };

TEST_P(SymbolPixels, MarksAreCutOutOfFilledShapes)
{
    const qreal scale = GetParam();
    // The cross of "xmark.circle.fill" meets at the centre: the background shows there.
    const QImage cross = renderSymbol(Symbol::xmarkCircleFill, 13, scale);
    EXPECT_EQ(at(cross, 10, 10).alpha(), 0);
    EXPECT_EQ(at(cross, 10, 4.5), QColor(Qt::red));  // inside the disc, above the cross
    EXPECT_EQ(at(cross, 10, 2.5).alpha(), 0);        // outside the 13-point disc
    // The stem of the exclamation mark.
    const QImage bang = renderSymbol(Symbol::exclamationmarkCircleFill, 13, scale);
    EXPECT_EQ(at(bang, 10, 8).alpha(), 0);
    EXPECT_EQ(at(bang, 7, 8), QColor(Qt::red));
}

TEST_P(SymbolPixels, StrokedSymbolsAreSolidOnTheirLine)
{
    const qreal scale = GetParam();
    const QImage minus = renderSymbol(Symbol::minus, 10, scale, true);
    EXPECT_EQ(at(minus, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(minus, 10, 8).alpha(), 0);  // a bar 2 points thick
    const QImage xmark = renderSymbol(Symbol::xmark, 10, scale, true);
    EXPECT_EQ(at(xmark, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(xmark, 10, 7).alpha(), 0);  // between the arms
}

INSTANTIATE_TEST_SUITE_P(Scales, SymbolPixels, ::testing::Values(1.0, 2.0));

}  // namespace
