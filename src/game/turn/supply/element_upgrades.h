#pragma once

#include "game/data/ids.h"

// Changing the elements in a unit's slots without changing its TOE.

namespace qv {

// Replaces the side's elements by their successors where the pools can pay.
void UpgradeGroundElements(Side side);
// Lets refitting units and sub-units trade scarce elements for well-stocked ones.
void SwapGroundElements(Side side);
// A better-stocked element of the same type, in production, that the unit does not hold; 0 when none.
ElementId FindElementUpgrade(ElementId element, UnitId unit);
// The lines of the TOE that authorise elements of the type.
int ToeLinesOfClass(ToeId toe, int typeCode);
// The elements of the type that the TOE authorises.
int ToeCountOfClass(ToeId toe, int typeCode);
// The slots of the unit that are for elements of the type, empty or not.
int UnitSlotsOfClass(UnitId unit, int typeCode);
// The ready and damaged elements of the type in the unit.
int UnitCountOfClass(UnitId unit, int typeCode);

}  // namespace qv
