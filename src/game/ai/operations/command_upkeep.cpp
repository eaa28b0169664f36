/*
 * Keeps the computer's commands and marching points in order between its larger operations. One
 * group of routines repairs the chain of command: historical tables, overloaded HQs, units too far
 * from their HQ. Another works from the front records, gathering a front's units at its target,
 * moving its HQ to a city behind it and sorting fronts by target point. The rest adjust move
 * allowances, side levels and unit flags. They share the global unit table, where x of 0 marks a
 * unit off the map, and most act on the side passed in or the side to move.
 */
#include "game/ai/operations/command_upkeep.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/attack_odds.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/historical_commands.h"
#include "game/ai/operations/hq_assignment.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/command/command_load.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr std::uint8_t kRoleFar = 1;

// A unit's hhq is a location number, which can name something other than a unit; values outside
// the unit slots must not index gUnits.
bool NamesUnitHq(int location) { return location > 0 && location < kUnitSlots; }

bool IsArmyHq(int location) { return NamesUnitHq(location) && gUnits[location].hq == kHqArmy; }

}  // namespace

// The tables run first, so a corps they have placed under an army is left as it is. Any other Axis
// corps on the map goes to the first HQ of the front point found for it, and stays put when none
// is found.
void ApplyHistoricalAxisCommand() {
  if (gGame.side != kSideAxis) return;
  for (auto* table :
       {HistoricalCommandTable1941A, HistoricalCommandTable1941B, HistoricalCommandTable1941C,
        HistoricalCommandTable1942A, HQChainTable1941, HQChainTable1942A, HQChainTable1942B, HQChainTable1942C,
        HQChainTable1943, HQChainTable1944A, HQChainTable1944B, HQChainTable1945, Set1942PanzerArmyObjectives}) {
    table();
  }
  const FrontPointHexes points;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsUnitOnMap(id) || unit.hq != kHqCorps || unit.player != kSideAxis || IsArmyHq(unit.hhq)) continue;
    if (const int point = FindFrontPointForUnit(id, points); point > 0) SetUnitHq(id, gFrontPoints[point].hqs[0]);
  }
}

// Units whose subTo is this HQ get the HQ's own superior and front. They become its equals in the
// chain, not its subordinates.
void PropagateHQFieldsToSubordinates(UnitId hq) {
  const unit_s& head = gUnits[hq];
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (id == hq || unit.subTo != hq || unit.player != head.player) continue;
    SetUnitHq(id, head.hhq);
    unit.front = head.front;
  }
}

