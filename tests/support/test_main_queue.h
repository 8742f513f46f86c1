// The main queue the engine's tests run their tasks on: the plain loop of command-line programs.
#pragma once

#include "engine/base/loop_queue.h"

namespace kestrune::test {

using TestMainQueue = kestrune::LoopQueue;

}  // namespace kestrune::test
