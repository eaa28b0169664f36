/*
 * Drives the computer's attacks from the front points: it walks the points, weighs both sides'
 * influence and strength around each, and sweeps the ground where the odds are good enough. The
 * full run makes two passes, with the plan refreshed and the demands lowered in between; the early
 * run makes one pass with fewer tests. Other entry points attack along a searched path, using
 * marks on the shared mark grid to limit which hexes are taken. Unit strengths and influence maps
 * must be current before points are judged, and the attack mode and motorized allowance are
 * globals that the line filling and sweeps run under.
 */
#include "game/ai/operations/front_attacks.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/ai/core/area_sweep.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_concentration.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/weak_point_pincers.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {
namespace {

constexpr int kFrontAttackMode = 8;
constexpr int kEnemyMark = 78;
constexpr int kSouthernRow = 99;  // the front attacks leave the far north alone
constexpr int kNearTarget = 4;

// Nothing before mid-July 1941, in the thaw of an April before 1945, or in May 1943.
bool IsFrontAttackSeason() {
  if (DateIsBefore(1941, 7, 15)) return false;
  if (gGame.month == 4 && gGame.year < 1945) return false;
  return !(gGame.month == 5 && gGame.year == 1943);
}

// A higher result makes the attacks bolder, since it multiplies the Soviet influence in the
// comparisons. The winter test comes first and ignores the head count. Otherwise 6,200,000 men
// give 2, while exactly 6,000,000 give 1.
int AttackIntensity() {
  if (IsFirstWinterDecToMar()) return 2;
  const int men = CountSideMenOnMap(kSideSoviet, false);
  if (men > 7'000'000) return 4;
  if (men > 6'500'000) return 3;
  return men > 6'000'000 ? 2 : 1;
}

// The maps are built for the Soviet side by name, while FrontPointAttackRatio takes its side from
// gGame.side, so the runs that start here belong in the Soviet turn.
void BeginFrontAttacks() {
  gAIMarkGrid.clear();
  gGame.groundSupport[gGame.side] = true;
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(kSideSoviet, 0, kSideSoviet);
  gAIFrontAttackRunning = true;
  gAIMotorizedAllowance = -1;
  gAIAttackMode = kFrontAttackMode;
  gAIInfluenceMode = 2;
  SetAIProgressStep(1);
}

// The walk alternates its direction from turn to turn.
int PointAtStep(int k) { return gGame.turn % 2 == 1 ? gFrontPointCount - k : k; }

// A point whose front is not a valid record keeps a null front and command unit 0. The target
// stays 0 until RetargetIfTaken fills it in.
struct PointOrders {
  const FrontPoint* point = nullptr;
  FrontRecord* front = nullptr;
  UnitId commandUnit = 0;
  int target = 0;
};

PointOrders OrdersOf(int index) {
  PointOrders orders;
  orders.point = &gFrontPoints[index];
  if (!gFrontRecords.contains(orders.point->front)) return orders;
  orders.front = &gFrontRecords[orders.point->front];
  orders.commandUnit = orders.front->hq;
  return orders;
}

// A front whose target city has fallen to the side is given its next one.
void RetargetIfTaken(PointOrders& orders) {
  // Also guards the lines below, because without a command unit the front pointer may be null.
  if (orders.commandUnit < 1) return;
  const CityId city = orders.front->targetCity;
  if (city == 0 || gCities.get(city).player == kSideSoviet) SetFrontObjectiveTarget(orders.point->front);
  // Read after the possible retargeting, so the caller sees the new target point.
  orders.target = orders.front->targetPoint;
}

// Applies before 1944 and outside the first winter, when the computer plays both sides. The random
// part is drawn on each call, so the southern limit of the skipped rows shifts from point to
// point.
bool SkipsForBothComputers(Hex hex) {
  if (!DateIsBefore(1944, 1, 1) || IsFirstWinterDecToMar()) return false;
  if (!gGame.IsComputerRun(kSideAxis) || !gGame.IsComputerRun(kSideSoviet)) return false;
  return hex.y < 140 + RandomBelow(20);
}

// A front on hold is held back only under a posture above 0; at 0 or below its points are still
// considered.
bool HoldsBack(const PointOrders& orders) {
  return orders.front && orders.front->mode == FrontMode::Hold && gAIPosture > 0;
}

bool SkipsPoint(const PointOrders& orders, int index) {
  const Hex hex = orders.point->hex;
  if (hex.y < kSouthernRow || SkipsForBothComputers(hex) || HoldsBack(orders)) return true;
  if (!IsFrontPointGroundFit(index) || CountNeighboursControlledBy(hex, kSideSoviet) < 1) return true;
  if (gAIPosture < 1 && !HexInEnemyZoc(hex, kSideSoviet)) return true;
  // This also drops points without a command unit, for which the search returns false at once.
  return !HasReadyUnitOfFront(orders.commandUnit, 4);
}

int Influence(Hex hex, Side side) { return gAIInfluence[hex][side]; }

void AttackAround(Hex hex, int radius, UnitId unit) {
  AIAreaOperation({hex.x - radius, hex.y - radius}, {hex.x + radius, hex.y + radius}, false, unit, 0);
}

// One point of a pass; the number of following points to skip.
int AttackAtPoint(int pass, int k, int index, int intensity) {
  PointOrders orders = OrdersOf(index);
  RetargetIfTaken(orders);
  const Hex hex = orders.point->hex;
  if (orders.commandUnit > 0 && orders.front->mode == FrontMode::Attack && index == orders.target) {
    if (pass == 1) {
      // In the first pass the path attack is all that the front's target point gets. In the second
      // the front is concentrated on the city instead, and the point then goes through the
      // ordinary tests below.
      AttackAlongFrontPath(orders.commandUnit);
      return 0;
    }
    ConcentrateFrontOnHex(orders.commandUnit, CityHex(orders.front->targetCity));
  }
  if (SkipsPoint(orders, index)) return 0;
  const int soviet = Influence(hex, kSideSoviet);
  const int axis = Influence(hex, kSideAxis);
  if (orders.target > 0 && std::abs(orders.target - k) <= kNearTarget) {
    // Near the target the Soviet influence counts double. With intensity 2, Soviet 30 and Axis
    // 100, 120 beats 100 and the attack goes in, whereas the test for distant points would compare
    // only 60. The ratio is a whole number, so "over 4" means at least 5.
    if (2 * intensity * soviet > axis || FrontPointAttackRatio(hex) > 4) {
      AttackAround(hex, 4, orders.commandUnit);
      return 3;
    }
    return 0;
  }
  // Distant points wait for the second pass, when the intensity is already one higher.
  if (pass == 2 && (intensity * soviet > axis || FrontPointAttackRatio(hex) > 2)) {
    AttackAround(hex, 4, orders.commandUnit);
    // The wider second sweep names no command unit.
    AttackAround(hex, 5, 0);
    return 4;
  }
  return 0;
}

// A unit belongs through its front, its direct HQ, its army HQ or the HQ above its own. Front 0 is
// no match, or all units without a front would count together. A city location in hhq is not a
// unit index and must not be looked up in gUnits.
bool BelongsTo(const unit_s& unit, UnitId id, UnitId commandUnit) {
  const int front = gUnits[commandUnit].front;
  if ((front > 0 && unit.front == front) || unit.hhq == commandUnit || ArmyHQOfUnit(id) == commandUnit) return true;
  return unit.hhq > 0 && !IsCityLocation(unit.hhq) && gUnits[unit.hhq].hhq == commandUnit;
}

bool IsFitCombatUnit(const unit_s& unit, UnitId id) { return unit.hq < 1 && unit.hqSupply >= 0 && IsCombatUnit(id); }

// The map test comes first, so the terrain and river queries are asked only about hexes that
// exist.
bool IsAcrossWall(const Hexside& edge) {
  return !IsHexOnMap(edge.to) || HexIsWater(edge.to) || HexTerrain(edge.to) == kTerrainImpassable ||
         HexsideRiverClass(edge.direction, edge.from, edge.to) >= RiverClass::Impassable;
}

// The hexes of the box around the middle of the path that the marks and the enemy leave to be taken.
bool IsSweepTarget(Hex hex, Hex middle, int reach, Side side) {
  if (!IsPlayableCell(hex) || gAIMarkGrid[hex] != kEnemyMark || HexController(hex) != OtherSide(side)) return false;
  // The enemy is passed as the side here, so the hex must touch ground of the side to move.
  return MapHexSteps(hex, middle) <= reach && HexAdjacentToEnemyHex(hex, OtherSide(side));
}

}  // namespace

