#pragma once

#include "game/data/ids.h"
#include "game/save/random_streams.h"

// Opposed rolls from a unit's own random stream.

namespace qv {

// Draws a number below `first`, then one below `second`, and tells whether the first came out lower.
inline bool UnitRollsBelow(UnitId unit, int first, int second) {
  const int roll = StreamRandom1(unit, first);
  return roll < StreamRandom1(unit, second);
}

// The same draws; whether the first came out higher.
inline bool UnitRollsAbove(UnitId unit, int first, int second) {
  const int roll = StreamRandom1(unit, first);
  return roll > StreamRandom1(unit, second);
}

}  // namespace qv
