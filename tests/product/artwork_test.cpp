#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "picture_pixels.h"
#include "product/artwork_banner.h"
#include "product/artwork_logo.h"
#include "product/artwork_scene.h"
#include "product/artwork_shadow.h"
#include "product/source_link.h"
#include "render.h"
#include "widgets/xp_static.h"

using namespace kestrune;

namespace {

// The kit looks for logo.jpg beside the installed program; tests use the source tree's.
const bool resourcesPointed = (setPictureFolder(QStringLiteral(KESTRUNE_TEST_RESOURCES)), true);

QImage renderScene(QSizeF size, bool dawn, qreal scale)
{
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintScene(painter, size, dawn);
    return image;
}

int lightness(const QColor& colour)
{
    return colour.red() + colour.green() + colour.blue();
}

TEST(SceneRandom, FollowsTheGeneratorFromItsSeed)
{
    // Worked out by hand from the recurrence, modulo 2^64.
    SceneRandom random(SceneRandom::starSeed);
    EXPECT_NEAR(random.next(), 0.9885388631373644, 1e-12);
    EXPECT_NEAR(random.next(), 0.42952415021136403, 1e-12);
    EXPECT_NEAR(random.next(), 0.18747151317074895, 1e-12);
    EXPECT_NEAR(random.next(), 0.9778961990959942, 1e-12);
    for (int i = 0; i < 1000; ++i) {
        const double value = random.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

class ScenePixels : public ::testing::TestWithParam<qreal> { };

TEST_P(ScenePixels, FirstStarShinesAtNightAndFaintlyAtDawn)
{
    // The first star: x 162.12, y 106.52, r 0.569; its centre, and sky 4 points to its left.
    const QPointF star(162.69, 107.09), sky(158.69, 107.09);
    const QImage night = renderScene({164, 400}, false, GetParam());
    const QImage dawn = renderScene({164, 400}, true, GetParam());
    const int nightGain = lightness(test::pixelAt(night, star.x(), star.y())) -
        lightness(test::pixelAt(night, sky.x(), sky.y()));
    const int dawnGain =
        lightness(test::pixelAt(dawn, star.x(), star.y())) - lightness(test::pixelAt(dawn, sky.x(), sky.y()));
    EXPECT_GT(nightGain, 150);
    EXPECT_GT(dawnGain, 40);
    EXPECT_LT(dawnGain, nightGain);
}

TEST_P(ScenePixels, LaterStarsDifferBetweenNightAndDawn)
{
    // Night draws four numbers per star, dawn three: the second stars stand apart.
    const QImage night = renderScene({164, 400}, false, GetParam());
    const QImage dawn = renderScene({164, 400}, true, GetParam());
    const QPointF nightSecond(10.16, 96.41), dawnSecond(161.12, 15.41);
    EXPECT_GT(lightness(test::pixelAt(night, nightSecond.x(), nightSecond.y())),
        lightness(test::pixelAt(night, nightSecond.x() - 4, nightSecond.y())) + 100);
    EXPECT_GT(lightness(test::pixelAt(dawn, dawnSecond.x(), dawnSecond.y())),
        lightness(test::pixelAt(dawn, dawnSecond.x() - 4, dawnSecond.y())) + 40);
    EXPECT_LT(lightness(test::pixelAt(dawn, nightSecond.x(), nightSecond.y())),
        lightness(test::pixelAt(dawn, nightSecond.x() - 4, nightSecond.y())) + 20);
}

TEST_P(ScenePixels, CastleWindowAndGroundStandWhereTheyBelong)
{
    const QImage night = renderScene({164, 400}, false, GetParam());
    // The middle tower's window, inside the vignette's clear centre.
    EXPECT_EQ(test::pixelAt(night, 0.677 * 164, 0.661 * 400), QColor(0xFF, 0xC8, 0x57));
    // The ground strip near the bottom, darkened by the vignette, and nothing left transparent.
    const QColor ground = test::pixelAt(night, 82, 398);
    EXPECT_LT(lightness(ground), lightness(QColor(0x07, 0x06, 0x1A)));
    EXPECT_EQ(ground.alpha(), 255);
}

TEST_P(ScenePixels, SameSizeGivesSamePixelsEveryTime)
{
    EXPECT_EQ(renderScene({164, 400}, false, GetParam()), renderScene({164, 400}, false, GetParam()));
    // The widget shows exactly the scene, though it keeps it between frames.
    SceneArt widget(true);
    widget.resize(164, 400);
    const QImage first = test::renderWidget(widget, GetParam());
    EXPECT_EQ(first, renderScene({164, 400}, true, GetParam()));
    EXPECT_EQ(test::renderWidget(widget, GetParam()), first);
    widget.setDawn(false);
    EXPECT_EQ(test::renderWidget(widget, GetParam()), renderScene({164, 400}, false, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, ScenePixels, ::testing::Values(1.0, 2.0));

TEST(BlurredAlpha, SoftensAnEdgeLikeAGaussian)
{
    // An opaque left half: across the edge the blur follows the normal curve (sigma 4 pixels).
    QImage edge(80, 60, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::transparent);
    QPainter(&edge).fillRect(0, 0, 40, 60, Qt::black);
    const QImage blurred = blurredAlpha(edge, 4);
    const uchar* row = blurred.constScanLine(30);
    // The normal distribution's tail beyond 1 and 2 sigma: 15.9 % and 2.3 %.
    EXPECT_NEAR(row[40 + 4], 0.159 * 255, 10);
    EXPECT_NEAR(row[40 - 1 - 4], 0.841 * 255, 10);
    EXPECT_NEAR(row[40 + 8], 0.023 * 255, 5);
    EXPECT_EQ(row[20], 255);
    EXPECT_EQ(row[60], 0);
}

// A picture in a square on a transparent page, so the shadow around it shows.
QImage renderOnPage(QWidget* picture, QSize page, QPoint at, qreal scale)
{
    QWidget holder;
    holder.resize(page);
    picture->setParent(&holder);
    picture->move(at);
    return test::renderWidget(holder, scale);
}

class LogoPixels : public ::testing::TestWithParam<qreal> { };

TEST_P(LogoPixels, FallbackIsARoundedDarkBlueSquare)
{
    const QImage image = renderOnPage(
        new RoundedPicture(50, QImage(), PictureFit::fit, 8, {0.6, 2, 1}), {70, 70}, {10, 10}, GetParam());
    EXPECT_EQ(test::pixelAt(image, 35, 35), QColor(0x1B, 0x2A, 0x6B));
    EXPECT_EQ(test::pixelAt(image, 35, 10.2), QColor(0x1B, 0x2A, 0x6B));
    // The corner is cut away: only the faint shadow shows there.
    EXPECT_LT(test::pixelAt(image, 10.2, 10.2).alpha(), 100);
}

TEST_P(LogoPixels, ShadowIsBlurredNotAHardCopy)
{
    // Black at 60 %, blur radius 4, moved 2 down: below the square the alpha fades step by step.
    const QImage image = renderOnPage(new RoundedPicture(100, QImage(), PictureFit::fit, 16, {0.6, 4, 2}),
        {140, 140}, {20, 20}, GetParam());
    std::vector<int> alphas;
    for (double y = 121; y <= 134; y += 1) alphas.push_back(test::pixelAt(image, 70, y).alpha());
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]) << "at " << 121 + i;
    EXPECT_GT(alphas.front(), 60);
    EXPECT_LT(alphas.front(), 154);  // never more than 60 %
    EXPECT_GT(alphas[6], 2);         // still there 7 points below
    EXPECT_LT(alphas.back(), 8);
    // Distinct levels: a soft ramp, not one hard band.
    std::sort(alphas.begin(), alphas.end());
    EXPECT_GE(std::unique(alphas.begin(), alphas.end()) - alphas.begin(), 8);
    // Nothing above the square: the shadow falls downwards.
    EXPECT_LT(test::pixelAt(image, 70, 14).alpha(), test::pixelAt(image, 70, 126).alpha());
}

QImage wideRedPicture()
{
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    return picture;
}

TEST_P(LogoPixels, WidePictureIsLetterboxedWhenFittedAndCroppedWhenFilled)
{
    const QImage fit =
        renderOnPage(new RoundedPicture(100, wideRedPicture(), PictureFit::fit, 16, {0.6, 0.1, 0}),
            {100, 100}, {0, 0}, GetParam());
    EXPECT_EQ(test::pixelAt(fit, 50, 50), QColor(Qt::red));
    EXPECT_EQ(test::pixelAt(fit, 50, 10).alpha(), 0);  // the band above the picture
    EXPECT_EQ(test::pixelAt(fit, 50, 30), QColor(Qt::red));

    const QImage fill =
        renderOnPage(new RoundedPicture(100, wideRedPicture(), PictureFit::fill, 16, {0.6, 0.1, 0}),
            {100, 100}, {0, 0}, GetParam());
    EXPECT_EQ(test::pixelAt(fill, 50, 10), QColor(Qt::red));
    EXPECT_EQ(test::pixelAt(fill, 50, 99.5), QColor(Qt::red));
    EXPECT_EQ(test::pixelAt(fill, 0, 0).alpha(), 0);  // the rounded corner
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, LogoPixels, ::testing::Values(1.0, 2.0));

TEST(LogoImage, LoadsTheShippedJpegOnce)
{
    ASSERT_TRUE(resourcesPointed);
    const QImage& logo = logoImage();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(1024, 1024));
    EXPECT_EQ(&logoImage(), &logo);
}

TEST(LogoImage, MissingOrBrokenFileGivesNoPicture)
{
    EXPECT_TRUE(loadLogoImage("/nonexistent/logo.jpg").isNull());
    QTemporaryDir dir;
    QFile broken(dir.filePath("logo.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a JPEG picture at all");
    broken.close();
    EXPECT_TRUE(loadLogoImage(broken.fileName()).isNull());
}

TEST(Logo, ShowsTheLogoPictureInItsSquare)
{
    Logo logo(50);
    EXPECT_EQ(logo.size(), QSize(50, 50));
    const QImage image = renderOnPage(new Logo(50), {60, 60}, {5, 5}, 2);
    // The emblem's low sun, right of the bird; the fallback would be flat dark blue.
    const QColor sun = test::pixelAt(image, 5 + 50 * 712.0 / 1024, 5 + 50 * 590.0 / 1024);
    EXPECT_GT(sun.red(), 200);
    EXPECT_LT(sun.blue(), 150);
}

TEST(AppIconArt, CentresAnOversizedSquareWithASoftShadow)
{
    AppIconArt icon;
    EXPECT_EQ(icon.size(), QSize(1024, 1024));
    const QImage image = test::renderWidget(icon, 1);
    EXPECT_EQ(test::pixelAt(image, 20, 20).alpha(), 0);
    EXPECT_EQ(test::pixelAt(image, 512, 512).alpha(), 255);
    EXPECT_EQ(test::pixelAt(image, 512, 105).alpha(), 255);  // 824 wide from 100
    // Below the square: black at no more than 35 %, fading out.
    const int justBelow = test::pixelAt(image, 512, 930).alpha();
    EXPECT_GT(justBelow, 20);
    EXPECT_LE(justBelow, 90);
    EXPECT_LT(test::pixelAt(image, 512, 960).alpha(), justBelow);
}

class AppIconCorner : public ::testing::TestWithParam<qreal> { };

TEST_P(AppIconCorner, BendsWithTheContinuousCurveNotACircle)
{
    // Points under the top edge of the 824-point square (corner at 100, 100; radius 180), given
    // by their distance from the corner along the edge: the continuous corner has already left
    // the edge there, a circular corner of the same radius would still cover them.
    const double corner = 100, radius = 180;
    const struct {
        double along, outside, inside;
    } points[] = {
        {1.0 * radius, 0.7, 3},
        {0.9 * radius, 1.9, 4},
        {0.8 * radius, 4.5, 7},
    };
    QPainterPath circular;
    circular.addRoundedRect(QRectF(corner, corner, 824, 824), radius, radius);
    AppIconArt icon;
    const QImage image = test::renderWidget(icon, GetParam());
    const double pixel = 1 / GetParam();
    for (const auto& p : points) {
        SCOPED_TRACE(p.along);
        const QPointF outside(corner + p.along, corner + p.outside);
        // The whole pixel lies inside the circular corner's shape.
        ASSERT_TRUE(circular.contains(QRectF(outside, QSizeF(pixel, pixel))));
        // Only the faint shadow shows there; a little deeper the picture covers the pixel.
        EXPECT_LT(test::pixelAt(image, outside.x(), outside.y()).alpha(), 100);
        EXPECT_EQ(test::pixelAt(image, outside.x(), corner + p.inside).alpha(), 255);
    }
    // The same curve at the other three corners: the square is symmetric.
    for (const QPointF& mirrored : {QPointF(1024 - corner - radius - pixel, corner + 0.7),
             QPointF(corner + 0.7, 1024 - corner - radius - pixel),
             QPointF(1024 - corner - 0.7 - pixel, 1024 - corner - radius - pixel)}) {
        SCOPED_TRACE(mirrored.x());
        EXPECT_LT(test::pixelAt(image, mirrored.x(), mirrored.y()).alpha(), 160);
    }
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwo, AppIconCorner, ::testing::Values(1.0, 2.0));

TEST(Banner, StacksTheLogoAndTheGameIconOverTheScene)
{
    Banner plain(false);
    plain.resize(plain.width(), 400);
    plain.layout()->activate();
    EXPECT_EQ(plain.width(), 164);
    EXPECT_EQ(plain.logo()->geometry(), QRect(8, 8, 148, 148));
    EXPECT_EQ(plain.icon(), nullptr);

    QImage gameIcon(64, 64, QImage::Format_ARGB32_Premultiplied);
    gameIcon.fill(Qt::green);
    Banner finished(true, gameIcon);
    finished.resize(164, 400);
    finished.layout()->activate();
    ASSERT_NE(finished.icon(), nullptr);
    const QImage image = test::renderWidget(finished, 2);
    // The icon's top lies 10 points under the logo's bottom (8 + 148), stretched to 44 x 44.
    const double top = 8 + 148 + 10;
    EXPECT_EQ(test::pixelAt(image, 60.5, top + 0.5), QColor(Qt::green));
    EXPECT_EQ(test::pixelAt(image, 103.5, top + 43.5), QColor(Qt::green));
    EXPECT_NE(test::pixelAt(image, 82, top + 44.5), QColor(Qt::green));
    EXPECT_NE(test::pixelAt(image, 82, top - 0.5), QColor(Qt::green));
}

TEST(GitHubLink, ShowsTheSourceAddressWithoutItsScheme)
{
    QWidget page;
    GitHubLink link;
    const QUrl url = sourcePageUrl();
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(link.url(), url);
    EXPECT_EQ(link.title(), url.host() + url.path());
    EXPECT_FALSE(link.title().contains("://"));
    EXPECT_EQ(link.textSize(), 10);
    EXPECT_FALSE(link.isStatic());
    link.setParent(&page);
    setXpStatic(&page, true);
    EXPECT_TRUE(link.isStatic());
}

}  // namespace