void RunFrontAttacks() {
  if (!IsFrontAttackSeason()) return;
  int intensity = AttackIntensity();
  BeginFrontAttacks();
  int step = 1;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int k = 1; k < gFrontPointCount; ++k) {
      SetAIProgressStep(++step);
      // The skip adds to the loop's own step: a return of 3 at k = 10 makes 14 the next point.
      k += AttackAtPoint(pass, k, PointAtStep(k), intensity);
    }
    if (pass == 1) {
      // Orders are fetched anew for each point, so the second pass works with the refreshed plan.
      RefreshAIPlanB(0);
      ++intensity;
    }
  }
  gAIFrontAttackRunning = false;
}

void RunFrontAttacksEarly() {
  if (!IsFrontAttackSeason()) return;
  BeginFrontAttacks();
  for (int k = 1; k < gFrontPointCount; ++k) {
    PointOrders orders = OrdersOf(PointAtStep(k));
    RetargetIfTaken(orders);
    const Hex hex = orders.point->hex;
    if (hex.y < kSouthernRow || SkipsForBothComputers(hex) || HoldsBack(orders)) continue;
    if (gAIPosture < 1 && !HexInEnemyZoc(hex, kSideSoviet)) continue;
    AttackAround(hex, 4, orders.commandUnit);
    // Asked after the attack: if the point no longer touches enemy ground, the next two points are
    // passed over.
    if (!HexAdjacentToEnemyHex(hex, kSideSoviet)) k += 2;
  }
  gAIFrontAttackRunning = false;
}

