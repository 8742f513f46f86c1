#include "platform/application_icon.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const QColor left(200, 30, 30);
const QColor right(30, 30, 200);

// A real PNG twice as wide as high, red on the left, blue on the right, saved without a suffix.
void writeDirIcon(const fs::path& folder)
{
    QImage picture(128, 64, QImage::Format_RGB32);
    picture.fill(left);
    for (int y = 0; y < 64; ++y)
        for (int x = 64; x < 128; ++x) picture.setPixelColor(x, y, right);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / ".DirIcon").string()), "PNG"));
}

class ApplicationIcon : public ::testing::Test {
protected:
    TempFolder temp;
    const fs::path app = temp.path() / "Kestrune Native.app";
};

TEST_F(ApplicationIcon, IsTheFoldersOwnPictureScaledToFitWithItsAspectKept)
{
    fs::create_directory(app);
    writeDirIcon(app);

    const QImage icon = applicationFolderIcon(app.string(), 32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 16));
    EXPECT_EQ(icon.pixelColor(4, 8), left);
    EXPECT_EQ(icon.pixelColor(28, 8), right);
}

TEST_F(ApplicationIcon, FollowsASymbolicLinkAndANameThatIsNotAscii)
{
    const fs::path folder = temp.path() / "Kestrune Natív.app";
    fs::create_directories(folder / "share");
    writeDirIcon(folder / "share");
    fs::create_symlink("share/.DirIcon", folder / ".DirIcon");
    EXPECT_EQ(applicationFolderIcon(folder.string(), 64).size(), QSize(64, 32));
}

TEST_F(ApplicationIcon, IsNullWhenNothingIsThere)
{
    EXPECT_TRUE(applicationFolderIcon(app.string(), 32).isNull());
}

TEST_F(ApplicationIcon, WithoutAPictureOfItsOwnIsTheDesktopsIconForTheFolder)
{
    fs::create_directory(app);
    const QImage icon = applicationFolderIcon(app.string(), 48);
    // With no icon theme at all the desktop may have no picture to give.
    if (!icon.isNull()) {
        EXPECT_LE(icon.width(), 48);
        EXPECT_LE(icon.height(), 48);
    }

    // A .DirIcon that is no picture counts as none.
    const fs::path broken = temp.path() / "broken.app";
    fs::create_directory(broken);
    std::ofstream(broken / ".DirIcon") << "not a picture";
    EXPECT_EQ(applicationFolderIcon(broken.string(), 48), icon);
}

}  // namespace
}  // namespace kestrune
