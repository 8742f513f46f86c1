// Paint cost at 2x of the banner's 148-point logo with its soft shadow: the blur cast from
// scratch, and a repaint of the whole logo as the window does it.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "product/artwork_logo.h"
#include "product/artwork_shadow.h"

namespace {

constexpr qreal scale = 2;
constexpr double logoSize = 148;

// The logo on a page with room for its shadow, as the banner holds it.
struct LogoPage {
    LogoPage()
    {
        page.resize(164, 180);
        (new kestrune::Logo(logoSize, &page))->move(8, 8);
        image = QImage(page.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
    }
    QWidget page;
    QImage image;
};

// The shadow cast from the logo's own pixels (what every paint cost before the blur was kept).
void logoShadowCast(benchmark::State& state)
{
    QImage source(QSize(148 + 40, 148 + 44) * scale, QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(scale);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        kestrune::RoundedPicture::paintContent(painter, QRectF(20, 20, logoSize, logoSize),
            kestrune::logoImage(), kestrune::PictureFit::fit, 0.16 * logoSize);
    }
    for (auto _ : state) benchmark::DoNotOptimize(kestrune::castShadow(source, 0.6, 0.04 * logoSize));
}
BENCHMARK(logoShadowCast)->Unit(benchmark::kMicrosecond);

// The logo and its shadow repainted, as a whole-window repaint does.
void logoRepaint(benchmark::State& state)
{
    LogoPage logo;
    for (auto _ : state) {
        logo.page.render(&logo.image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(logo.image.constBits());
    }
}
BENCHMARK(logoRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
