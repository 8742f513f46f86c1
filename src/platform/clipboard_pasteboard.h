// The engine's pasteboard on the desktop clipboard.
#pragma once

#include "engine/system_services.h"

namespace kestrune {

class ClipboardPasteboard final : public Pasteboard {
public:
    // Needs a QGuiApplication. Whatever the clipboard held before, in any format, is gone.
    void setText(const std::string& text) override;
};

}  // namespace kestrune
