#include "platform/desktop_trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace kestrune {

bool FreedesktopTrash::moveToTrash(const std::string& path)
{
    // The home trash lives in the data folder; Qt makes the trash but not the folder around it.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty()) QDir().mkpath(dataHome);

    const QString original = QFile::decodeName(QByteArray::fromStdString(path));
    QString inTrash;
    // Qt renames the entry into the trash whole, so nothing inside it is followed or copied.
    if (!QFile::moveToTrash(original, &inTrash)) return false;
    if (QFileInfo(inTrash).isAbsolute()) return true;
    // Qt 6.4, finding no trash it can make, still moves the entry, into "files" and "info" below
    // the working folder. That is no trash: put it back and say so.
    const QByteArray strayInfo = QFile::encodeName(
        QStringLiteral("info/") + QFileInfo(inTrash).fileName() + QStringLiteral(".trashinfo"));
    if (std::rename(QFile::encodeName(inTrash).constData(), path.c_str()) == 0) {
        std::remove(strayInfo.constData());
        QDir().rmdir(QStringLiteral("files"));
        QDir().rmdir(QStringLiteral("info"));
    }
    return false;
}

}  // namespace kestrune
