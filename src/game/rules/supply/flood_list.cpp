#include "game/rules/supply/flood_list.h"

#include <numeric>

#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {

FloodList::FloodList()
    : entries_(kFloodListCapacity), places_(kFloodListCapacity), inUse_(kFloodBudget / kWordBits + 1) {
  AdviseLargePages(tops_.data(), sizeof tops_);
  std::iota(places_.begin(), places_.end(), Place{0});
}

FloodList& FloodList::Begin() {
  static FloodList list;
  while (!list.Empty()) list.Pop();
  return list;
}

void FloodList::PrefetchAround(Hex hex) {
  if (!IsInnerHex(hex)) return;
  PrefetchCellsAround(gHexes, hex);
  PrefetchCellsAround(gHexControl, hex);
  PrefetchCellsAround(gSupplyTrace, hex);
}

}  // namespace qv
