#include "product/artwork_shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrune {

namespace {

// Widths of three successive box blurs whose sum approximates a Gaussian of sigma.
std::vector<int> boxWidths(double sigma)
{
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3 * passes) /
        (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(m));
    std::vector<int> widths;
    for (int i = 0; i < passes; ++i) widths.push_back(i < lowerCount ? lower : upper);
    return widths;
}

// One box blur of width 2 x reach + 1 along `count` lines of `length` values each; consecutive
// values of a line lie `step` apart and lines start `stride` apart.
void boxBlur(std::vector<float>& values, int lines, int length, int stride, int step, int reach)
{
    std::vector<float> line(static_cast<std::size_t>(length));
    const float scale = 1.0f / static_cast<float>(2 * reach + 1);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + static_cast<std::ptrdiff_t>(l) * stride;
        for (int i = 0; i < length; ++i) line[i] = start[static_cast<std::ptrdiff_t>(i) * step];
        float sum = 0;
        for (int i = 0; i <= std::min(reach, length - 1); ++i) sum += line[i];
        for (int i = 0; i < length; ++i) {
            start[static_cast<std::ptrdiff_t>(i) * step] = sum * scale;
            const int entering = i + reach + 1, leaving = i - reach;
            if (entering < length) sum += line[entering];
            if (leaving >= 0) sum -= line[leaving];
        }
    }
}

}  // namespace

QImage blurredAlpha(const QImage& image, double sigma)
{
    const QImage source = image.convertToFormat(QImage::Format_Alpha8);
    const int width = source.width(), height = source.height();
    std::vector<float> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y) * width + x] = row[x];
    }
    if (sigma > 0.2) {
        for (int boxWidth : boxWidths(sigma)) {
            const int reach = (boxWidth - 1) / 2;
            boxBlur(alpha, height, width, width, 1, reach);
            boxBlur(alpha, width, height, 1, width, reach);
        }
    }
    QImage result(width, height, QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        uchar* row = result.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<uchar>(
                std::clamp(std::lround(alpha[static_cast<std::size_t>(y) * width + x]), 0L, 255L));
    }
    return result;
}

QImage castShadow(const QImage& image, double opacity, double sigma)
{
    const double density = image.devicePixelRatio();
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    {
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, blurredAlpha(image, sigma * density));
    }
    shadow.setDevicePixelRatio(density);
    return shadow;
}

SoftShadowEffect::SoftShadowEffect(double opacity, double radius, QPointF offset, QObject* parent)
    : QGraphicsEffect(parent),
      opacity_(opacity),
      radius_(radius),
      offset_(offset)
{
}

QRectF SoftShadowEffect::boundingRectFor(const QRectF& rect) const
{
    // Three standard deviations hold all but a trace of the blur.
    const double reach = std::ceil(3 * radius_) + 1;
    return rect.united(rect.translated(offset_).adjusted(-reach, -reach, reach, reach));
}

void SoftShadowEffect::draw(QPainter* painter)
{
    // The source comes at the target's pixel density (2x for the PNG renderer); the blur works
    // on those pixels, so it is as fine as the target. Qt renders a widget's source afresh for
    // every paint, which is cheap; the blur is not, so it is cast again only when those pixels
    // (and with them the size) or the density differ from the last ones.
    QPoint origin;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &origin, PadToEffectiveBoundingRect);
    if (source.isNull()) return;
    const QImage pixels = source.toImage();
    if (pixels.devicePixelRatio() != shadowSource_.devicePixelRatio() || pixels != shadowSource_) {
        shadow_ = castShadow(pixels, opacity_, radius_);
        shadowSource_ = pixels;
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(origin) + offset_, shadow_);
    painter->drawPixmap(origin, source);
    painter->setWorldTransform(restore);
}

}  // namespace kestrune