void AttackAlongFrontPath(UnitId commandUnit) {
  const int frontIndex = gUnits[commandUnit].front;
  if (!gFrontRecords.contains(frontIndex)) return;
  const FrontRecord& front = gFrontRecords[frontIndex];
  if (!gFrontPoints.contains(front.targetPoint) || front.targetCity < 1) return;
  const Hex start = gFrontPoints[front.targetPoint].hex;
  const Hex city = CityHex(front.targetCity);
  HexPath path;
  const int steps = AIPathCostSearch(city, start, &path, kAIRouteToFront, frontIndex);
  if (steps <= 0) return;
  // Cleared only once a path is found, so a failed search leaves the earlier marks alone.
  gAIMarkGrid.clear();
  path.push_back(city);
  for (Hex hex : path) MarkAreaAroundHexForSide(hex);
  // The first round holds the motorized units back and the second lets them in. In each, the
  // command's own units are called on before the fill without a command.
  for (const int allowance : {-1, 4}) {
    gAIMotorizedAllowance = allowance;
    AIFillLineAroundHex(start, commandUnit, steps + 1, kEnemyMark);
    AIFillLineAroundHex(start, 0, steps + 1, kEnemyMark);
  }
  AIConsolidateAroundHex(start, city, commandUnit);
}

void AttackTowardFrontTarget(CityId city) {
  const Side side = gGame.side;
  const Hex cityHex = CityHex(city);
  FloodFromSafestSourceCity(side);
  int index = FindFrontPointByInfluence(cityHex, 0, 20, 5);
  // Tried only after a negative result. An index of 0 is not searched again and ends the attack
  // below.
  if (index < 0) index = FindFrontPointByInfluence(cityHex, 0, 10, 10);
  if (index < 1 || !gFrontPoints.contains(index)) return;
  const FrontPoint& point = gFrontPoints[index];
  const UnitId pointUnit = point.hqs[0];
  gAICurrentFront = gUnits.get(pointUnit).front;
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(side, 0, side);
  // The halving rounds down: an own influence of 40 goes on against 81 but stops against 82.
  if (Influence(point.hex, side) < Influence(point.hex, OtherSide(side)) / 2) return;
  HexPath path;
  const int steps = AIPathCostSearch(point.hex, cityHex, &path, kAIRouteToFront, gAICurrentFront);
  if (steps < 1) return;
  gAIMarkGrid.clear();
  path.push_back(cityHex);
  for (Hex hex : path) MarkEnemyHexAndNeighbours(hex);
  // The raised posture covers just the two sweeps. No return may come between this line and the
  // matching decrement, or the higher posture would outlast the attack.
  ++gAIPosture;
  const int reach = steps + 1;
  const Hex northWest{point.hex.x - reach, point.hex.y - reach};
  const Hex southEast{point.hex.x + reach, point.hex.y + reach};
  AIAreaOperation(northWest, southEast, false, pointUnit, kEnemyMark);
  if (HexController(cityHex) != side) AIAreaOperation(northWest, southEast, false, 0, kEnemyMark);
  --gAIPosture;
  // Keeps this path's marks from limiting later sweeps.
  gAIMarkGrid.clear();
}

