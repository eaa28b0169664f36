/*
 * Runs two kinds of best-first search for the side to move. One prices hexes so that the cheapest
 * way between two ends follows the front line, then walks back from the goal over the budgets that
 * the search left in gSearchGrid. The other spreads outward from a target hex and adds up the
 * attack strength of the units whose move points cover the way in. Both read gSearchGrid while
 * they run, so neither can be started from inside the other. The reach search also leaves its
 * distances in gAIMoveFlood and its counted units in gAIReachMark.
 */
#include "game/ai/front/front_path_searches.h"

#include <optional>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"

namespace qv {

// For each kind, 1 plus the budget spent from the target hex of the last reach search that counted
// it; 0 means not reached. A search clears and fills only the kinds it counts.
MapGrid<AIMoveFloodCell> gAIMoveFlood;

namespace {

constexpr int kTraceBudget = 1'000'000;
constexpr int kTraceLastPlace = 16'000;
constexpr int kLongestTrace = 3000;
// A price above kHardGround closes the step, so a wall is never crossed. Hard ground stays open,
// but at most 40 such steps fit into the budget of 1,000,000.
constexpr int kWall = 30'000;
constexpr int kHardGround = 25'000;
constexpr int kReachedMark = 4;
constexpr int kReachBudget = 999'999;
constexpr int kReachListLimit = 8994;
// A move point costs 1,000 and a step beside the target only 1, so the division drops the small
// change: a stored reach of 1 + 1 + 3,000 = 3,002 reads as 3 points.
constexpr int kReachStepScale = 1000;
constexpr int kBottomLimitOfTheSouth = 350;
constexpr Hex kKerchCrossing{155, 285};
constexpr Hex kKerchWestBank{155, 284};
constexpr Hex kKerchEastBank{156, 285};

bool IsTraced(Hex hex) { return gSupplyTrace[hex] > 0; }
bool IsLand(Hex hex) { return !HexIsWater(hex); }

bool IsOnLimitsEdge(Hex hex) {
  const MapLimits& limits = gGame.mapLimits;
  return hex.x == limits.west || hex.x == limits.east - 1 || hex.y == limits.north || hex.y == limits.south - 1;
}

bool HasLandNeighbour(Hex hex) { return HasAdjacentLandHex(hex); }

// The price of stepping onto a hex for a trace of the side's line, before the closed hexes are priced up.
class FrontTracePricer {
 public:
  FrontTracePricer(Side side, Hex goal) : side_(side), enemy_(OtherSide(side)), goal_(goal) {}

  // A restricted hex that would cost 1 as part of the line is raised to 25,000, so it is used only
  // when the way round costs more; a wall keeps its 30,000.
  int operator()(Hex hex) const {
    const int cost = Price(hex);
    const bool plain = !IsOnLimitsEdge(hex) && !BordersNeutralOrUnusableHex(hex);
    return plain && cost < kHardGround && IsAIRestrictedHex(hex) ? kHardGround : cost;
  }

 private:
  bool South() const { return gGame.mapLimits.south > kBottomLimitOfTheSouth; }
  bool Held(Hex hex) const { return HexController(hex) == side_; }
  bool Faces(Hex hex) const { return HasAdjacentEnemyTracedHex(hex, side_); }

