#pragma once

#include "engine/random.h"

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

}  // namespace qv
