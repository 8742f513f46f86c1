// Entry point of the installer: --help and --version answer and end; a render option draws a
// picture and ends; "--list-previews" names the values of KSTI_PAGE that open each screen, one a
// line; otherwise it opens the wizard's window, on its removal page with "--remove". An unknown
// option ends it before any window.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/installer_help.h"
#include "app/render_options.h"
#include "app/render_run.h"
#include "app/run_wizard.h"
#include "engine/process/child_signal.h"
#include "platform/display_check.h"
#include "wizard/page_list.h"

int main(int argc, char** argv)
{
    // Before any child process can exist.
    kestrune::restoreDefaultChildSignal();

    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const kestrune::ProgramHelp& help = kestrune::installerHelp();
    const kestrune::CommandLine line = kestrune::readCommandLine(arguments, help.options);
    const int answered = kestrune::answerStandardRequest(line.request, help);
    if (answered >= 0) return answered;

    kestrune::RenderRequest request = kestrune::renderRequestFor(line);
    if (request.kind != kestrune::RenderRequest::Kind::none) {
        const std::optional<int> iconSize = kestrune::iconSizeFor(line);
        if (!iconSize) {
            std::fprintf(stderr, "kestrune-installer: --icon-size takes a number of pixels from %d to %d\n",
                kestrune::smallestIconSize, kestrune::largestIconSize);
            return 2;
        }
        request.iconSize = *iconSize;
        return kestrune::runRender(request, argv[0]);
    }
    if (line.has("--list-previews")) {
        for (std::string_view name : kestrune::previewNames())
            std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
        return 0;
    }
    if (const std::optional<std::string> display = kestrune::unopenableDisplay()) {
        std::fprintf(stderr,
            "kestrune-installer: cannot open the display %s; set DISPLAY or WAYLAND_DISPLAY, or use "
            "--render-page\n",
            display->c_str());
        return 1;
    }
    return kestrune::runWizard(argv[0], line.has("--remove"));
}
