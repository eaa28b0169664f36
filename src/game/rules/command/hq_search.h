// Finding an HQ for a unit or a hex. Each search gives 0 when there is none.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The nearest ground HQ of the level on the unit's side that is able to move.
UnitId FindNearestHqOfLevel(UnitId unit, int level);
// The air HQ of the side's ground support directive, else that of the nearest other air base of the nation.
UnitId FindAirHqForAirBase(UnitId airBase, NationId nation);
// That one, else the nearest air HQ of the base's nation, else its side's nearest air high command.
UnitId FindNearestAirHqForAirBase(UnitId airBase);
// True when a front HQ of that number, or for a negative number an army HQ of that front, is on the map.
bool FrontHasActiveHq(int front);
// The front, 1 to 20, whose armies serve the hex.
int FrontZoneOfHex(Hex hex);

}  // namespace qv
