#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv::soak {

// Plays the side to move with the orders that a mouse gives: stacks attack where they are strong, close up to the
// enemy and take empty ground, and HQs follow them. Now and then a division standing alone is broken down. It is
// there to exercise the rules, not to win.
class TestPlayer {
 public:
  explicit TestPlayer(std::uint32_t seed) : random_(seed) {}

  // Gives the orders of one action phase and answers how many attacks they included.
  int PlayTurn();

 private:
  void Lead(UnitId unit);
  bool BreakDown(UnitId unit);
  void FollowTroops(UnitId hq);
  bool AttackNeighbour(Hex from);
  bool Advance(UnitId unit);
  int Draw(int bound) { return static_cast<int>(random_() % bound); }

  std::mt19937 random_;           // its own, so that its choices do not shift the game's draws
  std::vector<Hex> enemyStacks_;  // as the turn began
  int attacks_ = 0;
  bool brokeDown_ = false;  // this turn
};

}  // namespace qv::soak
