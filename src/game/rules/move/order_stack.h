#pragma once

// The units that the order record moves.

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Only this many slots of the order record are moved.
inline constexpr int kOrderSlots = 3;

// The unit in one of those slots when it is selected, else 0.
UnitId OrderedUnitInSlot(int slot);
// The selected units of those slots.
std::vector<UnitId> OrderedUnits();
// Those of them that stand on the hex, or all when none does. A stack moves unit by unit, and what the first has
// spent or boarded must not bar the way of the others.
std::vector<UnitId> OrderedUnitsLeaving(Hex hex);

}  // namespace qv
