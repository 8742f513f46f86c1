// The program's icon for the task bar and window switchers: the application icon artwork,
// drawn small.
#pragma once

#include <QIcon>
#include <QImage>

namespace kestrune {

// AppIconArt drawn at `size` pixels square: the art itself at that size, not a scaled picture.
// Needs a QGuiApplication.
QImage appIconImage(int size);

// AppIconArt at 256, 64 and 32 pixels. Needs a QGuiApplication.
QIcon programIcon();

}  // namespace kestrune
