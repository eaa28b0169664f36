#pragma once

#include <cstdint>

#include "engine/saturate.h"
#include "game/rules/opposed_roll.h"

// The draws of the fire rules.

namespace qv {

// RandomBelow for a value that may have outgrown an int.
inline int Roll(std::int64_t sides) { return RandomBelow(Saturate<int>(sides)); }
inline bool RollsPercent(int chance) { return RandomBelow(100) < chance; }

// The same draws from the stream of one unit or element.
class StreamDice {
 public:
  explicit StreamDice(int owner) : owner_(owner) {}

  int Roll(std::int64_t sides) const { return StreamRandom1(owner_, Saturate<int>(sides)); }
  bool RollsPercent(int chance) const { return Roll(100) < chance; }
  bool RollsBelow(std::int64_t first, std::int64_t second) const { return StreamRollsBelow(owner_, first, second); }
  bool RollsAbove(std::int64_t first, std::int64_t second) const { return StreamRollsAbove(owner_, first, second); }

 private:
  int owner_;
};

}  // namespace qv
