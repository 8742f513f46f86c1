// The words of the installer's desktop entry, its AppStream metadata and the built game's menu
// entry, kept here so that they are translated with the program's own.
#pragma once

#include <QString>

namespace kestrune {

// The built game's Comment, in the language the installer runs in.
QString gameMenuComment();
// The name of the built game's action that removes it, in that language too.
QString gameMenuRemoveAction();

}  // namespace kestrune
