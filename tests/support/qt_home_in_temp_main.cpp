// The main of the Qt test programs that need a home of their own: GoogleTest inside a
// QApplication on the offscreen platform (test discovery runs these binaries at build time, with
// no display), with HOME in a fresh temporary folder (the locations are computed once per
// process), the kit's fonts and the kit's pictures from the source tree.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "product/artwork_logo.h"
#include "widgets/fonts.h"

int main(int argc, char** argv)
{
    std::string home = (std::filesystem::temp_directory_path() / "kestrune-qt-tests-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) return 1;
    setenv("HOME", home.c_str(), 1);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kestrune::loadKitFonts();
    kestrune::setKitResourceFolder(QStringLiteral(KESTRUNE_TEST_RESOURCES));

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