  // The first test that fits sets the price, so the order is part of the rule: the walls come
  // first, then the true front hexes at 1, and the side's own prices go before the common ones.
  int Price(Hex hex) const {
    if (!IsPlayableCell(hex) || !gGame.mapLimits.Contains(hex.x, hex.y)) return kWall;
    if (!gEditorActive && IsLand(hex) && !IsPlayingSide(HexOwner(hex))) return kWall;
    // With both banks under one controller no front crosses the strait here; otherwise the hex is
    // priced by the tests below.
    if (hex == kKerchCrossing && HexController(kKerchWestBank) == HexController(kKerchEastBank)) return kWall;
    if (Faces(hex) && Held(hex) && IsTraced(hex) && IsLand(hex)) return 1;
    if (gGame.scenarioAiId == 102 && side_ == kSideAxis && Faces(hex) && HexIsWater(hex)) return 1000;
    const bool bordersClosed = BordersAIRestrictedHex(hex);
    if (bordersClosed && Held(hex) && IsTraced(hex) && IsLand(hex)) return 4;
    if (side_ == kSideSoviet && HexIsWater(hex) && HasEnemyControlledLandNeighbour(hex, enemy_)) return 8;
    if (bordersClosed && Held(hex)) return 12;
    if (HexBordersUnusableHex(hex)) return IsAIRestrictedHex(hex) ? 6000 : 4000;
    if (const std::optional<int> cost = SidePrice(hex, bordersClosed)) return *cost;
    return CommonPrice(hex, bordersClosed);
  }

  std::optional<int> SidePrice(Hex hex, bool bordersClosed) const {
    return side_ == kSideSoviet ? SovietPrice(hex, bordersClosed) : AxisPrice(hex, bordersClosed);
  }

  std::optional<int> SovietPrice(Hex hex, bool bordersClosed) const {
    const bool water = HexIsWater(hex);
    if (water && HexTerrain(hex) == kTerrainFerry && South()) return 1;
    // Coastal water that faces the enemy on a map ending at row 350 or above gets no price here
    // and goes on to the common ones.
    if (water && HasLandNeighbour(hex)) {
      if (!Faces(hex)) return 100;
      if (South() && HasAdjacentEnemyTracedHex(hex, kSideSoviet) && !HasAdjacentEnemyTracedHex(hex, kSideAxis)) {
        return 8000;
      }
      if (South()) return 400;
    }
    if (South() && IsOnLimitsEdge(hex)) return 6000;
    if (IsLand(hex) && bordersClosed && HexController(hex) == enemy_) return 4000;
    if (IsLand(hex) && bordersClosed && HexController(hex) == kSideSoviet && !Faces(hex)) return 1000;
    return std::nullopt;
  }

  std::optional<int> AxisPrice(Hex hex, bool bordersClosed) const {
    if (!South()) return std::nullopt;
    if (IsOnLimitsEdge(hex)) return 6000;
    if (HexIsWater(hex) && HasEnemyNeighbourHex(hex, kSideAxis)) return 3000;
    if (HexIsWater(hex) && HasEnemyNeighbourHex(hex, enemy_) && !bordersClosed) return 9000;
    return std::nullopt;
  }

  int CommonPrice(Hex hex, bool bordersClosed) const {
    const bool water = HexIsWater(hex);
    const bool bordersNeutral = BordersNeutralOrUnusableHex(hex);
    if (bordersClosed && Held(hex) && IsTraced(hex) && !water) return 4;
    // An untraced hex costs a hundred times a traced one, so the line keeps to traced land along
    // the neutral border.
    if (bordersNeutral && Held(hex) && !water && !IsOnLimitsEdge(hex)) return IsTraced(hex) ? 40 : 4000;
    if (side_ == kSideAxis) {
      if (HexTerrain(hex) == kTerrainFerry && hex.y < 146) return 400;
      if (water && HasEnemyNeighbourHex(hex, enemy_)) return 400;
      if (water && IsNearAIRestrictedHex(hex) && HasLandNeighbour(hex)) return 500;
    } else if (water && HasEnemyNeighbourHex(hex, kSideSoviet)) {
      return 400;
    }
    if (bordersNeutral && !water && HexAdjacentToEnemyHex(hex, enemy_)) return 1000;
    // Asked before the flat 150 for land on the edge, which would otherwise hide the dearer edges.
    if (const std::optional<int> edge = EdgePrice(hex)) return *edge;
    if (!water && IsOnLimitsEdge(hex)) return 150;
    // Keeps the line out of the side's own rear: without this test, impassable or inner sand hexes
    // there would be open at 25,000.
    if (!water && Held(hex) && !Faces(hex) && !bordersClosed && !bordersNeutral) return kWall;
    if (HexTerrain(hex) == kTerrainImpassable || IsInnerSandHex(hex)) return kHardGround;
    return kWall;
  }

