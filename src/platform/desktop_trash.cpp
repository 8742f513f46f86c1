#include "platform/desktop_trash.h"

#include <QFile>

namespace kestrune {

bool FreedesktopTrash::moveToTrash(const std::string& path)
{
    // Qt renames the entry into the trash whole, so nothing inside it is followed or copied.
    return QFile::moveToTrash(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace kestrune
