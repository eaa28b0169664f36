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
  if (!SearchGrid::Contains(start)) return;
  gSearchGrid.SetBudget(start, budget);
  open_.Push(start, budget - Handicap(start));
}

void BestFirstSearch::Offer(Hex hex, int budget) {
  if (budget <= gSearchGrid.Budget(hex)) return;
  gSearchGrid.SetBudget(hex, budget);
  if (hex == target_) reached_ = true;
  if (reached_ && limits_.settleAt == 0) {
    end_ = SearchEnd::Reached;
  } else if (open_.Size() > limits_.longestList || open_.WouldInsertBeyond(limits_.lastPlace, budget)) {
    end_ = SearchEnd::Overrun;
  } else {
    open_.Push(hex, budget - Handicap(hex));
  }
}

void BestFirstSearch::CheckOpenCount() {
  if (reached_ && open_.Size() >= limits_.settleAt) {
    end_ = SearchEnd::Reached;
  } else if (open_.Size() > limits_.widestFront) {
    end_ = SearchEnd::OutOfReach;
  }
}

int PlannedTerrainCost(int terrain, Hex hex) {
  const int moveClass = gGame.unitStatus[0] == UnitStatus::Static ? kMoveClassFoot : kMoveClassMotorized;
  return gWeather.terrainCost[terrain][gHexes[hex].roadSystem][moveClass];
}

int RailTrafficCost(Hex hex) {
  constexpr int kDoubleTrackLoadPerPoint = 5000;
  constexpr int kSingleTrackLoadPerPoint = 2000;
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
  const int length = static_cast<int>(found.size());
  if (path) *path = std::move(found);
  return length;
}

}  // namespace qv
