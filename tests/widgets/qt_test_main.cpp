// Runs GoogleTest inside a QApplication. Without a display Qt would abort, and test
// discovery runs this binary at build time, so the offscreen platform is the default.
#include <QApplication>
#include <gtest/gtest.h>

#include "widgets/fonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kestrune::loadKitFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
