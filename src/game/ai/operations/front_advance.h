#pragma once

#include <array>

#include "engine/hex.h"
#include "game/data/ids.h"

// Advancing a front along a path.
namespace qv {

// Secures the ground around a hex taken toward `centre` for the HQ's front; true when the hex is held, quiet and a
// line target was set.
bool AIConsolidateAroundHex(Hex hex, Hex centre, UnitId hq);
// The line targets that AIPickLineTargetForHQ falls back on; the Soviet driver empties them between its phases.
extern std::array<Hex, 20> gFallbackTargetSlots;

}  // namespace qv
