// Gallery shots of the kit's pictures: progress bar, title bar, page frame and artwork.
#include "gallery.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "product/artwork_banner.h"
#include "product/artwork_logo.h"
#include "product/artwork_scene.h"
#include "product/source_link.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/title_bar.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_progress.h"

namespace kestrune::gallery {

namespace {

// A widget on a beige page, as the wizard shows it, so that shadows and edges read.
// The page takes the widget over and deletes it.
QImage onBeige(QWidget* widget, QSize size, QPoint at)
{
    // The page lives on the stack and becomes the widget's parent, so the widget must come from
    // new and is gone when this returns. Size and position are in points; the image has twice as
    // many pixels each way.
    QWidget page;
    page.resize(size);
    page.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, xpBeige());
    page.setPalette(palette);
    widget->setParent(&page);
    // setParent() puts a widget at 0,0 in its new parent, so the move has to come after it.
    widget->move(at);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(xpBeige());
    page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Calls the paint function directly, with no widget, so the caller chooses the exact tick and the
// sweep can be caught at a set moment.
QImage progressShot(double width, double fraction, bool running, std::int64_t tick)
{
    // Leaves 4 points around the bar, matching the translate below: a 304-point bar gives a
    // picture 312 points or 624 pixels wide.
    const QSize size(static_cast<int>(width) + 8, XPProgress::barHeight + 8);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(xpBeige());
    QPainter painter(&image);
    painter.translate(4, 4);
    paintProgress(painter, width, fraction, running, tick);
    return image;
}

// A stand-in for the built game's icon: a small painted square.
QImage sampleGameIcon()
{
    // Plain pixels with no 2x ratio. The painted square runs from 4 to 124, so a thin transparent
    // edge remains around it.
    QImage icon(128, 128, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 128);
    face.setColorAt(0, QColor(0xC0, 0x60, 0x3A));
    face.setColorAt(1, QColor(0x5A, 0x2A, 0x5C));
    painter.setBrush(face);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 26, 26);
    painter.setBrush(QColor(0xFF, 0xC8, 0x57));
    painter.drawEllipse(QPointF(64, 64), 30, 30);
    return icon;
}

// A wide picture, to show fit against fill.
QImage wideSample()
{
    // Both choices are twice as wide as high. From a 1024 x 1024 logo the copy takes the middle
    // half, rows 256 to 767; without a logo a blank 400 x 200 picture stands in.
    QImage picture = logoImage().isNull() ? QImage(400, 200, QImage::Format_ARGB32_Premultiplied)
                                          : logoImage().copy(0, 256, 1024, 512);
    // A new QImage holds undefined pixels, so the blank picture must be filled before use.
    if (logoImage().isNull()) picture.fill(QColor(0x31, 0x6A, 0xC5));
    return picture;
}

}  // namespace