namespace {

// How far a unit may stand from its HQ, by the HQ's level 0 to 4.
constexpr int kHqReach[] = {0, 90, 45, 15, 5};
constexpr int kMaxReliefAttempts = 100;
// From this attempt on, an armoured HQ gives up motorized units too.
constexpr int kFirstMotorizedAttempt = 11;

// Answers 0 for a location that is no unit or an HQ outside the four levels, so any positive
// distance from it counts as too far.
int HqReach(int location) {
  if (!NamesUnitHq(location)) return 0;
  const int level = gUnits[location].hq;
  return level >= kHqHighCommand && level <= kHqCorps ? kHqReach[level] : 0;
}

// With level 0 the search in PickHqOfLevelForUnit tries nothing and answers 0, so such a unit
// keeps the superior it has.
int HqLevelOf(int location) {
  if (!NamesUnitHq(location)) return 0;
  const int level = gUnits[location].hq;
  return level >= kHqHighCommand && level <= kHqCorps ? level : 0;
}

bool IsArmouredHq(UnitId hq) { return UnitNameContainsAny(hq, {"Panzer", "Tank", "Mechanized", "Motorized"}); }

// What a unit is taken to weigh on its HQ: size 11 or more counts 4, 7 to 10 counts 2, smaller
// counts 1.
int CommandLoadOf(UnitId unit) {
  const int size = UnitSizeValue(unit);
  return size > 10 ? 4 : size > 6 ? 2 : 1;
}

bool MotorizedUnitsMayLeave() { return !DateIsBefore(1941, 12, 1); }

// The HQ's combat unit farthest from it that it may give up at the attempt; 0 when none.
UnitId FarthestUnitToHandOver(UnitId hq, int attempt) {
  const unit_s& head = gUnits[hq];
  const bool armoured = IsArmouredHq(hq);
  UnitId farthest = 0;
  int bestDistance = 0;
  for (UnitId id : UnitsUnder(hq)) {
    const unit_s& unit = gUnits[id];
    if (unit.player != head.player || unit.hq >= 1 || unit.x <= 0 || unit.attachedToFort >= 1) {
      continue;
    }
    if (unit.hex() == head.hex()) continue;
    // An armoured HQ keeps its motorized units through attempt 10. After that it gives up those
    // with no subTo, and only from December 1941.
    if (unit.motorized >= 1 && armoured &&
        (attempt < kFirstMotorizedAttempt || unit.subTo >= 1 || !MotorizedUnitsMayLeave())) {
      continue;
    }
    if (const int distance = DistanceUnitToUnit(id, hq); distance > bestDistance) {
      farthest = id;
      bestDistance = distance;
    }
  }
  return farthest;
}

// Hands units over, farthest first, until the load fits. The load is counted once and then lowered
// by estimate: at load 12 and capacity 8, one unit of size 12 takes off 4 and the loop ends. An
// air HQ has capacity 0 here, so it sheds every unit it may.
void RelieveHq(UnitId hq, int level) {
  const int capacity = UnitIsAirHq(hq) ? 0 : HqCommandCapacity(hq);
  int load = HqCommandLoad(hq, 1);
  for (int attempt = 1; load > capacity && attempt <= kMaxReliefAttempts; ++attempt) {
    const UnitId unit = FarthestUnitToHandOver(hq, attempt);
    if (unit == 0) {
      // Until the armoured HQs give up their motorized units nothing changes between attempts; after that nothing can.
      if (attempt >= kFirstMotorizedAttempt) return;
      // The loop's own increment makes this attempt 11, the first at which motorized units may go.
      attempt = kFirstMotorizedAttempt - 1;
      continue;
    }
    const UnitId other = PickHqOfLevelForUnit(unit, level);
    // With no HQ found that has room, the unit goes to the superior of the overloaded HQ, whatever
    // load that one carries.
    SetUnitHq(unit, other > 0 ? static_cast<int>(other) : static_cast<int>(gUnits[hq].hhq));
    load -= CommandLoadOf(unit);
  }
}

void MoveUnitsNearerTheirHq(Side side) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq >= 1 || unit.x <= 0 || unit.subTo >= 1 || unit.attachedToFort >= 1) continue;
    if (unit.motorized >= 1 && !MotorizedUnitsMayLeave()) continue;
    const int hq = unit.hhq;
    // 999 is beyond every reach in the table, so a unit under an air HQ always looks for another.
    const int distance = NamesUnitHq(hq) && UnitIsAirHq(hq) ? 999 : DistanceUnitToUnit(id, hq);
    if (distance <= HqReach(hq)) continue;
    const UnitId nearer = PickHqOfLevelForUnit(id, HqLevelOf(hq));
    // The search may answer a higher command, so the new HQ is held to its own reach: a corps 8
    // away is refused (reach 5), an army 12 away is accepted (reach 15).
    if (nearer > 0 && DistanceUnitToUnit(id, nearer) <= HqReach(nearer)) SetUnitHq(id, nearer);
  }
}

}  // namespace

void RelieveOverloadedHqs(Side side) {
  // Corps come first because they may pass units up to armies and army groups, which are then
  // checked with that extra load.
  for (const int level : {kHqCorps, kHqArmy, kHqArmyGroup}) {
    for (UnitId id : UnitIds()) {
      const unit_s& unit = gUnits[id];
      if (unit.hq != level || unit.player != side || !IsUnitOnMap(id) || unit.attachedToFort >= 1) continue;
      RelieveHq(id, level);
    }
  }
  MoveUnitsNearerTheirHq(side);
  PickAssaultHQs(side);
}

