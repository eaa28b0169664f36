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
  const hexData_s* data = &gHexes[hex];
  const hexControl_s* control = &gHexControl[hex];
  const int* trace = &gSupplyTrace[hex];
  __builtin_prefetch(data);
#pragma GCC unroll 6
  for (const Hexside& edge : Hexsides(hex)) {
    __builtin_prefetch(data + CellOffset<decltype(gHexes)>(hex, edge.to));
    __builtin_prefetch(control + CellOffset<decltype(gHexControl)>(hex, edge.to));
    __builtin_prefetch(trace + CellOffset<decltype(gSupplyTrace)>(hex, edge.to));
  }
}

}  // namespace qv
