// What the program hands the wizard from the real machine and desktop: opening and revealing
// files, the clipboard, keeping the machine awake during a build, the machine's readiness checks,
// the file chooser and application icons. Chosen here, in one place.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/system_services.h"
#include "product/desktop_words.h"
#include "wizard/page_widget.h"
#include "wizard/wizard_state.h"

namespace kestrune {

// Owns the services; `view()` lends them to the wizard, which must not outlive this.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();

    SystemServices view() const
    {
        return {keepAwake_.get(), desktopOpener_.get(), clipboard_.get(), applicationsMenu_.get(),
            std::string(keepAwakeReason)};
    }
    Trash* trash() const { return trash_.get(); }

private:
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<DesktopOpener> desktopOpener_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<ApplicationsMenu> applicationsMenu_;
    std::unique_ptr<Trash> trash_;
};

// The machine as the wizard asks it: is the toolchain there, how much room is free.
// `terminate` ends the program; removed files go to `trash`, which must outlive the hooks.
WizardHooks machineHooks(std::function<void()> terminate, Trash* trash = nullptr);

// The desktop's file chooser, the icons of application folders and the toolchain's installer;
// links open through `desktopOpener`, which must outlive what is returned.
PageServices desktopPageServices(DesktopOpener& desktopOpener);

}  // namespace kestrune
