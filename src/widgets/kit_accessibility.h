// What assistive technology is given for each class of the kit: one accessibility factory that
// maps each kit class to its interface (each interface lives beside its widget), installed once.
#pragma once

namespace kestrune {

// Installs the kit's factory with Qt the first time; later calls do nothing. A kit widget with an
// interface of its own calls it as it is made, before assistive technology can ask for one.
void installKitAccessibility();

}  // namespace kestrune
