// The attacks that run over a stretch of ground: isolated enemy units, the hexes around a taken one, and a thinly
// held hex struck by a single unit.
#include <array>
#include <climits>

#include "game/ai/core/area_strength.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/concentrated_assault.h"
#include "game/ai/operations/hex_attack.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/siege_operations.h"
#include "game/ai/operations/strategic_moves.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/window_keys.h"

namespace qv {
namespace {

// The order in which AIAttackNeighboursOfHex tries the directions. When it chains, the first hex
// taken becomes the new centre, so this order steers the path of the advance.
constexpr std::array<int, kDirectionCount> kAxisDirections = {3, 2, 4, 1, 5, 0};
constexpr std::array<int, kDirectionCount> kSovietDirections = {0, 1, 5, 2, 4, 3};
constexpr int kMostChainedHexes = 4;
constexpr int kCrossableCost = 900;

bool TouchesSide(Hex hex, Side side) {
  return AnyHexside(hex, [side](const Hexside& edge) { return HexController(edge.to) == side; });
}

bool OpenHexside(const Hexside& edge) {
  return HexsideRiverClass(edge.direction, edge.from, edge.to) < RiverClass::Impassable;
}

// Testing one column per call lets AttackIsolatedUnits sweep from west to east. The neighbour scan
// comes last, after the cheaper field tests have ruled out most units.
bool IsIsolatedEnemyTarget(UnitId id, Side side, Side enemy, int column) {
  const unit_s& unit = gUnits[id];
  if (unit.player != enemy || unit.x != column || unit.type < 1 || unit.hq > kHqNone || unit.inSupply != 0)
    return false;
  return IsCombatUnit(id) && TouchesSide(unit.hex(), side);
}

void AttackIsolatedUnit(Hex hex, Side side, Side enemy) {
  AISiegeEnemyHex(hex);
  // The siege comes first and may already have emptied the hex, so the defenders are listed again.
  // A true result from the concentrated assault also ends the work here, without an ordinary
  // attack.
  if (ListSideCombatUnitsInHex(hex, enemy) == 0 || AIConcentratedAssaultEntry(hex, 0, 0)) return;
  if (AIPrepareHexAttackEntry(hex, 0, 2, 4)) AIAttackHex(0, hex, side, true);
}

// A true result from the concentrated assault means no ordinary attack should follow, so it counts
// as a refusal. Otherwise the HQ's own preparation is tried first, then the one without an HQ;
// with hq 0 the latter is the only one tried.
bool PlannersApprove(Hex hex, UnitId hq) {
  if (AIConcentratedAssaultEntry(hex, hq, 0)) return false;
  return (hq > 0 && AIPrepareHexAttackEntry(hex, hq, 2, 0)) || AIPrepareHexAttackEntry(hex, 0, 1, 0);
}

const std::array<int, kDirectionCount>& DirectionOrder(Side side) {
  return side == kSideAxis ? kAxisDirections : kSovietDirections;
}

// Attacks or occupies one neighbour; true when the side holds it afterwards.
bool TakeNeighbour(Hex target, UnitId unit, Side side, int front) {
  // Success is read from who controls the hex afterwards, not from the calls' results, so a battle
  // that leaves the enemy in place counts as a failure.
  const Side enemy = OtherSide(side);
  if (ListSideCombatUnitsInHex(target, enemy) > 0) {
    AIAttackHexIfAble(target, 2 * gAIPosture + 1, front, false);
    gGame.groundSupport[side] = true;
  } else {
    AIBringUnitToHex(unit, target, false);
  }
  return HexController(target) == side;
}

int StrikeThreshold(Side side) {
  return side == kSideAxis && DateIsBefore(1941, 11, 15) && !IsFirstWinterDecToMar() ? 42 : 21;
}

UnitId PickStriker(Hex hex, UnitId unit, Side side) {
  // The allowance is a global that the search reads, so it is put back before the fallback runs; a
  // return added between the two assignments would leave it at -1.
  const int allowance = gAIMotorizedAllowance;
  gAIMotorizedAllowance = -1;
  const UnitId near = FindNearestFreeUnitForHex(hex, unit, 3, false, 0);
  gAIMotorizedAllowance = allowance;
  return near > 0 ? near : PickUnitForDistantHex(hex, side);
}

// The side's neighbour of the hex nearest the unit that it can strike across.
Hex StrikingHexFor(UnitId unit, Hex hex, Side side) {
  // `best` keeps its default when no neighbour qualifies, and AIHoldAndStrikeHex tells that case
  // by testing x > 0. On equal distances the first hexside wins.
  Hex best{};
  int nearest = INT_MAX;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != side) continue;
    if (MoveCostBetweenHexes(unit, edge.to, hex) >= kCrossableCost) continue;
    if (const int distance = DistanceUnitToHex(unit, edge.to); distance < nearest) {
      nearest = distance;
      best = edge.to;
    }
  }
  return best;
}

}  // namespace

