/*
 * Builds the flood list with every entry free, and readies it again by popping what is left.
 */
#include "game/rules/supply/flood_list.h"

#include <numeric>

namespace qv {

FloodList::FloodList()
    : entries_(kFloodListCapacity), places_(kFloodListCapacity), inUse_(kFloodBudget / kWordBits + 1) {
  AdviseLargePages(tops_.data(), sizeof tops_);
  std::iota(places_.begin(), places_.end(), Place{0});
}

FloodList& FloodList::Begin() {
  static FloodList list;
  return list.Restart(gSupplyTrace);
}

FloodList& FloodList::Restart(const MapGrid<int>& traces) {
  // Set before the pops, which already fetch ahead through it.
  traces_ = &traces;
  while (!Empty()) Pop();
  return *this;
}

}  // namespace qv
