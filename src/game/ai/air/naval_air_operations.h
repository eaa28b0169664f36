// The computer's naval air patrols: over its own threatened ports, against the enemy's, and for the AOGs that the
// player has given a port for naval operations.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Gathers fighters and naval aircraft over the side to move's most valuable threatened port, Black Sea first.
void SetFleetAirPortDefence();
// Gathers naval aircraft, bombers and fighters against the enemy's most valuable threatened port.
void SetFleetAirPortStrike();
// A naval patrol for each usable AOG of the side with a port for naval operations.
void SetNavalPatrolsForAirDivs(Side side);
// Brings groups of the aircraft class (1 fighters, 3 bombers, 8 naval) to the location's air base, or a free one
// near it, until they number `wantAircraft`, under the air HQ and the AOG (0: the one named like the air HQ), and
// supplies the base.
void GatherAirGroupsOfClassAt(CityId location, UnitId airHq, int aircraftClass, int wantAircraft, AirDivId aog);
// The usable command AOG of the side to move whose follow HQ is nearest the hex, within 20 steps; 0 when none.
AirDivId NearestAirForceAirDiv(Hex hex);
// The side to move's city with an air base of size 2 or more, out of enemy zones of control, nearest the hex;
// `needEnemyNear` wants an enemy within 5 hexes of it. 0 when none.
CityId NearestAirBasePortTo(Hex hex, bool needEnemyNear);
// The most valuable port in the Baltic (zones 1, 2) or the Black Sea (3 to 5) of the side to move (`ownSide`) or of
// its enemy, that lies in its enemy's zone of control with no traced neighbour of its owner; (0, 0) when none.
Hex PickNavalPortInZones(bool ownSide, bool baltic);
// Whether a land neighbour of the hex on the network is controlled by the side.
bool HasTracedNeighbourOfSide(Hex hex, Side side);

}  // namespace qv
