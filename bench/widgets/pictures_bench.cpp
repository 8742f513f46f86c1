// Paint cost per frame at 2x of the kit's pictures: the scene, the title bar, the progress bar.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "product/artwork_logo.h"
#include "product/artwork_scene.h"
#include "widgets/title_bar.h"
#include "widgets/xp_progress.h"

namespace {

constexpr qreal scale = 2;

QImage target(QSize size)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// One frame of a widget as the screen would paint it, into the same 2x image every time.
void paintFrames(benchmark::State& state, QWidget& widget)
{
    QImage image = target(widget.size());
    for (auto _ : state) {
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The 85 shapes of the scene, drawn from scratch (what every frame would cost without the cache).
void sceneShapes(benchmark::State& state)
{
    QImage image = target({164, 400});
    for (auto _ : state) {
        QPainter painter(&image);
        kestrune::paintScene(painter, QSizeF(164, 400), false);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(sceneShapes)->Unit(benchmark::kMicrosecond);

// The scene widget as it paints a frame: its cached image for this size.
void sceneWidget(benchmark::State& state)
{
    kestrune::SceneArt scene(false);
    scene.resize(164, 400);
    paintFrames(state, scene);
}
BENCHMARK(sceneWidget)->Unit(benchmark::kMicrosecond);

// The whole title bar: gradient, logo with its shadow, caption and both caption buttons.
void titleBar(benchmark::State& state)
{
    kestrune::XPTitleBar bar("Kestrune Native Setup", [] {});
    bar.setEmblem(new kestrune::Logo(22));
    bar.resize(520, kestrune::XPTitleBar::barHeight);
    paintFrames(state, bar);
}
BENCHMARK(titleBar)->Unit(benchmark::kMicrosecond);

// A 480-point progress bar, nearly full and sweeping: 47 blocks.
void progressBar(benchmark::State& state)
{
    kestrune::XPProgress bar(0.9, true);
    bar.resize(480, kestrune::XPProgress::barHeight);
    paintFrames(state, bar);
}
BENCHMARK(progressBar)->Unit(benchmark::kMicrosecond);

}  // namespace
