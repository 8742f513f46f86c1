// The program's name in the language it runs in: the window's title, the desktop's notices and
// the desktop entry's Name all read it from here.
#pragma once

#include <QString>

namespace kestrune {

QString productName();

}  // namespace kestrune
