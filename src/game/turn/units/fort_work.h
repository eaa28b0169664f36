#pragma once

#include <cstdint>
#include <string_view>

#include "engine/hex.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// What digging in has in common, whether troops or civilians do it.

namespace qv {

// Swamp takes no more than this.
inline constexpr int kMaxSwampFortPoints = 155;

// A figure for each band of fifty points. The points of band 0 make a fort of level 1.
using ByFortBand = Array<int, 6>;

int FortPoints(Hex hex);
int FortBand(Hex hex);
// The points at which the side's work on the hex stops.
int FortTargetPoints(Hex hex, Side side);
// The points that the hex may still gain this turn.
int FortPointsLeftThisTurn(Hex hex);
// What is left of the work on ground in that condition.
std::int64_t FortWorkInWeather(std::int64_t work, int groundCondition);

// The points built in one step, and the supply that they cost.
class FortAccount {
 public:
  // Adds a point, which has been paid for, to the hex.
  void BuildPoint(Hex hex, int tons);
  // Adds the tons to the side's total and logs each level under the builders' name.
  void Close(Side side, std::string_view builders) const;

 private:
  ByFortBand tons_{};
  ByFortBand points_{};
};

}  // namespace qv
