#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/ids.h"

// The tallies and log lines that frame a phase.

namespace qv {

// Zeroes what the phase's reports count from its start: the units' supply records, replacements and truck use.
void ResetTurnTallies(Side side);
void LogVersionBanner();
// Both sides' men lost in the game so far, by cause.
void LogLossSummary();
// How long the named work took, given the frontend's clock when it started.
void LogExecutionTime(std::u16string_view work, std::uint32_t startMs);

}  // namespace qv
