// Names of the phase kinds, for tools and logs of our own.
#include "engine/phase.h"

namespace kestrune {

std::string_view kindName(Phase::Kind kind) {
    switch (kind) {
    case Phase::Kind::idle: return "idle";
    case Phase::Kind::running: return "running";
    case Phase::Kind::done: return "done";
    case Phase::Kind::failed: return "failed";
    }
    return "idle";
}

}  // namespace kestrune
