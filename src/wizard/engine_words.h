// The words for what the engine reports as kinds and values, in the user's language: the one
// place where the engine's failures become sentences on screen.
#pragma once

#include <QString>

#include <optional>

#include "engine/base/system_services.h"
#include "engine/build/build_runner.h"
#include "engine/build/phase.h"

namespace kestrune {

// The failed phase as the failed page says it; the builder's own report comes as it came.
QString failureText(const Phase& phase);

// Why the built game is not in the applications menu; empty when it is, or before a build.
QString menuNoteText(const std::optional<MenuEntryOutcome>& outcome);

// What the last Show log or Copy log did; empty before one.
QString logNoticeText(const LogNotice& notice);

}  // namespace kestrune
