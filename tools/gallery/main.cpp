// kestrune-gallery OUTPUT_FOLDER: writes one PNG per kit element and state, and contact-sheet.png.
#include "gallery.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cstdio>

#include "widgets/fonts.h"
#include "widgets/palette.h"

namespace kestrune::gallery {

QImage render(QWidget& widget)
{
    // Widgets here are never shown, so their style and font have to be settled explicitly before
    // painting.
    widget.ensurePolished();
    // The image is sized in pixels, while the ratio set next lets the widget paint in points: 100
    // x 50 points fill 200 x 100 pixels.
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out, so areas the widget does not paint stay transparent.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The theme's name in a shot's file name.
const char* themeName(XPTheme theme)
{
    switch (theme) {
    case XPTheme::blue:
        return "blue";
    case XPTheme::olive:
        return "olive";
    case XPTheme::red:
        return "red";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

namespace {

// Lays the shots out in rows on a beige sheet, each labelled with its name.
QImage contactSheet(const Shots& shots)
{
    constexpr int sheetWidth = 2400, margin = 24, labelHeight = 28;
    QFont label("DejaVu Sans");
    label.setPixelSize(16);
    const QFontMetrics labelMetrics(label);

    int x = margin, y = margin, rowHeight = 0;
    // Places are worked out first, because the sheet's height must be known before it can be
    // created and painted.
    std::vector<QPoint> places;
    for (const Shot& shot : shots) {
        const QSize size = shot.image.size();
        // A cell is as wide as its picture or its label, whichever is wider.
        const int cellWidth = std::max(size.width(), labelMetrics.horizontalAdvance(shot.name));
        // A new row starts when the cell would pass 2376. The second test keeps a cell wider than
        // the sheet from leaving an empty row above it.
        if (x + cellWidth > sheetWidth - margin && x > margin) {
            x = margin;
            y += rowHeight + labelHeight + margin;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cellWidth + margin;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row is never closed by the loop, so its height is added here.
    QImage sheet(sheetWidth, y + rowHeight + labelHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xD0, 0xD0, 0xD0));
    QPainter painter(&sheet);
    painter.setFont(label);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        QImage image = shots[i].image;
        // Places are counted in pixels, so the picture is drawn pixel for pixel. The ratio changes
        // only on this copy, and the shot keeps its own.
        image.setDevicePixelRatio(1);
        painter.drawImage(places[i], image);
        painter.drawText(places[i].x(), places[i].y() + image.height() + 20, shots[i].name);
    }
    return sheet;
}

}  // namespace
}  // namespace kestrune::gallery

int main(int argc, char** argv)
{
    // QApplication reads this variable when it is built, so it is set first. A value from the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrune-gallery OUTPUT_FOLDER\n");
        return 2;
    }
    // Fonts need the application object, and must be loaded before any shot measures its text.
    kestrune::loadKitFonts();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    using namespace kestrune::gallery;
    Shots shots = controlShots();
    for (Shot& shot : pictureShots()) shots.push_back(std::move(shot));
    for (const Shot& shot : shots) shot.image.save(out.filePath(shot.name + ".png"));
    contactSheet(shots).save(out.filePath("contact-sheet.png"));
    std::printf("%zu pictures in %s\n", shots.size(), argv[1]);
    return 0;
}
