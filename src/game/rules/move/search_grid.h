// The working grid that the path searches and floods share, and what they leave for the map to show.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/hex.h"

namespace qv {

// Per hex, the best budget left with which the last search reached it; 0 where it did not.
class SearchGrid {
 public:
  // 0 for a hex off the grid.
  int Budget(Hex hex) const;
  void SetBudget(Hex hex, int budget);
  // Gives every hex the same budget, in constant time.
  void Clear(int budget = 0);

 private:
  // A cell counts only while it bears the grid's generation.
  struct Cell {
    int budget = 0;
    std::uint32_t generation = 0;
  };

  std::vector<Cell> cells_;
  std::uint32_t generation_ = 0;
  int blankBudget_ = 0;
};

extern SearchGrid gSearchGrid;

// The hexes of the last path found, target first; at most 1,000.
std::span<const Hex> PathItems();
void AddPathItem(Hex hex);
void ClearPathItems();

}  // namespace qv
