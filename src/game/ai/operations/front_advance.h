#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// Advancing a front along a path.
namespace qv {

// Secures the ground around a hex taken toward `centre` for the HQ's front; true when the hex is held, quiet and a
// line target was set.
bool AIConsolidateAroundHex(Hex hex, Hex centre, UnitId hq);
// The line targets that the last choice of a line target for an HQ kept in reserve (x 0 for an empty slot); the Soviet
// driver empties them between its phases.
extern Array<Hex, 20> gFallbackTargetSlots;

// Picks a line target for the HQ at the hex and fills the line toward it along a safe path; true when it did.
bool AIPickLineTargetForHQ(Hex hex, UnitId hq);

}  // namespace qv
