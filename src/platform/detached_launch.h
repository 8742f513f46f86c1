// Starting an application that must outlive the installer: a session of its own, no descriptor,
// signal setting or terminal of ours, and no child of ours left behind, running or dead.
#pragma once

#include <optional>
#include <string>

#include "engine/file_checks.h"

namespace kestrune {

// The executable "AppRun" directly inside `folder` (an application directory), if there is one.
std::optional<std::string> appRunIn(const std::string& folder);

// Starts `program` without arguments in `workingFolder`, with this process's environment, standard
// input, output and error on /dev/null, as the leader of a new session, and with default signal
// handling. Returns once the program runs (true) or could not be started (false); it is never
// our child, so it needs no reaping and does not end with us.
bool launchDetached(const std::string& program, const std::string& workingFolder);

}  // namespace kestrune
