// The chains that link the units of each hex.
#pragma once

#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"
#include "game/data/unit.h"

namespace qv {

// Where each unit was at the last rebuild, by GetUnitX and GetUnitY; (-1, -1) where that is not known.
extern Table<Hex, kUnitSlots> gUnitPositionTable;
// The units that IsUnitOnMap has found off the map since the last rebuild.
extern Table<bool, kUnitSlots> gUnitOffMapMarks;

// Relinks every stack, highest id first, and refreshes the derived positions and the unit count. Due after any
// change of a unit's hex, delay or theatre box.
void RebuildHexStacks();
// Forgets what the last rebuild found, because the records have been replaced.
void ResetHexStackCaches();
// The same for one slot that a new unit takes.
void ForgetUnitPosition(UnitId unit);
// The one way to change the head of a hex's chain: a rebuild clears only the heads that it has been told of.
void SetHexFirstUnit(Hex hex, UnitId unit);

// Lists the units that stand on the map by themselves. RebuildHexStacks includes it.
void RebuildUnitIndexLists();
// That list, by rising id: the counters that the map draws.
std::span<const UnitId> CounterDrawList();

// Takes the unit out of its hex's chain and relinks the others, lowest id first.
void RemoveUnitFromHexStack(UnitId unit);
// Puts the unit at the head of the chain of the hex that it stands on.
void AddUnitToHexStack(UnitId unit);

}  // namespace qv