namespace {

constexpr int kConcentrationRings = 6;
// Units of the front at least this far from the target are brought near it, at most kMaxConcentratedUnits of them.
constexpr int kFarFromTarget = 6;
constexpr int kMaxConcentratedUnits = 51;

// The limit on the enemy's distance widens with the ring: at ring 1 an enemy must be at 3 or less,
// at ring 6 at 8 or less. A hex beside enemy ground needs no such test, but one in an enemy zone
// of control is refused.
bool IsHexToFill(Hex hex, Side side, int ring, int crowd) {
  if (HexController(hex) != side || HexInEnemyZoc(hex, side)) return false;
  if (ListSideCombatUnitsInHex(hex, side, nullptr, true) >= crowd) return false;
  return HexAdjacentToEnemyHex(hex, side) || DistanceToNearestEnemy(hex, side, ring + 3) < ring + 3;
}

void FillHexesAtTheEnemyAround(UnitId hq, Hex centre, Side side) {
  // The first round takes only hexes without a combat unit, so the whole area gets one before any
  // hex gets a second. Each ring scans the full square, so inner hexes are tried again with the
  // wider enemy limit.
  for (int crowd = 1; crowd <= 2; ++crowd) {
    for (int ring = 1; ring <= kConcentrationRings; ++ring) {
      for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
        for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
          if (IsHexToFill({x, y}, side, ring, crowd)) AIBringUnitToHex(hq, {x, y}, false);
        }
      }
    }
  }
}

bool IsFarUnitOfFront(UnitId id, int front, Hex centre, Side side, bool anyMoves) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.front != front || unit.role == kRoleFar || unit.hq >= 1) return false;
  if (!IsUnitOnMap(id) || DistanceUnitToHex(id, centre) < kFarFromTarget || !IsUnitNotEncircled(id)) return false;
  // Without anyMoves only units that still have their full allowance are brought.
  return anyMoves || unit.cur == unit.move;
}

void BringFarUnitsOfFront(int front, Hex centre, Side side, bool anyMoves) {
  int brought = 0;
  for (UnitId id : UnitIds()) {
    if (!IsFarUnitOfFront(id, front, centre, side, anyMoves)) continue;
    AIGrabNearestEnemyHex(id);
    const Hex place = FindPlacementHexNear(centre, side, 1, 1, 0);
    if (place.x <= 0) continue;
    AIAdvanceUnitTo(id, place);
    // The extra point is given after the march and before the unit is set on the hex.
    ++gUnits[id].cur;
    AIRelocateUnit(id, place, true);
    if (++brought >= kMaxConcentratedUnits) return;
  }
}

}  // namespace

// The answer about the stop hex decides whether units that have already moved may be brought too.
// The flood must be made before hexes are filled and units placed. An HQ with front 0 still gets
// the filling, but no far units. gAIMotorizedAllowance stays at 1 on return.
void ConcentrateFrontOnHex(UnitId hq, Hex hex) {
  const Side side = gGame.side;
  const int front = gUnits[hq].front;
  const bool towardStop = ConcentrateFrontOnStopHex(front);
  FloodFromSafestSourceCity(side);
  gAIMotorizedAllowance = 1;
  FillHexesAtTheEnemyAround(hq, hex, side);
  if (front >= 1) BringFarUnitsOfFront(front, hex, side, towardStop);
}

void ConcentrateFrontsOnTargets() {
  for (int front = 1; front < kFrontSlots; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    if (record.hq <= 0 || record.targetPoint < 1) continue;
    ConcentrateFrontOnHex(record.hq, gFrontPoints.get(record.targetPoint).hex);
  }
}