  // Counts only when the south limit is 350 or less, since the side prices answer for edge hexes
  // above that. With the north limit at 250, row 250 costs 6,999 for a goal on row 260, but
  // nothing special for a goal on row 250 itself.
  std::optional<int> EdgePrice(Hex hex) const {
    const MapLimits& limits = gGame.mapLimits;
    const bool northernTop = limits.north >= 200 && limits.north <= 290;
    if (hex.x == limits.east - 1 && !northernTop) return 6999;
    if (hex.y == limits.north && northernTop && hex.y != goal_.y) return 6999;
    return std::nullopt;
  }

  Side side_;
  Side enemy_;
  Hex goal_;
};

// From the goal back along the richest neighbours; a land hex takes a tie, and the start is always taken.
std::optional<Hex> RichestTowardStart(Hex hex, Hex start) {
  std::optional<Hex> choice;
  int most = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    const int budget = gSearchGrid.Budget(edge.to);
    // Budgets fall by the price of each step, so the richest neighbour lies on the cheapest way
    // back. Unreached neighbours, at 0, are passed over, and of equal land hexes the last one
    // looked at wins.
    const bool better = budget > most || (budget == most && budget > 0 && IsLand(edge.to));
    if (edge.to == start || better) {
      choice = edge.to;
      most = budget;
    }
  }
  return choice;
}

// Cavalry counts as on foot whatever its motorized value, so it can fit both kinds.
bool FitsReachKinds(UnitId id, ReachKinds kinds) {
  const unit_s& unit = gUnits[id];
  if (kinds.motorized && unit.motorized > 0) return true;
  return kinds.onFoot && (unit.motorized == 0 || UnitObType(id) == kToeTypeCavalry);
}

// The reach grid of each kind that the search counts: it does not depend on the kind.
void StoreReach(Hex hex, ReachKinds kinds, std::int32_t reach) {
  AIMoveFloodCell& cell = gAIMoveFlood[hex];
  if (kinds.onFoot) cell.foot = reach;
  if (kinds.motorized) cell.motorized = reach;
}

void ClearReach(ReachKinds kinds) {
  for (AIMoveFloodCell& cell : gAIMoveFlood) {
    if (kinds.onFoot) cell.foot = 0;
    if (kinds.motorized) cell.motorized = 0;
  }
}

// The strength that the side's units on a newly reached hex bring, `reach` being the budget spent to get there.
int CountUnitsReaching(Hex hex, int reach, ReachKinds kinds, Side side) {
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, side, &units);
  int sum = 0;
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    // The mark is set only after all the tests, so a unit too far away by a first, dearer way can
    // still be counted when a cheaper one is found.
    if (gAIReachMark[id] || !FitsReachKinds(id, kinds)) continue;
    if (gAICurrentFront > 0 && unit.front != gAICurrentFront) continue;
    // With a reach of 3,002 and a class minimum of 2, the unit needs at least 5 move points left.
    if (reach / kReachStepScale + ClassMinimumMove(unit.motorized) > unit.cur) continue;
    gAIReachMark[id] = true;
    int strength = gAIUnitTable[id].attack;
    if (gGame.computerTurnActive && (unit.player == kSideSoviet || unit.nat == kNationGermany)) {
      // Whole-number division: a posture of 0 to 3 leaves the strength as it is, 4 to 7 doubles
      // it.
      strength *= gAIPosture / 4 + 1;
    }
    sum += strength;
  }
  return sum;
}

// Whether the hex that a reach search steps from lies in the enemy's zone of control: the search asks it for each of
// the hex's six sides in a row.
class FromHexZone {
 public:
  explicit FromHexZone(Side side) : side_(side) {}
  bool InEnemyZoc(Hex from) {
    if (from != hex_) {
      hex_ = from;
      inZoc_ = HexInEnemyZoc(from, side_);
    }
    return inZoc_;
  }

