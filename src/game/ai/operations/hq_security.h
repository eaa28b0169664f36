#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Keeping the side's headquarters out of harm.
namespace qv {

// Moves the side to move's HQs out of forbidden or threatened hexes to safe ground nearby, takes engineer and
// construction units that would be overrun off the map, and clears stale transport states.
void SecureHQUnits();
// The nearest hex, in rings out to 20, on the side's network that it holds, out of the enemy's influence and reach,
// away from the front and forbidden ground, with room for the unit; (0, 0) when none or the unit is at sea.
Hex FindSafeHqHex(UnitId unit);

}  // namespace qv