// Picks the enemy-held, occupied neighbour with the most friendly support around it. On a tie the
// first direction wins, and a default Hex comes back when none qualifies.
Hex PickBestSupportedEnemyNeighbour(Hex hex, Side side, bool needOdds) {
  gFrontend->KeepAlive();
  const Side enemy = OtherSide(side);
  Hex best;
  int mostSupport = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!gHexes.contains(next) || HexController(next) != enemy || ListSideUnitsInHex(next, enemy) <= 0) continue;
    if (needOdds && !HasAttackOddsForHex(hex, next, side)) continue;
    int support = 0;
    for (int around = 0; around < kHexDirections; ++around) {
      const Hex supporter = HexNeighbor(next, around);
      if (gHexes.contains(supporter) && HexController(supporter) == side) {
        // Each friendly hex counts 3 even when empty, so width outweighs depth: two hexes with 1
        // and 2 units give 4 + 5 = 9, one hex with 5 units gives 8.
        support += ListSideCombatUnitsInHex(supporter, side) + 3;
      }
    }
    if (support > mostSupport) {
      best = next;
      mostSupport = support;
    }
  }
  return best;
}

namespace {

// Depot cities this near a point of the front's run may take its HQ.
constexpr int kFrontHqCityRange = 11;
// The first stretch of a front's run, in points, behind whose middle its HQ goes.
constexpr int kFrontHqStretch = 30;

}  // namespace

void MoveFrontHqsToCities() {
  const Side side = gGame.side;
  for (int front = 1; front < kFrontSlots; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    if (record.hq <= 0) continue;
    const int first = record.firstPoint;
    // For a run from 10 to 100 this gives (10 + 40) / 2 = 25. If that point touches neither enemy
    // ground nor a restricted hex, the next step moves it back to (10 + 25) / 2 = 17.
    int middle = (first + std::min(first + kFrontHqStretch, record.endPoint)) / 2;
    const Hex point = gFrontPoints.get(middle).hex;
    if (!HexAdjacentToEnemyHex(point, side) && !BordersAIRestrictedHex(point)) middle = (first + middle) / 2;
    const CityId city = FindDepotCityForHQ(gFrontPoints.get(middle).hex, kFrontHqCityRange);
    if (city <= 0) continue;
    AIPullUnitsOutOfHex(CityHex(city), side, 0);
    AIRelocateUnit(record.hq, CityHex(city), false);
  }
}

// Sorts by repeated selection, lowest target point first, and on a tie the lower front number.
// Positions count from 1. When no candidate is left the remaining entries stay at zero, which
// marks the end of the order.
void OrderFrontsAlongLine() {
  gFrontOrder = {};
  Array<bool, kFrontSlots> placed{};
  for (int position = 1; position < kFrontSlots; ++position) {
    int next = 0;
    int smallest = 9'999;
    for (int front = 1; front < kFrontSlots; ++front) {
      const FrontRecord& record = gFrontRecords[front];
      if (placed[front] || record.hq <= 0 || record.objectiveRow <= 0 || record.targetPoint < 0) continue;
      if (record.targetPoint >= smallest || !IsObjectiveRowActive(record.objectiveRow)) continue;
      next = front;
      smallest = record.targetPoint;
    }
    if (next == 0) return;
    placed[next] = true;
    gFrontOrder.fronts[position] = next;
    gFrontOrder.anchors[position] = smallest;
  }
}

namespace {

bool IsOnOwnGround(Hex hex) { return HexOwner(hex) == HexController(hex); }

// Half of what was moved is charged: move 20 and moved 6 leave 17. The floor of 0 covers units
// that have moved more than twice their allowance.
void GiveBackMovePoints(unit_s& unit) { unit.cur = static_cast<std::int16_t>(std::max(0, unit.move - unit.moved / 2)); }

constexpr int kLeastSovietMove = 12;
constexpr int kConstructionMove = 16;

}  // namespace

void RestoreAxisMoveAllowances() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != kSideAxis || unit.x <= 0 || unit.move <= 1 || !IsHexTraced(unit.hex())) continue;
    if (FindEnemyCityAtOrNext(unit.hex(), kSideAxis) > 0) continue;
    GiveBackMovePoints(unit);
    // Cleared after the points are worked out, because that sum reads moved.
    if (IsOnOwnGround(unit.hex())) unit.moved = 0;
    // The bonus comes last, so an HQ that has not moved ends one point above its allowance.
    if (unit.hq > 0) ++unit.cur;
  }
}

