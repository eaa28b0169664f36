/*
 * Scans upward from slot 3000 for a unit without a type and returns 0 when none is free.
 */
#include "game/data/unit.h"
#include "game/rules/lifecycle/unit_creation.h"

namespace qv {

UnitId FindFreeUnitSlotFrom3000() {
  constexpr IdRange kSlotsForNewUnits(3000, kUnitSlots - 100);
  for (UnitId id : kSlotsForNewUnits) {
    if (gUnits[id].type < 1) return id;
  }
  return 0;
}

}  // namespace qv
