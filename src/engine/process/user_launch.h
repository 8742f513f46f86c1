// Programs for the user: started by a double fork so that they are theirs from the start, never
// our children, and untouched by anything we do at our end.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The executable "AppRun" directly inside `folder` (an application directory), if there is one.
std::optional<std::string> appRunIn(const std::string& folder);

// Starts `program` without arguments in `workingFolder`, with this process's environment,
// standard input, output and error on /dev/null, as the leader of a new session, with default
// signal handling and no descriptor of ours. Returns once the program runs (true) or could not
// be started (false). It is never our child: init adopts it at once, and nothing we do at our
// end (Cancel, close, a quit signal, the exit grace) reaches it.
bool launchForUser(const std::string& program, const std::string& workingFolder);

}  // namespace kestrune
