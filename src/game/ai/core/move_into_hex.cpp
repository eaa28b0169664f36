/*
 * Tries several ways of bringing one unit onto a hex and judges each by where the unit then
 * stands, since gUnits is updated in place. AIMoveUnitInto runs the ways in order, and a later one
 * starts from wherever the earlier one left the unit. The water moves fill the shared order record
 * gGame.selectedStack, search a path, store it as the order's path and hand over to
 * AIExecuteUnitMove. That function steps the unit, repairs an illegal end position, clears the
 * order and fights a battle if one arose.
 */
#include "game/ai/core/move_into_hex.h"

#include <algorithm>

#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/unit_moves.h"
#include "game/combat/battle.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/move_order.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/window_keys.h"

namespace qv {
namespace {

constexpr int kLongestSeaPath = 300;
constexpr int kNoNeighbour = 999;
constexpr int kHopeless = -999;
constexpr int kMostHops = 64;

bool IsCached(Hex hex) { return gAINoGoCache.get(hex); }
bool InEnemyZone(Hex hex, Side side) { return HexInEnemyZoc(hex, side); }
// The rules that every way of moving into a hex shares.
bool IsBarredTarget(const unit_s& unit, Hex hex) {
  // A cached hex is closed only to a unit coming from outside; one that already stands on a cached
  // hex may go to another.
  if (IsCached(hex) && !IsCached(unit.hex())) return true;
  if (HexIsWater(hex) && unit.loaded != kLoadedSea) return true;
  // A unit loaded for sea and standing on water is refused whatever the target, land included.
  if (unit.loaded == kLoadedSea && HexIsWater(unit.hex())) return true;
  return !IsHexOnMap(hex);
}

// The enemy's units in enemy-held neighbours across a passable hexside where no enemy combat unit stands.
int CountSoftEnemyUnitsAround(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  return SumOverHexsides(hex, [enemy](const Hexside& edge) {
    if (HexController(edge.to) != enemy ||
        HexsideRiverClass(edge.direction, edge.from, edge.to) == RiverClass::Impassable) {
      return 0;
    }
    // One combat unit makes the whole hex count 0: three units without a combat unit add 3, but
    // one combat unit with two others adds nothing.
    return ListSideCombatUnitsInHex(edge.to, enemy) == 0 ? ListSideUnitsInHex(edge.to, enemy) : 0;
  });
}

// How much a neighbour on the way is worth stepping onto: the more enemy around it, the better.
int HopScore(Hex from, Hex next, Side side) {
  // Two adjacent enemy hexes, one soft enemy unit and a railway, less one own unit, give 2 + 1 + 1
  // - 1 = 3. In an enemy zone that drops to -1, which a posture of 1 or more refuses. A cached hex
  // is rated by its supply trace instead.
  int score = IsCached(next) ? gSupplyTrace.get(next) / 1000
                             : CountAdjacentEnemyHexes(next, side) + CountSoftEnemyUnitsAround(next, side) +
                                   (HexHasRail(next) ? 1 : 0) - ListSideUnitsInHex(next, side);
  if (InEnemyZone(from, side) && InEnemyZone(next, side) && !IsCached(next)) return kHopeless;
  if (InEnemyZone(next, side)) score -= 4;
  return score;
}

bool IsBlockedHop(Hex next, Side side) {
  // Three own units fill a hex. Enemy units block it only if a combat unit is among them, so a hex
  // with soft units alone stays open.
  if (ListSideUnitsInHex(next, side) > 2 || ListSideCombatUnitsInHex(next, OtherSide(side)) > 0) return true;
  // On the defensive a hop must keep a positive supply trace; on the offensive supply is not asked
  // for, but restricted hexes are closed.
  if (gAIPosture < 1 && gSupplyTrace.get(next) <= 0) return true;
  return gAIPosture > 0 && IsAIRestrictedHexIfEnabled(next);
}

bool IsAmphibiousMode() { return gGame.mapMode == MapMode::Rail || gGame.mapMode == MapMode::NavalTransport; }

int FindWaterPath(Hex from, Hex to, HexPath* path) {
  // The map mode decides which search runs, so callers must not change the mode before asking.
  // They take a result below 1 as no way.
  return IsAmphibiousMode() ? FindAmphibiousPath(from, to, path, kLongestSeaPath)
                            : FindStackGroundPath(from, to, path, kLongestSeaPath);
}

// The first step of the path list that lies in an enemy zone of control the computer does not shun, else the target.
Hex StopShortOfEnemyZone(Hex target, Side side) {
  // The list is read from its back, so of several hexes that qualify the one nearest the back is
  // returned.
  const std::span<const Hex> items = PathItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!IsCached(*it) && InEnemyZone(*it, side)) return *it;
  }
  return target;
}

