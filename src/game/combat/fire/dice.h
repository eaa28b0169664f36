#pragma once

#include <cstdint>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/save/random_streams.h"

// The draws of the fire rules. Most of those rules set one draw against another, and C++ does not say which operand of
// a comparison comes first; these always draw the left one first.

namespace qv {

// RandomBelow for a value that may have outgrown an int.
inline int Roll(std::int64_t sides) { return RandomBelow(Saturate<int>(sides)); }

inline bool RollsUnder(std::int64_t sides, std::int64_t otherSides) {
  const int first = Roll(sides);
  return first < Roll(otherSides);
}

inline bool RollsOver(std::int64_t sides, std::int64_t otherSides) {
  const int first = Roll(sides);
  return first > Roll(otherSides);
}

inline bool RollsPercent(int chance) { return RandomBelow(100) < chance; }

// The same draws from the stream of one unit or element.
class StreamDice {
 public:
  explicit StreamDice(int owner) : owner_(owner) {}

  int Roll(std::int64_t sides) const { return StreamRandom1(owner_, Saturate<int>(sides)); }

  bool RollsUnder(std::int64_t sides, std::int64_t otherSides) const {
    const int first = Roll(sides);
    return first < Roll(otherSides);
  }

  bool RollsOver(std::int64_t sides, std::int64_t otherSides) const {
    const int first = Roll(sides);
    return first > Roll(otherSides);
  }

  bool RollsPercent(int chance) const { return Roll(100) < chance; }

 private:
  int owner_;
};

}  // namespace qv
