// What each unit in the East Front box is worth. Worked out afresh when it is needed, and not saved.
#pragma once

#include "game/data/table.h"
#include "game/data/unit.h"

namespace qv {

struct UnitForceEntry {
  int force = 0;
  int recon = 0;
};

// By unit id. The force of entry 0 is the total.
extern Table<UnitForceEntry, kUnitSlots> gUnitForceTable;

}  // namespace qv
