/*
 * Sums gGroundBuilt over the pools that belong to the side, using each pool id as a nation id and
 * counting just the elements of the category.
 */
#include "game/turn/economy/production_totals.h"

#include "game/data/pools.h"
#include "game/rules/hex/sides.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {

int ProductionCategoryTotal(int category, Side side) {
  int total = 0;
  for (PoolId pool : PoolIds()) {
    if (NationSide(pool) != side) continue;
    for (ElementId element : ElementIds()) {
      if (GroundElementCategory(element) == category) total += gGroundBuilt[pool][element];
    }
  }
  return total;
}

}  // namespace qv
