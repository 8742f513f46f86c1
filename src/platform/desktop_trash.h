// The desktop's trash, as freedesktop.org lays it out: the home trash for
// what lies on the home's disk, a trash folder at the top of any other disk that has one.
#pragma once

#include "engine/installer/game_removal.h"

namespace kestrune {

class FreedesktopTrash final : public Trash {
public:
    bool moveToTrash(const std::string& path) override;
};

}  // namespace kestrune
