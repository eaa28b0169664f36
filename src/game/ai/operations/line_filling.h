#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Which unit of the side to move should go to a hex: pickers that score every unit of the side, and the operations
// that bring units to a hex or fill the hexes around it ring by ring. A picker given a command unit (0 for none)
// keeps to the units of its front and those of none; none offers an HQ, a unit tasked or locked by a phase, or one
// waiting in a theatre box. Sizes are UnitSizeValue. Each returns a unit, 0 for none.
namespace qv {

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
// The side's unit on its network nearest the hex within `limit` hexes; the later of equals. Not an HQ.
UnitId FindNearestTracedUnit(Hex hex, Side side, int limit);
// Hexes from the unit, or from the city of a location id, to the nearest enemy combat unit on its network; 999 when
// none.
int NearestObjectiveUnitDistance(int unitOrLocation);

// Finds a free unit for the hex (of the unit's front) and moves it there; `direct` goes straight for it. The unit
// when it arrived, else 0 (one too far is given the hex as its move target).
UnitId AIBringUnitToHex(UnitId unit, Hex hex, bool direct);
// Moves a unit on foot away from the enemy onto the nearest empty enemy hexes on its network, while it meets no enemy.
void AIGrabNearestEnemyHex(UnitId unit);
// Fills and attacks, ring by ring out to `rings`, the hexes around the centre that face the enemy; a filter of 78
// keeps to the hexes so marked in gAIMarkGrid. Unit -1 takes the HQ of the nearest front point. The ring reached.
int AIFillLineAroundHex(Hex hex, UnitId unit, int rings, int filter);

}  // namespace qv