bool CanStepOn(const unit_s& unit) {
  // An unloaded unit needs ordinary moves to go on, a loaded one strategic moves; the other pool
  // does not matter.
  return (unit.cur > 0 && unit.loaded == kLoadedNone) || (unit.curStrat > 0 && unit.loaded != kLoadedNone);
}

void FightBattleOfMove() {
  // Without a defender the commit flags stay as they were. They are cleared once a battle was set
  // up, even if a class 6 unit in the hex kept it from being resolved.
  if (gGame.defendSide == 0) return;
  const Hex battle = gGame.battleDefenders.Position();
  if (!HexHasUnitOfOBClass6(battle)) {
    gFrontend->InvalidateWindow(kWindowMap, false);
    ResolveBattle(gGame.attackSide, gGame.defendSide, battle);
  }
  ClearAIUnitCommitFlags();
}

}  // namespace

void OrderUnitAlone(UnitId id, Hex target) {
  // The record is shared by all move orders, so it is emptied first. The start hex is read from
  // the unit now, which means the order must be written before the unit moves.
  hexUnitList_s& order = gGame.selectedStack;
  order.Clear();
  order.x = gUnits[id].x;
  order.y = gUnits[id].y;
  order.target = target;
  order.Add(id, true);
}

bool AIMoveUnitInto(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (IsBarredTarget(unit, hex) || unit.player != gGame.side || unit.frozen != 0 || unit.cur <= 0) return false;
  if (unit.motorized > 0 && gAIMotorizedAllowance < 0) return false;
  if (IsUnitObType15Or16(id) && unit.hq != kHqConstruction) return false;
  // From a cached hex a unit that is not artillery tries the water first; if that fails, the
  // ordinary ways below still get their turn.
  if (IsCached(unit.hex()) && !IsArtilleryTypeUnit(id) && AIMoveUnitByWater(id, hex)) return true;
  AIMoveUnitByNeighbourSteps(id, hex);
  // `unit` refers to the live record, so each test sees the position that the previous attempt
  // produced.
  if (unit.hex() != hex) AISeaMoveUnitTo(id, hex);
  if (unit.hex() != hex) AIMoveUnitByCostSearch(id, hex);
  return unit.hex() == hex;
}

void AIMoveUnitByNeighbourSteps(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  const Side side = gGame.side;
  if ((IsCached(hex) && !IsCached(unit.hex())) || unit.cur <= 0) return;
  for (int hop = 0; hop < kMostHops; ++hop) {
    const int distance = DistanceUnitToHex(id, hex);
    if (distance == 0) return;
    std::optional<Hex> best;
    int bestCost = 99;
    // From posture 1 up a hop with a negative score is never taken; below that, negative scores
    // compete too.
    int bestScore = gAIPosture < 1 ? kHopeless : 0;
    for (const Hexside& edge : Hexsides(unit.hex())) {
      const Hex next = edge.to;
      if (!gAIMarkGrid.contains(next) || IsBlockedHop(next, side)) continue;
      // A target next door is entered at once and the hopping ends, whether or not the unit
      // arrives. If both hexes lie in enemy zones, the target must compete by score like any other
      // neighbour.
      if (next == hex && !(InEnemyZone(unit.hex(), side) && InEnemyZone(hex, side))) {
        AIMoveUnitByPath(id, hex);
        return;
      }
      const int score = HopScore(unit.hex(), next, side);
      const bool closer = MapHexSteps(next, hex) < distance;
      const int cost = closer && score < 998 ? UnitMoveCostToHex(id, next, true) : kNoNeighbour;
      // A later neighbour must be strictly cheaper and score no worse. After one with cost 3 and
      // score 2, cost 2 with score 1 loses, cost 3 with score 5 loses, and cost 2 with score 2
      // wins. The order of the hexsides can therefore decide.
      if (cost <= unit.cur && closer && score <= 998 && cost < bestCost && score >= bestScore) {
        best = next;
        bestCost = cost;
        bestScore = score;
      }
    }
    if (!best) return;
    AIMoveUnitByPath(id, *best);
    // A hop that fell short would be tried again from the same place, so it ends the march, as
    // does having one move or less left.
    if (unit.hex() != *best || unit.cur <= 1) return;
  }
}

