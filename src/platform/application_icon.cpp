#include "platform/application_icon.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace kestrune {

namespace {

QImage fitted(const QImage& picture, int size)
{
    if (picture.isNull() || picture.size() == QSize(size, size)) return picture;
    return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage applicationFolderIcon(const std::string& appFolder, int size)
{
    const QFileInfo entry(QFile::decodeName(QByteArray::fromStdString(appFolder)));
    if (size <= 0 || !entry.exists()) return {};

    if (entry.isDir()) {
        // An application directory's icon, a PNG named without a suffix: its content tells the format.
        const QImage own(QDir(entry.filePath()).filePath(QStringLiteral(".DirIcon")));
        if (!own.isNull()) return fitted(own, size);
    }
    const QIcon icon = QFileIconProvider().icon(entry);
    if (icon.isNull()) return {};
    // One pixel per unit of `size`, whatever the screen's scale: the caller decides that.
    return fitted(icon.pixmap(QSize(size, size), 1.0).toImage(), size);
}

}  // namespace kestrune
