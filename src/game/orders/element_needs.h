#pragma once

#include <map>
#include <vector>

#include "game/data/ids.h"

namespace qv {

// Elements of one slot of a unit that count towards a need.
struct NeedFillEntry {
  int source = 0;  // the unit's element slot, or the place in the list of lent elements
  ElementId element = 0;
  int ready = 0;
  int damaged = 0;
  int matchLevel = 0;  // 0 same type, 1 upgrade, 2 same class, 3 substitute, 5 outside the TOE, -1 lent
};

struct UnitNeedRow {
  std::vector<NeedFillEntry> entries;
  int missing = 0;
  int held = 0;  // outside the TOE
  BoxId theaterBox = 0;
  bool delayed = false;
};

// What the units of a side call for, and hold, of one ground element type.
struct ElementNeedRecord {
  std::map<UnitId, UnitNeedRow> units;
  std::map<ElementId, int> fillingElements;
  int ready = 0;
  int damaged = 0;
  int missing = 0;  // negative when the slots are over-filled
  int missingOnRefit = 0;
  int notInOb = 0;
  ElementId upgrade = 0;  // while that is in production
  bool inProduction = false;
  int activePool = 0;
  int transitPool = 0;
};

// Surveys the units and the pools of the side to move.
std::map<ElementId, ElementNeedRecord> CollectGroundElementNeeds();

}  // namespace qv
