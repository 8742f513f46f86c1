// Entry point of the installer: with a render option, draws a picture and ends; otherwise
// opens the wizard's window.
#include <string>
#include <vector>

#include "app/render_options.h"
#include "app/render_run.h"
#include "app/run_wizard.h"
#include "engine/child_signal.h"

int main(int argc, char** argv)
{
    // Before any child process can exist.
    kestrune::restoreDefaultChildSignal();

    const std::vector<std::string> arguments(argv, argv + argc);
    const kestrune::RenderRequest request = kestrune::renderRequestFor(arguments);
    if (request.kind != kestrune::RenderRequest::Kind::none) return kestrune::runRender(request, argv[0]);
    return kestrune::runWizard(argv[0]);
}
