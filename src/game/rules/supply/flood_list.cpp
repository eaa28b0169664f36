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
  if (hex.x < 1 || hex.x >= kMapColumns - 1 || hex.y < 1 || hex.y >= kMapRows - 1) return;
  __builtin_prefetch(&gHexes[hex]);
#pragma GCC unroll 6
  for (const Hexside& edge : Hexsides(hex)) {
    __builtin_prefetch(&gHexes[edge.to]);
    __builtin_prefetch(&gHexControl[edge.to]);
    __builtin_prefetch(&gSupplyTrace[edge.to]);
  }
}

}  // namespace qv
