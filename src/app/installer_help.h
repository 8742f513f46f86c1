// What kestrune-installer accepts on its command line, as data: --help is written from it and
// unknown options are told apart by it.
#pragma once

#include "engine/base/command_line.h"

namespace kestrune {

const ProgramHelp& installerHelp();

}  // namespace kestrune
