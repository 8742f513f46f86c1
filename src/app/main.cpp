// Entry point of the installer: with a render option, draws a picture and ends; with
// "--list-previews", names the values of KSTI_PAGE that open each screen, one a line; otherwise
// opens the wizard's window.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/render_options.h"
#include "app/render_run.h"
#include "app/run_wizard.h"
#include "engine/child_signal.h"
#include "wizard/page_list.h"

int main(int argc, char** argv)
{
    // Before any child process can exist.
    kestrune::restoreDefaultChildSignal();

    const std::vector<std::string> arguments(argv, argv + argc);
    const kestrune::RenderRequest request = kestrune::renderRequestFor(arguments);
    if (request.kind != kestrune::RenderRequest::Kind::none) return kestrune::runRender(request, argv[0]);
    if (std::ranges::find(arguments, "--list-previews") != arguments.end()) {
        for (std::string_view name : kestrune::previewNames())
            std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
        return 0;
    }
    return kestrune::runWizard(argv[0]);
}
