#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Where a front's HQs stand along its stretch of the line.
namespace qv {

// Moves an HQ behind the middle of the first 25 points of its front's stretch: the front's own HQ into a depot city
// there (and, for an Axis army, its army group HQ into one a little farther off), a sub-HQ onto free ground behind its
// own sector. A unit that is no HQ stays.
void PlaceUnitAlongFront(UnitId unit, UnitId frontHq);
// A hex of the front HQ's side one to five steps from the hex, out of the line and away from the enemy (or with a
// fort on it) with room for another unit; (0, 0) when none.
Hex FindFrontSupportHex(Hex hex, UnitId frontHq);

}  // namespace qv
