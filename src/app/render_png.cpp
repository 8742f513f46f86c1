/*
 * Draws a widget into an image in memory, then encodes that into a QSaveFile, whose target changes
 * only on commit. Both functions return an error text, or nothing on success.
 */
#include "app/render_png.h"

#include <QImage>
#include <QLayout>
#include <QSaveFile>
#include <QWidget>
#include <cmath>

namespace kestrune {

std::optional<QString> renderPNG(QWidget& view, const QString& path, double scale)
{
    // A widget that was never shown may not be styled or laid out yet, so both are forced before
    // drawing.
    view.ensurePolished();
    if (QLayout* layout = view.layout()) layout->activate();
    const QSize pixels(static_cast<int>(std::lround(view.width() * scale)),
        static_cast<int>(std::lround(view.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return QStringLiteral("the picture is too large");
    // Lets the painter work in the widget's own units: at scale 2, a 520 x 400 view fills 1040 x
    // 800 pixels instead of their top left quarter.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Children only: the window background would fill the cut corners.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return savePNG(image, path);
}

std::optional<QString> savePNG(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        // The encoder can fail without a file error, and then errorString would not tell the
        // reason.
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : QStringLiteral("PNG encoding failed");
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace kestrune
