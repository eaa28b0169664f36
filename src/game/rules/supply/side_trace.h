// A flood of one side's supply trace that can run at the same time as a flood of the other side.
#pragma once

#include "engine/hex.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"

namespace qv {

// The water clearing between the two sides' traces looks at the hexes from these on.
inline constexpr int kFirstClearedColumn = 1;
inline constexpr int kFirstClearedRow = 1;
constexpr bool IsInClearedArea(Hex hex) { return hex.x >= kFirstClearedColumn && hex.y >= kFirstClearedRow; }

// True for water or a ferry where the other side's trace, made first and its contested water cleared, may lie and the
// side to move's flood may read it: a ferry, which floods of both sides enter, or water that the clearing leaves out.
// Elsewhere the other side's trace lies only in land or water that the other side controls, which the side to move's
// flood leaves without reading its trace, or it has none.
constexpr bool MayHoldTheOtherSidesTrace(Hex hex, int terrain) {
  return terrain == kTerrainFerry || !IsInClearedArea(hex);
}

// The other side's trace while it is made on another thread. The side to move's flood meets it at the hexes where it
// would have read it had it been made after it: in the water above, and at the far ends of the crossings that it
// follows, which either side's trace may hold.
class OtherSidesTraceInProgress {
 public:
  virtual ~OtherSidesTraceInProgress() = default;

  // Gives the hex in `traces` the other side's trace there, as cleared, unless `traces` has one already; the first
  // time, once the other side's trace is done.
  virtual void Meet(MapGrid<int>& traces, Hex hex) = 0;
};

// FloodSupplyTrace of the side into `traces`, with the side to be the side to move. It takes no lock and leaves the
// supply pseudo-unit, the path caches and the game's side to move alone, so that floods of both sides can run at once;
// the caller prepares the pseudo-unit before and clears the caches after. A flood of the side to move that runs beside
// the other side's is given that one, to meet.
bool FloodSideTrace(MapGrid<int>& traces, Hex start, Side side, int startValue,
                    OtherSidesTraceInProgress* otherSide = nullptr);

}  // namespace qv
