#pragma once

#include "game/data/ids.h"
#include "game/data/sides.h"

// The one gate through which the computer moves a unit from one HQ to another, and the routines that hand attached
// units back up the chain.
namespace qv {

// Puts the unit under the HQ and returns true when the command rules allow it; otherwise changes nothing.
bool AITryAttachUnitToHq(UnitId unit, UnitId hq);
// Passes the side's worn support units that serve divisions up to the division's own HQ.
void ReturnWeakSupportToHq(Side side);
// Hands the unit's off-map attached units that it has no use for to its own HQ.
void ReleaseOffMapUnitsOfUnit(UnitId unit);
// Whether an arrived unit of the template is attached to the HQ or unit and carried off the map.
bool HasOffMapAttachedUnitOfToe(UnitId hq, ToeId toe);

}  // namespace qv
