#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The front records' targets and the front points near a hex.
namespace qv {

// The front point of the HQ (0 any) nearest the hex; 0 for a hex with x or y below 50, -1 when none.
int FindFrontPointNear(Hex hex, UnitId hq);
// The front point of the HQ (0 any) within the radius where the side's influence is at least the threshold; 0 for a
// hex with x or y below 50, -1 when none.
int FindFrontPointByInfluence(Hex hex, UnitId hq, int threshold, int radius);
// Gives the front record the next city of its objective row that the side does not hold.
void SetFrontObjectiveTarget(int front);
// The front record (1 to 29) whose contact hex lies nearest the front point, 0 when none.
int NearestFrontTargetHex(int point);

}  // namespace qv
