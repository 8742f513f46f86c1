// Runs Google Benchmark inside a QApplication, on the offscreen platform unless told otherwise.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "product/artwork_logo.h"
#include "widgets/fonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kestrune::loadKitFonts();
    kestrune::setPictureFolder(QStringLiteral(KESTRUNE_BENCH_RESOURCES));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
