// Runs the wizard's benchmarks in a QApplication on the offscreen platform, at 2x, with HOME in a
// temporary folder so that the builds they run stay away from the real home folder.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "product/artwork_logo.h"
#include "widgets/fonts.h"

int main(int argc, char** argv)
{
    // The locations follow HOME, read once: keep the build away from the real home folder.
    std::string home =
        (std::filesystem::temp_directory_path() / "kestrune-wizard-bench-home-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) return 1;
    setenv("HOME", home.c_str(), 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window draws as on a high-density screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    kestrune::loadKitFonts();
    kestrune::setPictureFolder(QStringLiteral(KESTRUNE_BENCH_RESOURCES));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
