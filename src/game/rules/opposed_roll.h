#pragma once

#include <cstdint>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/save/random_streams.h"

namespace qv {

// Draws a number below `first`, then one below `second`, and tells whether the first came out lower.
inline bool RollsBelow(std::int64_t first, std::int64_t second) {
  const int roll = RandomBelow(Saturate<int>(first));
  return roll < RandomBelow(Saturate<int>(second));
}

// The same draws; whether the first came out higher.
inline bool RollsAbove(std::int64_t first, std::int64_t second) {
  const int roll = RandomBelow(Saturate<int>(first));
  return roll > RandomBelow(Saturate<int>(second));
}

// RollsBelow with both numbers drawn from the unit's stream.
inline bool StreamRollsBelow(int unit, std::int64_t first, std::int64_t second) {
  const int roll = StreamRandom1(unit, Saturate<int>(first));
  return roll < StreamRandom1(unit, Saturate<int>(second));
}

// RollsAbove with both numbers drawn from the unit's stream.
inline bool StreamRollsAbove(int unit, std::int64_t first, std::int64_t second) {
  const int roll = StreamRandom1(unit, Saturate<int>(first));
  return roll > StreamRandom1(unit, Saturate<int>(second));
}

}  // namespace qv
