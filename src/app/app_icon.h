// The program's icon for the task bar and window switchers: the application icon artwork,
// drawn small.
#pragma once

#include <QIcon>

namespace kestrune {

// AppIconArt at 256, 64 and 32 pixels. Needs a QGuiApplication.
QIcon programIcon();

}  // namespace kestrune
