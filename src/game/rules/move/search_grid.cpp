#include "game/rules/move/search_grid.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t kMaxPathItems = 1000;

constinit std::vector<Hex> gPathItems;

}  // namespace

constinit SearchGrid gSearchGrid;

void SearchGrid::Clear(int budget) {
  blankBudget_ = budget;
  if (++generation_ != 0) return;
  // The counter has come round, so old cells could pass for new ones. The cells stay, for BudgetOnGrid.
  std::ranges::fill(cells_, Cell{});
  generation_ = 1;
}

void SearchGrid::Allocate() { cells_.resize(MapGrid<int>::size()); }

std::span<const Hex> PathItems() { return gPathItems; }

void AddPathItem(Hex hex) {
  if (gPathItems.size() < kMaxPathItems) gPathItems.push_back(hex);
}

void ClearPathItems() { gPathItems.clear(); }

}  // namespace qv