// On return the allowance is 1 whatever it was before, and the influence mode stays 2. The east
// limit is exclusive, so units in that column are not looked at.
void AttackIsolatedUnits(Side side, Side enemy) {
  gAIInfluenceMode = 2;
  gAIMotorizedAllowance = -1;
  const MapLimits& limits = gGame.mapLimits;
  for (int column = limits.west; column < limits.east; ++column) {
    gGame.attackKind = AttackKind::Deliberate;
    // Units are checked afresh in every column, so those destroyed or supplied again by an earlier
    // attack drop out.
    for (UnitId id : UnitIds()) {
      if (IsIsolatedEnemyTarget(id, side, enemy, column)) AttackIsolatedUnit(gUnits[id].hex(), side, enemy);
    }
  }
  gAIMotorizedAllowance = 1;
}

void AIAttackOutwardFromHex(Hex hex, UnitId hq) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  for (const Hexside& edge : Hexsides(hex)) {
    const Hex target = edge.to;
    if (!IsHexOnMap(target) || HexOwner(target) != enemy || !OpenHexside(edge)) continue;
    if (ListInSupplyUnitsInHex(target, SideFilter::Other) == 0 || !PlannersApprove(target, hq)) continue;
    AIAttackHex(0, target, side, true);
    // A taken hex becomes the next starting point before the remaining neighbours are tried. The
    // recursion goes on only from a hex that has just passed from the enemy to the side, which is
    // what makes it run out.
    if (HexOwner(target) == side) AIAttackOutwardFromHex(target, hq);
  }
}

void AIPressAttackAroundHex(Hex hex, UnitId hq) {
  // Nothing happens unless the side holds the hex and the posture is at least 1. The attacks come
  // before the move so that the unit brought in does not change their starting position.
  if (HexController(hex) != gGame.side || gAIPosture < 1) return;
  AIAttackOutwardFromHex(hex, hq);
  AIMoveBestUnitNextToHex(hex, hq);
  gFrontend->InvalidateWindow(kWindowMap);
}

UnitId AIMoveBestUnitNextToHex(Hex hex, UnitId hq) {
  const Side side = gGame.side;
  UnitId best = 0;
  int fewest = 99;
  for (const Hexside& edge : Hexsides(hex)) {
    // The hexside is reversed because the unit would cross from the neighbour into the hex.
    if (!IsHexOnMap(edge.to) || HexOwner(edge.to) != side || !OpenHexside(edge.Reversed())) continue;
    hexUnitList_s units;
    ListSideCombatUnitsInHex(edge.to, side, &units);
    for (UnitId id : units.Ids()) {
      const int cur = gUnits[id].cur;
      // Picks the unit with the least movement left that can still pay the cost: if entry costs 4
      // for each, units with 3, 5 and 9 left give the one with 5. Starting from 99 also shuts out
      // units with 99 or more.
      if (cur >= fewest || cur < UnitMoveCostFrom(id, hex, false)) continue;
      if ((hq > 0 && ArmyHQOfUnit(id) != hq) || !IsUnitAtFullStrength(id) || !CanReachBySeaOrLanding(id, hex)) continue;
      best = id;
      fewest = cur;
    }
  }
  if (best > 0) AIMoveUnitInto(best, hex);
  return best;
}

int AIAttackNeighboursOfHex(Hex hex, UnitId unit, Side side, bool chain) {
  const Side enemy = OtherSide(side);
  const int front = unit > 0 ? gUnits[unit].front : 0;
  int taken = 0;
  Hex centre = hex;
  for (bool restart = true; restart;) {
    restart = false;
    for (int direction : DirectionOrder(side)) {
      const Hex target = HexNeighbor(centre, direction);
      if (!IsHexOnMap(target) || HexController(target) != enemy) continue;
      // If the centre is not under enemy control this passes at once, since the centre is itself a
      // neighbour. It matters when the starting hex still belongs to the enemy.
      if (!AnyHexside(target, [enemy](const Hexside& edge) { return HexController(edge.to) != enemy; })) continue;
      if (!TakeNeighbour(target, unit, side, front)) continue;
      ++taken;
      // The centre moves after the first three captures. The fourth no longer restarts the scan,
      // but the directions left around the last centre are still tried, so the returned count can
      // exceed 4.
      if (chain && taken < kMostChainedHexes) {
        centre = target;
        restart = true;
        break;
      }
    }
  }
  return taken;
}

bool AIHoldAndStrikeHex(Hex hex, UnitId unit) {
  const Side side = gGame.side;
  // A hex strong enough already gets no striker, and the answer is simply whether the side
  // controls it.
  if (HexOwnerAIStrength(hex) >= StrikeThreshold(side)) return HexController(hex) == side;
  const UnitId striker = PickStriker(hex, unit, side);
  if (striker < 1) return false;
  if (const Hex from = StrikingHexFor(striker, hex, side); from.x > 0) AIMoveUnitInto(striker, from);
  // Checked after the move, because the striker may have stopped short of the hex or had no
  // neighbour to strike from.
  if (DistanceUnitToHex(striker, hex) <= 1) AIFightBattleWithUnit(striker, hex, side);
  return HexController(hex) == side;
}

}  // namespace qv