// Setting the picture folder comes before the rest, so that it is in place when the first Logo is
// made and when wideSample() asks for the logo.
Shots pictureShots()
{
    // The kit looks for logo.jpg beside the installed program; the gallery uses the source tree's.
    setPictureFolder(QStringLiteral(KESTRUNE_SOURCE_RESOURCES));

    Shots shots;

    // Progress: fractions, sweep phases, narrow bars and themes.
    const struct {
        // Where a name gives a phase, the tick is written as 100 rounds of 34 plus that phase: 34
        // * 100 + 3 is phase 3. Other running bars give their tick as a plain number.
        const char* name;
        double width, fraction;
        bool running;
        std::int64_t tick;
    } bars[] = {
        {"progress-304-empty-idle", 304, 0, false, 0},
        {"progress-304-half-idle", 304, 0.5, false, 0},
        {"progress-304-full", 304, 1, false, 0},
        {"progress-304-empty-phase0", 304, 0, true, 34 * 100},
        {"progress-304-empty-phase3", 304, 0, true, 34 * 100 + 3},
        {"progress-304-empty-tick80", 304, 0, true, 80},
        {"progress-304-empty-phase33", 304, 0, true, 34 * 100 + 33},
        {"progress-304-third-running", 304, 1.0 / 3, true, 85},
        {"progress-480-step12of13-running", 480, 12.0 / 13, true, 7},
        {"progress-10-full", 10, 1, false, 0},
        {"progress-10-empty", 10, 0, false, 0},
    };
    for (const auto& bar : bars)
        shots.push_back({bar.name, progressShot(bar.width, bar.fraction, bar.running, bar.tick)});
    for (XPTheme theme : {XPTheme::blue, XPTheme::olive, XPTheme::red}) {
        // Width, fraction and tick are the same in each pass, so the three pictures differ only by
        // theme.
        ThemeScope scope(theme);
        shots.push_back(
            {QString("progress-304-half-%1").arg(themeName(theme)), progressShot(304, 0.5, true, 81)});
    }
    {
        // Goes through the widget itself, which is given no tick here, unlike the bars above. The
        // width of 312 is the bar's 304 plus 4 points on each side.
        auto* live = new XPProgress(0.4, true);
        live->resize(304, XPProgress::barHeight);
        shots.push_back({"progress-widget-now", onBeige(live, {312, 26}, {4, 4})});
    }

    // Title bar in each theme, and a long title squeezed into a narrow bar.
    for (XPTheme theme : {XPTheme::blue, XPTheme::olive, XPTheme::red}) {
        ThemeScope scope(theme);
        // Built inside the scope and rendered before it closes, so the whole bar sees one theme.
        // Nothing lays the bar out, so its size is set by hand.
        XPTitleBar bar("Kestrune Native Setup");
        bar.setEmblem(new Logo(22));
        bar.resize(520, XPTitleBar::barHeight);
        shots.push_back({QString("titlebar-%1").arg(themeName(theme)), render(bar)});
    }
    {
        XPTitleBar bar("Kestrune Native Setup with a title far too long for its bar");
        bar.setEmblem(new Logo(22));
        bar.resize(260, XPTitleBar::barHeight);
        shots.push_back({"titlebar-narrow", render(bar)});
    }
    for (XPTheme theme : {XPTheme::blue, XPTheme::olive, XPTheme::red}) {
        ThemeScope scope(theme);
        for (bool red : {false, true}) {
            // One flag picks the symbol, the colour and the word in the name together: true gives
            // a red "xmark" button saved as caption-close-blue, caption-close-olive or
            // caption-close-red.
            XPCaptionButton* button = XPTitleBar::captionButton(red ? "xmark" : "minus", red, {});
            shots.push_back({QString("caption-%1-%2").arg(red ? "close" : "minimize", themeName(theme)),
                onBeige(button, {29, 29}, {4, 4})});
        }
    }

    // The page frame around a small content: a wrapped paragraph over two radio rows, which
    // keep their natural heights at the top-left corner, 16 points in.
    {
        auto* content = new QWidget;
        auto* rows = new QVBoxLayout(content);
        // No margins here, so the inset seen in the picture is the page's own and is not added to.
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(
            new TextBlock("The page's own content starts here, 16 points in. It stands at the top at "
                          "its natural height and takes the page's width, so this text wraps.",
                tahoma(), fixed::black));
        rows->addWidget(new XPRadio("Use the game already on this Mac", true, {}));
        rows->addWidget(new XPRadio("Choose the installer file or the game folder", false, {}));
        auto* page =
            new XPWizardPage("Select Components", "Choose what Setup should install on your Mac.", content);
        page->setEmblem(new Logo(50));
        page->resize(520, 260);
        // The page is as large as the picture and sits at 0,0, so no beige shows around it.
        shots.push_back({"wizardpage", onBeige(page, {520, 260}, {0, 0})});
    }

    // Scenes, banners, logos and the icon.
    for (bool dawn : {false, true}) {
        // Rendered directly, without a beige page. The object is on the stack, which suits
        // render(), as it only borrows the widget; onBeige() would delete it.
        SceneArt scene(dawn);
        scene.resize(164, 400);
        shots.push_back({dawn ? "scene-dawn-164x400" : "scene-night-164x400", render(scene)});
    }
    {
        SceneArt wide(false);
        wide.resize(520, 300);
        shots.push_back({"scene-night-520x300", render(wide)});
    }
    {
        Banner banner(false);
        banner.resize(Banner::bannerWidth, 400);
        shots.push_back({"banner-night", render(banner)});
        // The second banner differs in two ways, the dawn flag and the icon, and both show in the
        // one picture.
        Banner finished(true, sampleGameIcon());
        finished.resize(Banner::bannerWidth, 400);
        shots.push_back({"banner-dawn-icon", render(finished)});
    }
    for (int size : {22, 50, 148}) {
        auto* logo = new Logo(size);
        // The border grows with the logo to leave room around its edges. The division drops the
        // remainder: size 22 gives 5 + 4 = 9 and a 40-point picture, size 50 gives 16 and 82, size
        // 148 gives 41 and 230.
        const int pad = size / 4 + 4;
        shots.push_back(
            {QString("logo-%1").arg(size), onBeige(logo, {size + 2 * pad, size + 2 * pad}, {pad, pad})});
    }
    {
        // A null image shows what the frame draws when there is no picture to put in it.
        auto* fallback = new RoundedPicture(50, QImage(), PictureFit::fit, 8, {0.6, 2, 1});
        shots.push_back({"logo-50-fallback", onBeige(fallback, {66, 66}, {8, 8})});
        // The radius and the shadow figures are fractions of the size: 0.16 * 148 is 23.68. The
        // fill shot below repeats them, so only the fitting differs.
        auto* fit =
            new RoundedPicture(148, wideSample(), PictureFit::fit, 0.16 * 148, {0.6, 0.04 * 148, 0.02 * 148});
        shots.push_back({"logo-148-wide-fit", onBeige(fit, {180, 180}, {16, 16})});
        auto* fill = new RoundedPicture(
            148, wideSample(), PictureFit::fill, 0.16 * 148, {0.6, 0.04 * 148, 0.02 * 148});
        shots.push_back({"logo-148-wide-fill", onBeige(fill, {180, 180}, {16, 16})});
    }
    {
        AppIconArt icon;
        shots.push_back({"appicon", render(icon)});
        // Finds the rounded square among the icon's children and detaches it, so the next render
        // leaves it out. With no parent, it now belongs to this block.
        RoundedPicture* square = icon.findChild<RoundedPicture*>();
        square->setParent(nullptr);
        auto* fallback =
            new RoundedPicture(AppIconArt::square, QImage(), PictureFit::fill, 180, {0.35, 14, 10});
        fallback->setParent(&icon);
        // Placed after setParent(), which resets the position. The icon owns this square and
        // deletes it at the end of the block.
        fallback->move(100, 100);
        // A quarter of the 2x picture is enough to see the fallback square and its shadow.
        QImage fallbackIcon = render(icon).scaledToWidth(AppIconArt::frame / 2, Qt::SmoothTransformation);
        // The ratio shrinks along with the picture: a quarter of the pixels at 0.5 instead of 2
        // still measures the same number of points.
        fallbackIcon.setDevicePixelRatio(scale / 4);
        shots.push_back({"appicon-fallback-quarter", fallbackIcon});
        // The detached square has no parent left to delete it.
        delete square;
    }
    {
        auto* link = new GitHubLink;
        // The link is in no layout, so it has to be given its natural size. The picture adds 8
        // points in each direction, which the position splits into 4 on each side.
        link->resize(link->sizeHint());
        shots.push_back({"githublink", onBeige(link, link->sizeHint() + QSize(8, 8), {4, 4})});
    }
    return shots;
}

}  // namespace kestrune::gallery
