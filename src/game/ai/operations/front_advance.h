#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// Advancing a front along a path: the route toward the front's target walked from the start, the hexes where it meets
// the enemy filled and attacked, where the front touched the enemy and where it stopped recorded in the game record;
// and the securing of a hex once it is taken.
namespace qv {

inline constexpr int kFallbackTargetCount = 20;

// Moves the front toward the target along the computer's route for it, taking and filling the hexes where the route
// meets the enemy. Leaves the front's contact and stop hexes in the game record.
void AIAdvanceFrontAlongPath(Hex start, Hex target, int front);
// Fills the line around the hex, as many rings deep as the safe land route from the target to it is long, with the
// front's units; true when there was such a route.
bool AIFillLineAlongSafePath(Hex hex, Hex target, int front);
// Secures the ground around a hex taken toward `centre` for the HQ's front; true when the hex is held, quiet and a
// line target was set.
bool AIConsolidateAroundHex(Hex hex, Hex centre, UnitId hq);
// Chooses where the HQ's line should advance from the hex (its front's target city, a kept line target or enemy
// ground nearby) and fills the line along a safe path there; true when it did.
bool AIPickLineTargetForHQ(Hex hex, UnitId hq);

// The line targets that AIPickLineTargetForHQ falls back on, x 0 for an empty slot; the Soviet driver empties them
// between its phases.
extern Array<Hex, kFallbackTargetCount> gFallbackTargetSlots;

}  // namespace qv
