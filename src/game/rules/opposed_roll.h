#pragma once

#include "engine/random.h"
#include "game/save/random_streams.h"

namespace qv {

// Draws a number below `first`, then one below `second`, and tells whether the first came out lower.
inline bool RollsBelow(int first, int second) {
  const int roll = RandomBelow(first);
  return roll < RandomBelow(second);
}

// The same draws; whether the first came out higher.
inline bool RollsAbove(int first, int second) {
  const int roll = RandomBelow(first);
  return roll > RandomBelow(second);
}

// RollsBelow with both numbers drawn from the unit's stream.
inline bool StreamRollsBelow(int unit, int first, int second) {
  const int roll = StreamRandom1(unit, first);
  return roll < StreamRandom1(unit, second);
}

// RollsAbove with both numbers drawn from the unit's stream.
inline bool StreamRollsAbove(int unit, int first, int second) {
  const int roll = StreamRandom1(unit, first);
  return roll > StreamRandom1(unit, second);
}

}  // namespace qv
