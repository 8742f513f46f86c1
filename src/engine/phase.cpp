// Names of the phase kinds, for tools and logs of our own.
#include "engine/phase.h"

#include <ostream>

namespace kestrune {

std::string_view kindName(Phase::Kind kind)
{
    switch (kind) {
    case Phase::Kind::idle:
        return "idle";
    case Phase::Kind::running:
        return "running";
    case Phase::Kind::done:
        return "done";
    case Phase::Kind::failed:
        return "failed";
    }
    return "idle";
}

std::ostream& operator<<(std::ostream& out, const Phase& phase)
{
    out << kindName(phase.kind());
    if (phase.isFailed()) out << "(" << phase.message() << ")";
    return out;
}

}  // namespace kestrune
