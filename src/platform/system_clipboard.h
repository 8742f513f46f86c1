// The engine's clipboard as the desktop's own: what Copy log puts there, other programs paste.
#pragma once

#include "engine/base/system_services.h"

namespace kestrune {

class SystemClipboard final : public Clipboard {
public:
    // Needs a QGuiApplication. Whatever the clipboard held before, in any format, is gone.
    void setText(const std::string& text) override;
};

}  // namespace kestrune
