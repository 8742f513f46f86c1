// The bundled demo builder's own controls, which reach it through the programs that start it,
// listed once for their --help.
#pragma once

#include <array>

#include "engine/base/command_line.h"

namespace kestrune {

inline constexpr std::array<VariableHelp, 2> demoBuilderVariables {{
    {"KSTN_DEMO_STEP_SECONDS", "seconds each step of the demo builder takes (default 3)"},
    {"KSTN_DEMO_FAIL_AT", "the step at which the demo builder stops with a failure report"},
}};

}  // namespace kestrune
