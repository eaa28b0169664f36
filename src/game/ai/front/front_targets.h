#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The front records of the side to move and the targets that each front aims at along the front-point list.
namespace qv {

// Makes the records anew for the side from the active rows of the army and front names, then keeps them in order.
void BuildFrontRecords(Side side);
// Places each active front's HQ and the HQs of its slots along the front's points.
void PlaceFrontHqUnits();

// The nearest point with room for fewer than `limit` of the side's combat units, of the HQ's when set; -1 when none.
int FindFrontPointWithRoom(Hex hex, UnitId hq, int limit);
// The nearest point of the line to the hex that the side holds next to the enemy, of the HQ's when that is set; 0
// for a hex near the map's edge, -1 when none.
int FindFrontPointNear(Hex hex, UnitId hq);

}  // namespace qv
