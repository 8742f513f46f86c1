// Bold text is as bold at 2x as at 1x: the ink bold adds over regular (the sum of coverage per
// point) is the same share at both scales, for the synthesised bold of Wine's Tahoma.
#include <QPainter>
#include <gtest/gtest.h>

#include "render.h"
#include "widgets/device_size_glyphs.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"

using namespace kestrune;

namespace {

const QString heading = QStringLiteral("Completing the Kestrune Native Setup Wizard");

// The coverage of a picture, summed and counted per square point.
double ink(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
    return sum / (image.devicePixelRatio() * image.devicePixelRatio());
}

double inkOf(const QFont& font, qreal scale)
{
    TextBlock text(heading, font, Qt::black);
    text.resize(text.sizeHint());
    return ink(test::renderWidget(text, scale));
}

class BoldInk : public ::testing::TestWithParam<double> { };

TEST_P(BoldInk, AddsTheSameShareAtOneAndTwo)
{
    const double size = GetParam();
    const double atOne = inkOf(tahoma(size, true), 1) / inkOf(tahoma(size), 1);
    const double atTwo = inkOf(tahoma(size, true), 2) / inkOf(tahoma(size), 2);
    // Measured: 1.5 at 1x; Qt's own drawing gave 1.25 at 2x.
    EXPECT_GT(atOne, 1.35);
    EXPECT_NEAR(atTwo, atOne, 0.06);
}

// The box around all ink, in points.
QRectF inkBounds(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) box |= QRect(x, y, 1, 1);
    const qreal scale = image.devicePixelRatio();
    return QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale);
}

TEST_P(BoldInk, LettersStandWhereTheyDoAtOne)
{
    TextBlock text(heading, tahoma(GetParam(), true), Qt::black);
    text.resize(text.sizeHint());
    const QRectF atOne = inkBounds(test::renderWidget(text, 1));
    const QRectF atTwo = inkBounds(test::renderWidget(text, 2));
    EXPECT_NEAR(atTwo.left(), atOne.left(), 1);
    EXPECT_NEAR(atTwo.right(), atOne.right(), 1);
    EXPECT_NEAR(atTwo.top(), atOne.top(), 1);
    EXPECT_NEAR(atTwo.bottom(), atOne.bottom(), 1);
}

INSTANTIATE_TEST_SUITE_P(TahomaSizes, BoldInk, ::testing::Values(11.0, 14.0));

TEST(BoldDrawing, RegularTextDrawsAsQtDrawsIt)
{
    // Only a synthesised bold takes the device-size path; regular text is Qt's own.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    EXPECT_FALSE(DeviceSizeGlyphs::needed(tahoma(14), painter));
    EXPECT_TRUE(DeviceSizeGlyphs::needed(tahoma(14, true), painter));
    // A face with a bold of its own is drawn from it by Qt at every scale.
    EXPECT_FALSE(DeviceSizeGlyphs::needed(georgiaBold(14), painter));
}

TEST(BoldDrawing, OneToOneTargetsKeepQtsDrawing)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(DeviceSizeGlyphs::needed(tahoma(14, true), painter));
}

// The block on white at 2x, as a page shows it.
QImage onWhite(TextBlock& text)
{
    QImage image(text.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    text.render(&image);
    return image;
}

// Pixels nearly black: the cores of the letters' strokes.
int strokePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 60;
    return count;
}

TEST(BoldDrawing, SelectionShowsBehindBoldTextAtTwo)
{
    TextBlock text(heading, tahoma(14, true), Qt::black);
    text.setSelectable(true);
    text.resize(text.sizeHint());
    const QImage plain = onWhite(text);
    text.selectAll();
    const QImage selected = onWhite(text);
    // The background fills the line behind the letters; the letters stay as dark as before.
    int background = 0;
    for (int x = 0; x < selected.width(); ++x)
        background += selected.pixelColor(x, selected.height() / 2) == colorFromHex(0xB3D7FF);
    EXPECT_GT(background, selected.width() / 3);
    EXPECT_NEAR(double(strokePixels(selected)) / strokePixels(plain), 1.0, 0.15);
}

}  // namespace
