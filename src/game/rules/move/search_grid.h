#pragma once

// The working grid that the path searches and floods share, and what they leave for the map to show.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/hex.h"
#include "game/data/hex_map.h"

namespace qv {

// Per hex, the best budget left with which the last search reached it; 0 where it did not.
class SearchGrid {
 public:
  static constexpr bool Contains(Hex hex) { return MapGrid<int>::contains(hex); }

  // 0 for a hex off the grid.
  int Budget(Hex hex) const {
    if (!Contains(hex)) return 0;
    if (cells_.empty()) return blankBudget_;
    const Cell& cell = cells_[IndexOf(hex)];
    return cell.generation == generation_ ? cell.budget : blankBudget_;
  }

  // Ignores a hex off the grid.
  void SetBudget(Hex hex, int budget) {
    if (!Contains(hex)) return;
    if (cells_.empty()) Allocate();
    cells_[IndexOf(hex)] = {budget, generation_};
  }

  // Gives every hex the same budget, in constant time.
  void Clear(int budget = 0);

  // For the inner loop of a search, which asks about every neighbour of every hex it expands: Budget and SetBudget
  // for a hex known to be on the grid, once the grid has its cells. Once made, they are kept.
  void MakeCells() {
    if (cells_.empty()) Allocate();
  }
  int BudgetOnGrid(Hex hex) const {
    const Cell& cell = cells_[IndexOf(hex)];
    return cell.generation == generation_ ? cell.budget : blankBudget_;
  }
  void SetBudgetOnGrid(Hex hex, int budget) { cells_[IndexOf(hex)] = {budget, generation_}; }

 private:
  // A cell counts only while it bears the grid's generation.
  struct Cell {
    int budget = 0;
    std::uint32_t generation = 0;
  };

  static constexpr std::size_t IndexOf(Hex hex) { return static_cast<std::size_t>(hex.x * kMapRows + hex.y); }
  void Allocate();

  std::vector<Cell> cells_;
  std::uint32_t generation_ = 1;
  int blankBudget_ = 0;
};

extern SearchGrid gSearchGrid;

// The hexes of the last path found, target first; at most 1,000.
std::span<const Hex> PathItems();
void AddPathItem(Hex hex);
void ClearPathItems();

}  // namespace qv
