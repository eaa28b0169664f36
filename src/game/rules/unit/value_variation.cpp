/*
 * Varies a value by two opposed draws: 200 with draws of 7 up and 3 down gives 200 + 14 - 6 = 208.
 */
#include <algorithm>
#include <cstdint>

#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"

namespace qv {

int RandomizeByStreamPercent(UnitId unit, int value, int percent) {
  // Returns before drawing, so the unit's stream does not advance.
  if (percent <= 0) return value;
  // 64-bit operands keep value * up from overflowing before the clamp.
  const std::int64_t up = StreamRandom1(unit, percent);
  const std::int64_t down = StreamRandom1(unit, percent);
  return static_cast<int>(std::clamp<std::int64_t>(value + value * up / 100 - value * down / 100, 0, INT32_MAX));
}

}  // namespace qv
