// The one main of the test programs: GoogleTest with HOME in a fresh temporary folder (the
// locations are computed once per process, and scripts write there). Built four ways: plain;
// inside a QApplication (KESTRUNE_TEST_QT); with the kit's fonts as well (KESTRUNE_TEST_KIT);
// and with the product's pictures from the source tree too (KESTRUNE_TEST_PRODUCT). Test discovery runs the programs at build time with no display, so Qt's
// platform is offscreen unless the environment names one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef KESTRUNE_TEST_QT
#include <QApplication>
#endif
#ifdef KESTRUNE_TEST_KIT
#include "widgets/fonts.h"
#endif
#ifdef KESTRUNE_TEST_PRODUCT
#include "product/artwork_logo.h"
#endif

namespace {

class HomeInTemporaryFolder {
public:
    // A test that starts its own program with a HOME of its choosing sets KESTRUNE_TEST_KEEP_HOME.
    HomeInTemporaryFolder()
    {
        if (std::getenv("KESTRUNE_TEST_KEEP_HOME") != nullptr) return;
        path_ = (std::filesystem::temp_directory_path() / "kestrune-tests-XXXXXX").string();
        if (mkdtemp(path_.data()) == nullptr) std::abort();
        setenv("HOME", path_.c_str(), 1);
    }
    ~HomeInTemporaryFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    HomeInTemporaryFolder(const HomeInTemporaryFolder&) = delete;
    HomeInTemporaryFolder& operator=(const HomeInTemporaryFolder&) = delete;

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv)
{
    const HomeInTemporaryFolder home;
#ifdef KESTRUNE_TEST_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
#ifdef KESTRUNE_TEST_KIT
    kestrune::loadKitFonts();
#endif
#ifdef KESTRUNE_TEST_PRODUCT
    kestrune::setPictureFolder(QStringLiteral(KESTRUNE_TEST_RESOURCES));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
