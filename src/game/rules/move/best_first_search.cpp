/*
 * Sets up the budget search and holds the costs and the opening and closing steps that path
 * searches share.
 */
#include "game/rules/move/best_first_search.h"

#include <utility>

#include "game/data/game_record.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/flood_queue.h"

namespace qv {

BestFirstSearch::BestFirstSearch(Hex start, Hex target, int budget, const SearchLimits& limits)
    : start_(start), target_(target), limits_(limits) {
  gSearchGrid.Clear();
  // A start off the grid leaves the open list empty, so Run ends at once with the target out of
  // reach.
  if (!SearchGrid::Contains(start)) return;
  gSearchGrid.SetBudget(start, budget);
  // The handicap only affects the order in the open list. The grid holds the plain budget, and Run
  // adds the handicap back when it takes the hex out.
  open_.Push(start, budget - Handicap(start));
}

int PlannedTerrainCost(int terrain, Hex hex) {
  const int moveClass = gGame.unitStatus[0] == UnitStatus::Static ? kMoveClassFoot : kMoveClassMotorized;
  return gWeather.terrainCost[terrain][gHexes[hex].roadSystem][moveClass];
}

int RailTrafficCost(Hex hex) {
  constexpr int kDoubleTrackLoadPerPoint = 5000;
  constexpr int kSingleTrackLoadPerPoint = 2000;
  // A usage of 10000 makes the hex cost 3 where the rail is usable and 6 elsewhere.
  return 1 + gRailUsage[hex] / (HexRailUsable(hex) ? kDoubleTrackLoadPerPoint : kSingleTrackLoadPerPoint);
}

bool RailJoins(const Hexside& step, Side side) {
  return (gHexes[step.from].rail.get(side) & (1 << step.direction)) != 0 &&
         (gHexes[step.to].rail.get(side) & (1 << OppositeDirection(step.direction))) != 0;
}

void BeginPathSearch(HexPath* path) {
  WaitForPendingFloods();
  ClearPathItems();
  if (path) path->clear();
}

int DeliverPath(HexPath found, HexPath* path) {
  for (Hex hex : found) AddPathItem(hex);
  // Read before the move below, which may empty `found`.
  const int length = static_cast<int>(found.size());
  if (path) *path = std::move(found);
  return length;
}

}  // namespace qv
