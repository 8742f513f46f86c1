// Cost at 2x of a details box's text taking a new 60-line output: the layout's questions
// (size hints, height for its width) and the paint, as a layout pass and a repaint ask them.
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "widgets/fonts.h"
#include "widgets/text_block.h"

namespace {

constexpr qreal scale = 2;

QString output(int first)
{
    QString text;
    for (int i = first; i < first + 60; ++i)
        text += QStringLiteral("[%1] cc -O2 -c module_%1.c -o module_%1.o  ok").arg(i) +
            (i + 1 < first + 60 ? "\n" : "");
    return text;
}

void detailsNewText(benchmark::State& state)
{
    QWidget box;
    auto* column = new QVBoxLayout(&box);
    auto* text = new kestrune::TextBlock(output(0), kestrune::monospaced(10), Qt::black);
    column->addWidget(text);
    box.resize(480, 900);
    QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    int first = 0;
    for (auto _ : state) {
        text->setText(output(++first));
        column->activate();
        image.fill(Qt::transparent);
        box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(detailsNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
