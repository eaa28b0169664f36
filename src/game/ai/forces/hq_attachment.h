#pragma once

#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/unit.h"

// The one gate through which the computer moves a unit from one HQ to another, and the routines that hand attached
// units back up the chain.
namespace qv {

// Whether a higher-HQ field names a unit, rather than nobody or a city.
constexpr bool NamesUnit(int location) { return location > 0 && !IsCityLocation(location); }

// Puts the unit under the HQ and returns true when the command rules allow it; otherwise changes nothing.
bool AITryAttachUnitToHq(UnitId unit, UnitId hq);
// Passes the side's worn support units that serve divisions up to the division's own HQ.
void ReturnWeakSupportToHq(Side side);
// Hands the unit's off-map attached units that it has no use for to its own HQ.
void ReleaseOffMapUnitsOfUnit(UnitId unit);
// Whether an arrived unit of the template is attached to the HQ or unit and carried off the map.
bool HasOffMapAttachedUnitOfToe(UnitId hq, ToeId toe);

}  // namespace qv