void RestoreSovietMoveAllowances() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.x <= 0 || !IsHexTraced(unit.hex())) continue;
    if (unit.move <= 1) {
      if (unit.hq == kHqConstruction) unit.move = unit.cur = kConstructionMove;
      continue;
    }
    // Raised before the points are given back, since they are counted from move. On own ground at
    // least half is then assured: move 12 and moved 20 leave 2, which becomes 6.
    unit.move = std::max<std::int16_t>(unit.move, kLeastSovietMove);
    GiveBackMovePoints(unit);
    if (IsOnOwnGround(unit.hex())) {
      unit.moved = 0;
      unit.cur = std::max<std::int16_t>(unit.cur, unit.move / 2);
      // A unit in refit beside enemy ground is taken out of refit, but only where owner and
      // controller are the same.
      if (AIUnitStatus(id) == UnitStatus::Refit && HexAdjacentToEnemyHex(unit.hex(), kSideSoviet)) {
        SetAIUnitStatus(id, UnitStatus::None);
      }
    }
    if (unit.hq == kHqConstruction) {
      unit.move = unit.cur = kConstructionMove;
    } else if (unit.hq > 0) {
      ++unit.cur;
    }
  }
}

// Open to the Axis before October 1942 and to the Soviets from 16 November 1942, at a side level
// of 110 or more. Points are drawn toward 50 for motorized units and 16 for others: a motorized
// unit with 30 gets (30 + 50) / 2 = 40, or (30 + 100) / 3 = 43 from level 120. One already above
// the mark comes down. The result also replaces move.
void BoostMoveAllowanceBehindLine() {
  const Side side = gGame.side;
  if (side == kSideAxis && !DateIsBefore(1942, 10, 1)) return;
  if (side == kSideSoviet && DateIsBefore(1942, 11, 16)) return;
  const int level = SideLevelPercent(side);
  if (level < 110) return;
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || !IsUnitOnMap(id) || !IsHexTraced(unit.hex())) continue;
    // A frozen unit may not move, and must not be handed the points that would carry it off.
    if (unit.frozen != 0) continue;
    const int moves = unit.cur;
    const bool motorized = unit.motorized > 0;
    const int boosted = level < 120 ? (moves + (motorized ? 50 : 16)) / 2 : (moves + (motorized ? 100 : 32)) / 3;
    unit.cur = unit.move = static_cast<std::int16_t>(boosted);
  }
}

namespace {

struct SideLevels {
  int axis;
  int soviet;
};

// The first match wins and later tests lean on earlier ones: the 1942 line is reached only from 16
// November, so 20 November 1942 gives the Soviets 125, and any day in 1943 gives 105.
SideLevels ComputerSideLevels() {
  if (gGame.scenarioAiId == 106) return {100, 100};
  if (IsFirstWinterDecToMar()) return {110, 100};
  if (DateIsBefore(1942, 11, 16)) return {125, 100};
  if (gGame.year == 1942) return {100, 125};
  if (DateIsBefore(1944, 6, 16)) return {100, 105};
  if (DateIsBefore(1945, 1, 1)) return {100, 110};
  return {100, 120};
}

}  // namespace

void SetComputerSideLevels() {
  // With a human on either side the levels in the options are left as they were set.
  if (!BothSidesAreComputer()) return;
  const SideLevels levels = ComputerSideLevels();
  gGame.options[kSideAxis].moraleLevel = levels.axis;
  gGame.options[kSideSoviet].moraleLevel = levels.soviet;
}

void EnableAutoSupportForAirBases(Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hq == kHqAirBase && gUnits[id].player == side) gUnits[id].autoAvSupport = 1;
  }
}

void UnloadSovietUnits() {
  for (UnitId id : UnitIds()) {
    // Only the value 1 is cleared; any other value of loaded stays.
    if (gUnits[id].player == kSideSoviet && gUnits[id].loaded == 1) gUnits[id].loaded = 0;
  }
}

}  // namespace qv
