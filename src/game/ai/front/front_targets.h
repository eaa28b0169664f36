#pragma once

#include "engine/hex.h"

// Where each front of the side to move is headed.

namespace qv {

// The hex a front record pushes toward: its target point, else the way between its last held and first open
// objective; (0, 0) when none.
Hex FrontAdvanceHex(int front);
// The nearest point of the line to the hex, in ever wider rings, that the side to move holds with fewer than `limit`
// of its combat units and room for more; HQ 0 takes any front. -1 when none.
int FindFrontPointWithRoom(Hex hex, UnitId hq, int limit);
// The front record (1 to 29) whose contact hex lies nearest to front point `point`; 0 when none.
int NearestFrontTargetHex(int point);
// Gives front record `front` its target: the first objective of its row that the side does not hold yet.
void SetFrontObjectiveTarget(int front);

}  // namespace qv
