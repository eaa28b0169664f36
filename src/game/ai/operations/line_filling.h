#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Bringing the side's units to a hex, and filling the hexes around one ring by ring.
namespace qv {

// Finds a free unit for the hex (of the unit's front) and moves it there; `direct` goes straight for it. The unit
// when it arrived, else 0.
UnitId AIBringUnitToHex(UnitId unit, Hex hex, bool direct);
// The side's unit on its network nearest the hex, within `maxDistance`; 0 when none.
UnitId FindNearestTracedUnit(Hex hex, Side side, int maxDistance);
// Sends the unit, when it can, into the nearest enemy hex that it may take.

// The best artillery, mortar or rocket unit for the hex, which is sent on its way; `relocate` puts it there.
UnitId PickObType7Or17Or18UnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate);
// The best cavalry unit off the front points for the hex, sent on its way.
UnitId PickObType6UnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate);
// The best motorized unit for the hex, sent on its way; those already bound near it are asked first.
UnitId PickMotorizedUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate);
// The fresh unit on foot within 25 hexes with the best morale for its distance. Moves nothing.
UnitId PickStrongUnitForHex(Hex hex, UnitId commandUnit, int leastSize);
// The unit on foot for a line hex, of the given unit's command, with the most strength for its way. Moves nothing.
UnitId PickLineUnitForHex(Hex hex, int leastSize, UnitId unit);
// The weakest unit, for its way, that can come to the hex as a reserve; `fullStrength` wants it at full strength.
// Moves nothing.
UnitId PickReserveUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool fullStrength);
// Hexes from the unit, or from the city of a location id, to the nearest enemy combat unit on its network; 999 when
// none.
int NearestObjectiveUnitDistance(int unitOrLocation);
void AIGrabNearestEnemyHex(UnitId unit);
// Fills and attacks, ring by ring out to `rings`, the hexes around the centre that face the enemy; a filter of 78
// keeps to the hexes so marked in gAIMarkGrid. Unit -1 takes the HQ of the nearest front point. The ring reached.
int AIFillLineAroundHex(Hex hex, UnitId unit, int rings, int filter);

}  // namespace qv
