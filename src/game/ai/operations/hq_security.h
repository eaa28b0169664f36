#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
// Keeps the HQs of the side to move away from the enemy.
namespace qv {

void SecureHQUnits();

// The nearest hex, in rings out to 20, on the side's network that it holds, out of the enemy's influence and reach,
// away from the front and forbidden ground, with room for the unit; (0, 0) when none or the unit is at sea.
Hex FindSafeHqHex(UnitId unit);

}  // namespace qv