 private:
  Side side_;
  Hex hex_{-1, -1};
  bool inZoc_ = false;
};

// The search runs from the target outward, so units would travel each step the other way. A target
// on water closes every step and the sum stays 0.
bool ClosesReach(const Hexside& step, Hex start, Side side, FromHexZone& fromZone) {
  const Hex hex = step.to;
  if (IsWaterHexOffMap(hex) || HexIsWater(step.from) || HexIsWater(hex)) return true;
  if (HexController(hex) != side &&
      (HexHasSideCombatUnit(hex, OtherSide(side)) || CountAdjacentEnemyUnitHexes(hex, side) > 3)) {
    return true;
  }
  // Moving from zone to zone is closed except beside the target, so that a target inside an enemy
  // zone can still be reached.
  return step.from != start && fromZone.InEnemyZoc(step.from) && HexInEnemyZoc(hex, side);
}

}  // namespace

int TraceFrontLinePath(Hex start, Hex goal, HexPath* path) {
  BeginPathSearch(path);
  if (path) path->clear();
  if (start == goal) return 0;
  BestFirstSearch search(start, goal, kTraceBudget, {.lastPlace = kTraceLastPlace});
  const FrontTracePricer price(gGame.side, goal);
  const SearchEnd end = search.Run([&](const Hexside& step) {
    const int cost = price(step.to);
    if (cost > kHardGround) return kClosedStep;
    const int left = gSearchGrid.Budget(step.from) - cost;
    // Compared before the search stores the new budget, so each hex that gets a better way is
    // marked, not only those on the final path.
    if (left >= 0 && left > gSearchGrid.Budget(step.to)) gAIMarkGrid[step.to] = kReachedMark;
    return cost;
  });
  if (end == SearchEnd::Overrun) return kFrontTraceOverrun;
  if (end == SearchEnd::OutOfReach) return kNoPath;
  HexPath route = search.TraceBack(kLongestTrace, [start](Hex hex) { return RichestTowardStart(hex, start); });
  if (route.empty()) return 0;
  // The walk back leaves the start out, so it is added here as the last hex.
  route.push_back(start);
  return DeliverPath(std::move(route), path);
}

// The search does not depend on the kinds, and a unit is counted once whichever kind it fits, so one search over
// several kinds sums what a search for each would.
int SumReachableStrengthAtHex(Hex hex, ReachKinds kinds) {
  const Side side = gGame.side;
  int sum = 0;
  ClearReach(kinds);
  // Only steps count units, so those already standing on the target hex add nothing.
  StoreReach(hex, kinds, kTraceBudget - kReachBudget);
  FromHexZone fromZone(side);
  BestFirstSearch search(hex, kNoTarget, kReachBudget, {.longestList = kReachListLimit});
  // How the search ends is not asked: if its list runs full, the strength found so far is the
  // answer.
  search.Run([&](const Hexside& step) {
    if (ClosesReach(step, hex, side, fromZone)) return kClosedStep;
    int cost = 1;
    if (MapHexSteps(step.to, hex) > 1) {
      // One pseudo unit sets the price for all, which is why the kinds do not change the search.
      const int points = UnitMoveCostFrom(kSupplyPseudoUnit, step.to, true, step.from);
      if (points >= kImpassableCost) return kClosedStep;
      cost = kReachStepScale * points;
    }
    const int left = gSearchGrid.Budget(step.from) - cost;
    if (left > 0 && left > gSearchGrid.Budget(step.to)) {
      StoreReach(step.to, kinds, kTraceBudget - left);
      sum += CountUnitsReaching(step.to, kTraceBudget - left, kinds, side);
    }
    return cost;
  });
  return sum;
}

int SumReachableAttackStrengthAtHex(Hex hex) {
  return SumReachableStrengthAtHex(hex, {.onFoot = true, .motorized = gAIMotorizedAllowance >= 0});
}

}  // namespace qv
