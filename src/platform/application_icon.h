// The picture of the built application for the finished screen: the application folder's own
// icon (.DirIcon), or else the icon the desktop shows for the folder.
#pragma once

#include <QImage>

#include <string>

namespace kestrune {

// `appFolder` in the file system's own bytes. The picture fits a square of `size` pixels, its
// aspect kept. Null when nothing is at `appFolder`, and when neither the folder nor the desktop's
// icon theme gives a picture.
QImage applicationFolderIcon(const std::string& appFolder, int size);

}  // namespace kestrune
