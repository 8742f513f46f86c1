// The desktop services the running wizard uses: opening and revealing files, the clipboard,
// and keeping the machine awake during a build. Choose them here, in one place.
#pragma once

#include <memory>

#include "engine/system_services.h"

namespace kestrune {

// Owns the services; `view()` lends them to the wizard, which must not outlive this.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();

    SystemServices view() const { return {keepAwake_.get(), workspace_.get(), pasteboard_.get()}; }

private:
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<Pasteboard> pasteboard_;
};

}  // namespace kestrune