// The mark grid is not cleared here before the search, unlike in the other path attacks.
void AttackAlongPathMarks(Hex from, Hex to, UnitId commandUnit) {
  if (from.x < 1 || to.x < 1) return;
  const Side side = gGame.side;
  gAIAttackMode = kFrontAttackMode;
  gSelectedUnit = 0;
  HexPath path;
  const int steps = AIPathCostSearch(to, from, &path, kAIRouteMarked, 0);
  if (steps <= 0 || path.empty()) return;
  // With 10 steps the reach is 7 around path entry 5; with 1 step only the middle hex itself is
  // tried. The index is capped because the path may hold fewer entries than the step count
  // suggests.
  const int reach = 3 * steps / 4;
  const Hex middle = path[std::min<std::size_t>(steps / 2, path.size() - 1)];
  // A hex that is won can bring the hexes behind it into contact, so the box is scanned again. Won
  // hexes stop being targets, and a scan that wins nothing ends the loop.
  for (bool tookAny = true; tookAny;) {
    tookAny = false;
    for (int x = middle.x - reach; x <= middle.x + reach; ++x) {
      for (int y = middle.y - reach; y <= middle.y + reach; ++y) {
        const Hex hex{x, y};
        if (!IsSweepTarget(hex, middle, reach, side)) continue;
        AIFillLineAroundHex(hex, commandUnit, 2, 0);
        // Ends the whole sweep, not just this hex, once the command has no unit able to reach the
        // one just tried. Without a command unit the check is skipped.
        if (commandUnit > 0 && !HasFrontUnitInRange(commandUnit, hex)) return;
        tookAny = tookAny || HexController(hex) == side;
      }
    }
  }
}

// Either test is enough for a unit. An extra of 0 switches the second one off and leaves only the
// class minimum to beat.
bool HasReadyUnitOfFront(UnitId commandUnit, int extra) {
  if (commandUnit < 1) return false;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!BelongsTo(unit, id, commandUnit) || !IsFitCombatUnit(unit, id)) continue;
    if (unit.cur > ClassMinimumMove(unit.motorized) + 1) return true;
    if (extra > 0 && unit.cur > extra + UnitHexByte52(id)) return true;
  }
  return false;
}

// Stricter about membership than HasReadyUnitOfFront: sharing the front is not enough. At distance
// 3 with a class minimum of 2, a unit needs more than 6 move points.
bool HasFrontUnitInRange(UnitId hq, Hex hex) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if ((unit.hhq != hq && ArmyHQOfUnit(id) != hq) || !IsFitCombatUnit(unit, id)) continue;
    if (unit.cur > DistanceUnitToHex(id, hex) + ClassMinimumMove(unit.motorized) + 1) return true;
  }
  return false;
}

// In attack, a unit too short of moves for its class minimum still counts as 1; in defence moves
// do not matter. Each strength is divided before it is added, so two units of 150 give 2, not 3.
int HexSideStrengthValue(Hex hex, Side side, bool defence) {
  hexUnitList_s units;
  ListSideUnitsInHex(hex, side, &units);
  int sum = 0;
  for (UnitId id : units.Ids()) {
    const unit_s& unit = gUnits[id];
    if (!IsCombatUnit(id) || IsSupportUnit(id) || unit.routed || TestUnitAndAttached(id, false)) continue;
    if (defence) {
      sum += ComputeUnitAIStrength(id, CombatRole::Defence) / 100;
    } else {
      sum += unit.cur < ClassMinimumMove(unit.motorized) ? 1 : ComputeUnitAIStrength(id, CombatRole::Attack) / 100;
    }
  }
  return sum;
}

int FrontPointAttackRatio(Hex hex) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  int attack = HexSideStrengthValue(hex, side, false);
  // Starts at 1 so that a point where nothing is added does not divide by zero.
  int defence = 1;
  for (const Hexside& edge : Hexsides(hex)) {
    if (IsAcrossWall(edge)) continue;
    if (HexController(edge.to) == side) {
      attack += HexSideStrengthValue(edge.to, side, false);
      defence += Influence(edge.to, enemy);
    } else {
      defence += HexSideStrengthValue(edge.to, side, true);
      attack += Influence(edge.to, side);
    }
  }
  // Whole-number division: 14 against 5 gives 2, which does not pass a test for more than 2.
  return attack / defence;
}

// Reads the influence maps without building them, so they must be up to date. Points outside the
// enemy's zone of control are given 0.
void RateFrontPoints() {
  const Side side = gGame.side;
  for (int index = 1; index < gFrontPointCount; ++index) {
    FrontPoint& point = gFrontPoints[index];
    point.odds = HexInEnemyZoc(point.hex, side) ? FrontPointAttackRatio(point.hex) : 0;
  }
}

}  // namespace qv
