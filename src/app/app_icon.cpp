/*
 * Paints the icon artwork into a transparent image, once per size, and gathers the results into
 * one QIcon.
 */
#include "app/app_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "product/artwork_logo.h"

namespace kestrune {

QImage appIconImage(int size)
{
    AppIconArt art(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, pixels the art leaves unpainted stay transparent.
    art.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {256, 64, 32}) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}

}  // namespace kestrune
