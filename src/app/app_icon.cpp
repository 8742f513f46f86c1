#include "app/app_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "product/artwork_logo.h"

namespace kestrune {

QIcon programIcon()
{
    AppIconArt art;
    QIcon icon;
    for (int size : {256, 64, 32}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(double(size) / AppIconArt::frame, double(size) / AppIconArt::frame);
        art.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace kestrune
