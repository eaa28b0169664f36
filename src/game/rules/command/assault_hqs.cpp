/*
 * Tells whether an HQ is among its side's assault HQs, and how many the side may have in the
 * current year.
 */
#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/command/command_load.h"

namespace qv {

bool IsAssaultHq(UnitId hq, Side side) {
  if (hq <= 0 || !IsPlayingSide(side)) return false;
  return std::ranges::any_of(gGame.assaultHqs, [&](const AssaultHqEntry& entry) { return entry.Of(side) == hq; });
}

int MaxAssaultHqsForYear(Side side) {
  constexpr Array<int, 5, 1941> kAxisLimits = {{6, 5, 4, 3, 2}};
  constexpr Array<int, 5, 1941> kSovietLimits = {{2, 3, 4, 5, 6}};
  // Clamping keeps the index inside the tables, so 1946 would use the 1945 limit.
  const int year = std::clamp<int>(gGame.year, 1941, 1945);
  return side >= kSideSoviet ? kSovietLimits[year] : kAxisLimits[year];
}

}  // namespace qv
