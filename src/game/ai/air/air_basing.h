// Where the computer bases its air commands: near the HQ each follows, or near its naval port.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Moves the groups of the AOG and of the AOGs under it, kind by kind, onto usable bases around its follow HQ (else
// its naval port), and starts enlarging a small base that is overfull.
void MoveAirDivToFollowHq(AirDivId aog);
// The same for every AOG of the side that holds groups and follows an HQ of its own on the map (or a port), top
// commands first; a lower AOG that is set like its parent moves with it.
void MoveAllAirDivsToFollowHq(Side side);
// Whether the AOG is one that MoveAllAirDivsToFollowHq moves in the pass for its level rank.
bool ShouldMoveAirDivToFollowHq(AirDivId aog, Side side, int rank);
// Moves the AOG's own groups to the base under the HQ, to the next free base once it is over 80 percent full
// unless `keepBase`; when they end 20 or more hexes from it they go to the reserve instead.
void BaseAirGroupsOfAirDiv(AirDivId aog, UnitId base, UnitId hq, bool keepBase);
// The side's air base around the hex that lies far enough from the enemy for the radius (hexes), and is not too
// full; a transport base also needs a depot with freight. 0 when none.
UnitId FindAirBaseNear(Hex hex, Side side, int radius, bool transport);
// The nearest air base of the side around the hex that has room; 0 when none.
UnitId FindFreeAirBaseNear(Hex hex, Side side);

}  // namespace qv
