// A render run: draws the wizard's first screen or the application icon into a PNG file with
// no display and no window, and answers with the process's exit status.
#pragma once

#include "app/render_options.h"

namespace kestrune {

// 0 when the file was written; 1 after one line on standard error naming the path and the reason.
int runRender(const RenderRequest& request, const char* programPath);

}  // namespace kestrune