void AISeaMoveUnitTo(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  hexUnitList_s stack;
  if (ListSideUnitsInHex(unit.hex(), unit.player, &stack) == 0) return;
  hexUnitList_s& order = gGame.selectedStack;
  order.Clear();
  order.x = unit.x;
  order.y = unit.y;
  order.target = hex;
  // The whole stack of the unit's side enters the order, but only the unit itself is added with
  // true.
  for (UnitId member : stack.Ids()) order.Add(member, member == id);
  ClearPathItems();
  // The path list and grid are reset before the search so that no marks of an earlier one remain.
  gAIPathGrid.fill({-1, -1, -1});
  HexPath path;
  if (FindStackGroundPath(unit.hex(), hex, &path, kLongestSeaPath) < 1) return;
  SetOrderMovePath(path);
  ExecuteMoveOrder();
}

int AIMoveUnitByCostSearch(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (IsBarredTarget(unit, hex)) return 0;
  if (AIMoveUnitBySea(id, hex)) return 1;
  HexPath route;
  // The search runs from the target to the unit, so the target is appended as the last step, and
  // the walk below begins at entry 1.
  AIPathCostSearch(hex, unit.hex(), &route, kAIRouteAvoidEnemy, 0);
  route.push_back(hex);
  // Set only after the sea attempt, whose path search depends on the map mode. The mode stays at
  // Move afterwards.
  gGame.mapMode = MapMode::Move;
  const Side side = unit.player;
  int steps = 0;
  for (std::size_t k = 1; k < route.size(); ++k) {
    const Hex next = route[k];
    if (!IsCached(next) && gGame.turn > 1 && InEnemyZone(unit.hex(), side) && InEnemyZone(next, side)) break;
    // Any enemy unit stops the walk, even one that is not a combat unit, and so does a hex already
    // holding three own units. This holds for the target too.
    if (ListSideUnitsInHex(next, OtherSide(side)) > 0 || ListSideUnitsInHex(next, side) >= 3) break;
    AIMoveUnitByPath(id, next);
    if (unit.hex() != next) break;
    ++steps;
  }
  return steps;
}

bool AIMoveUnitByWater(UnitId id, Hex hex) {
  if (!IsHexOnMap(hex)) return false;
  ClearPathItems();
  OrderUnitAlone(id, hex);
  HexPath path;
  if (FindWaterPath(gUnits[id].hex(), hex, &path) < 1) return false;
  SetOrderMovePath(path);
  AIExecuteUnitMove(id, hex);
  return gUnits[id].hex() == hex;
}

bool AIMoveUnitBySea(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (!IsHexOnMap(hex) || DistanceUnitToHex(id, hex) > unit.cur) return false;
  ClearPathItems();
  OrderUnitAlone(id, hex);
  HexPath path;
  const int length = FindWaterPath(unit.hex(), hex, &path);
  // The straight distance was only a first filter: with 6 moves a hex 5 away passes it, but a path
  // of length 7 is turned down here.
  if (length < 1 || length > unit.cur) return false;
  OrderUnitAlone(id, hex);
  SetOrderMovePath(path);
  AIExecuteUnitMove(id, hex);
  return unit.hex() == hex;
}

void AIExecuteUnitMove(UnitId id, Hex hex) {
  if (!CanUnitEnterHex(id, hex)) return;
  unit_s& unit = gUnits[id];
  const Side side = unit.player;
  const Hex target = StopShortOfEnemyZone(hex, side);
  OrderUnitAlone(id, target);
  unit.tx = target.x;
  unit.ty = target.y;
  const Hex origin = unit.hex();
  // Remembers the last land hex with room and the moves left there, starting with the origin, so
  // that there is always a place to go back to.
  Hex lastRoom = origin;
  int lastMoves = unit.cur;
  for (int step = 0; step < kLongestSeaPath && CanStepOn(unit) && MoveUnitOneStep(id); ++step) {
    if (!HexIsWater(unit.hex()) && ListUnitsInHex(unit.hex(), SideFilter::Current) < 4) {
      lastRoom = unit.hex();
      lastMoves = unit.cur;
    }
    if (unit.hex() != origin && IsRecordingScript()) {
      RecordScriptMove(id, 0, target);
      CloseRecordedMove();
    }
  }
  // A move may not end in an over-full hex, nor at sea.
  if (ListSideUnitsInHex(unit.hex(), side) > 3 || HexIsWater(unit.hex())) {
    // If the unit passed a roomy hex with 5 moves left and ended in one with four own units, it
    // returns to the former and has 5 moves again.
    unit.x = lastRoom.x;
    unit.y = lastRoom.y;
    unit.cur = lastMoves;
    // The position was written directly into the record, so the hex stacks must be built anew to
    // match it.
    RebuildHexStacks();
  }
  // The order and its path are emptied before the battle is resolved.
  gGame.selectedStack.Clear();
  SetOrderMovePath({});
  FightBattleOfMove();
}

}  // namespace qv
