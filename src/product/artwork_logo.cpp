#include "product/artwork_logo.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/base/bundle.h"
#include "product/artwork_shadow.h"
#include "widgets/continuous_corners.h"

namespace kestrune {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

}  // namespace

QString pictureFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    return QDir::cleanPath(QString::fromStdString(resourceFolderPath()));
}

void setPictureFolder(const QString& folder)
{
    folderOverride() = folder;
}

QImage loadLogoImage(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // An opaque picture (a JPEG's RGB32) is drawn as it is: converting its million pixels would
    // change none of them and was a fifth of the decoding's time.
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

const QImage& logoImage()
{
    static const QImage logo = loadLogoImage(pictureFolder() + "/logo.jpg");
    return logo;
}

QColor logoFallbackColour()
{
    return QColor(0x1B, 0x2A, 0x6B);
}

RoundedPicture::RoundedPicture(double size, const QImage& picture, PictureFit fit, double cornerRadius,
    PictureShadow shadow, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      fit_(fit),
      cornerRadius_(cornerRadius)
{
    const int edge = static_cast<int>(std::lround(size));
    setFixedSize(edge, edge);
    // The effect draws outside the widget's bounds, where the shadow falls.
    setGraphicsEffect(new SoftShadowEffect(shadow.opacity, shadow.blur, QPointF(0, shadow.offsetY), this));
}

void RoundedPicture::paintContent(
    QPainter& painter, const QRectF& square, const QImage& picture, PictureFit fit, double cornerRadius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is cast from what is painted here, so it follows the same corners.
    const QPainterPath shape = continuousRoundedRect(square, cornerRadius);
    if (picture.isNull()) {
        painter.fillPath(shape, logoFallbackColour());
    } else {
        // Fit scales until one side meets the square, fill until both sides cover it.
        const double across = square.width() / picture.width(), down = square.height() / picture.height();
        const double factor = fit == PictureFit::fit ? std::min(across, down) : std::max(across, down);
        QRectF target(QPointF(), QSizeF(picture.size()) * factor);
        target.moveCenter(square.center());
        // Scaled down ahead with area averaging, then laid as a brush so the rounded edge is
        // anti-aliased (a clip path would cut it hard).
        const qreal scale = std::abs(painter.deviceTransform().m11());
        const int pixelWidth = std::max(1, static_cast<int>(std::lround(target.width() * scale)));
        const QImage pixels = picture.scaledToWidth(pixelWidth, Qt::SmoothTransformation);
        QBrush brush(pixels);
        brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                               .scale(target.width() / pixels.width(), target.height() / pixels.height()));
        QPainterPath area;
        area.addRect(target);
        painter.fillPath(shape.intersected(area), brush);
    }
    painter.restore();
}

void RoundedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    content_.draw(painter, size(), [&](QPainter& contentPainter) {
        paintContent(contentPainter, rect(), picture_, fit_, cornerRadius_);
    });
}

Logo::Logo(double size, QWidget* parent)
    : RoundedPicture(size, logoImage(), PictureFit::fit, 0.16 * size, {0.6, 0.04 * size, 0.02 * size}, parent)
{
    // Decoration: it stands beside the product's name in the title bar and on the pages, and a
    // screen reader that named it would say it two or three times over on every page.
    setAccessibleName(QString());
}

AppIconArt::AppIconArt(QWidget* parent)
    : AppIconArt(frame, parent)
{
}

AppIconArt::AppIconArt(int edge, QWidget* parent)
    : QWidget(parent)
{
    const double k = double(edge) / frame;
    setFixedSize(edge, edge);
    auto* picture =
        new RoundedPicture(square * k, logoImage(), PictureFit::fill, 180 * k, {0.35, 14 * k, 10 * k}, this);
    picture->move(QPointF((edge - picture->width()) / 2.0, (edge - picture->height()) / 2.0).toPoint());
}

}  // namespace kestrune
