#pragma once

#include <array>

#include "game/data/ids.h"

// The score from objectives held and losses inflicted.

namespace qv {

enum class VpLossCategory { Men, Artillery, Armour, Aircraft };
inline constexpr int kVpLossCategoryCount = 4;

// One reckoning of the score. The arrays are indexed by side.
struct VpCalculator {
  bool gameOver = false;  // count the bonuses for holding objectives at the end
  std::array<std::array<int, 4>, kVpLossCategoryCount> losses{};
  std::array<int, 4> objectiveScore{};
  std::array<int, 4> victoryPoints{};

  // Fills the totals from the game as it stands.
  void ComputeVictoryPoints();
  // The points that the enemy of `side` earns from its losses in the category.
  int VictoryPointsOfLocation(VpLossCategory category, Side side) const;
  int Losses(VpLossCategory category, Side side) const { return losses[static_cast<int>(category)][side]; }
};

// Credits each side with one phase's points for the objectives that it holds.
void AddVictoryControlPoints();

}  // namespace qv
