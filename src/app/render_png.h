// Draws a widget into a PNG file at a given number of pixels per point, transparent wherever
// the widget paints nothing. The file is replaced as a whole or not at all.
#pragma once

#include <QString>
#include <optional>

class QImage;
class QWidget;

namespace kestrune {

// Renders `view` at its own size; nothing when written, else why the file could not be written.
// Writes through a temporary file beside the target, so a failed write never leaves half a
// picture in place of an older one.
std::optional<QString> renderPNG(QWidget& view, const QString& path, double scale = 2);

// Writes `image` as a PNG file in the same way: whole or not at all.
std::optional<QString> savePNG(const QImage& image, const QString& path);

}  // namespace kestrune
