#pragma once

#include <cstdint>

#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"

namespace qv {

// A pool's number is its nation's id, but only the first 40 nations have one.
constexpr int kPoolCount = 40;

// Counts by pool and item: `gGroundPools[nation][element]`. A nation without a pool reads 0, and what is written
// to it is lost.
template <int Items>
struct PoolTable {
  class Row {
   public:
    explicit Row(Array<int32_t, Items>* counts) : counts_(counts) {}
    int32_t& operator[](TableIndex item) const { return counts_ ? (*counts_)[item] : detail::Scratch<int32_t>(); }

   private:
    Array<int32_t, Items>* counts_;
  };

  Array<Array<int32_t, Items>, kPoolCount> rows;

  Row operator[](PoolId pool) { return Row(rows.contains(pool) ? &rows[pool] : nullptr); }
  void clear() { rows.clear(); }
};
using GroundPoolTable = PoolTable<kGroundElementSlots>;
using AircraftPoolTable = PoolTable<kAircraftSlots>;
static_assert(sizeof(GroundPoolTable) == 655'360 && sizeof(AircraftPoolTable) == 163'840);

// Stock that is in no unit. Manpower, trucks, supplies and the like are ground elements too.
extern GroundPoolTable gGroundPools;
extern AircraftPoolTable gAircraftPools;
// On the way back into the pools.
extern GroundPoolTable gElementReturns;
extern AircraftPoolTable gAircraftReturns;
// Built or captured so far.
extern GroundPoolTable gGroundBuilt;
extern AircraftPoolTable gAircraftBuilt;
// Built this turn.
extern GroundPoolTable gGroundBuiltTurn;
extern AircraftPoolTable gAircraftBuiltTurn;

constexpr IdRange PoolIds() { return {0, kPoolCount}; }

// Replacements sent to units, indexed [side][item].
template <int Items>
struct ReplacementTally {
  Array<Array<int32_t, Items>, kSideSlots> turn;
  Array<Array<int32_t, Items>, kSideSlots> total;
};

struct ReplacementCounts {
  ReplacementTally<kGroundElementSlots> ground;
  ReplacementTally<kAircraftSlots> air;
};
static_assert(sizeof(ReplacementCounts::ground) == 131'072 && sizeof(ReplacementCounts::air) == 32'768);

extern ReplacementCounts gReplacementCounts;

}  // namespace qv
