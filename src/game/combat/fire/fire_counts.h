#pragma once

#include <cstdint>

#include "game/data/hex_unit_list.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"

// How much of each element the units of the running battle bring to the fire.

namespace qv {

// What a ready element counts for.
inline constexpr int kFireCountPerElement = 2;

class FireCounts {
 public:
  struct Row {
    ElementId element = 0;
    int total = 0;
    Array<std::int16_t, hexUnitList_s::kCapacity> byPosition{};  // in the side's battle list
  };

  // The elements that the side has brought, by rising id. Losses may take a count to 0, or below.
  const Vector<Row>& RowsOf(Side side) const { return rows_.get(side); }

  // A `position` of -1 changes the total alone.
  void Add(Side side, ElementId element, int position, int count);
  // Takes a loss of the unit off its side's counts.
  void Lower(UnitId unit, ElementId element, int count);
  // Keeps the memory, so that the rounds allocate nothing.
  void Clear();

 private:
  SidePair<Vector<Row>> rows_;
};

extern FireCounts gBattleFireCounts;

}  // namespace qv
