/*
 * Finds units that are cut off, scans the pocket around each and tries to open a way to it from
 * outside. FindPocketBreakoutHex floods the pocket, marks the units in it and picks the hex to
 * break out from, manning the perimeter first if the pocket is large. Relieve then pushes from the
 * nearest unit on the network towards that hex until the cut-off unit is no longer isolated. The
 * marks in gPocketMarks spare a pocket a second scan and also tell the perimeter search which
 * units it may use.
 */
#include "game/ai/operations/isolated_units.h"

#include <algorithm>

#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/path_push.h"
#include "game/ai/operations/path_searches.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kPocketRings = 20;
constexpr int kPocketFloodStart = 1000;
constexpr int kPocketFloodLimit = 100;
constexpr int kLargePocket = 7;
constexpr int kLongestRelief = 9;
// Line filling knows the same value: passed as its filter, it confines the fill to hexes that hold
// 78 in gAIMarkGrid.
constexpr int kReliefMark = 78;
constexpr int kPhasePosture = 4;
constexpr int kPerimeterPasses = 4;

// The units of the side standing in a pocket already scanned in this phase.
Table<bool, kUnitSlots> gPocketMarks;

// Only meaningful after FloodPocket, since the grid shows whichever flood ran last.
bool InPocket(Hex hex, Side side) { return gAINetworkGrid.get(hex) > 0 && HexController(hex) == side; }

void FloodPocket(Hex centre, Side side) {
  FloodNetworkFrom(centre, side, kPocketFloodStart, 0, false, kPocketFloodLimit);
}

// Every hex on the map at exactly `ring` steps from the centre, column by column.
template <class Visit>
void ForEachHexOfRing(Hex centre, int ring, Visit visit) {
  for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
    for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
      const Hex hex{x, y};
      if (MapHexSteps(hex, centre) == ring && IsHexOnMap(hex)) visit(hex);
    }
  }
}

// An enemy hex without combat units gives 0 and so wins any tie on distance.
int EnemyDefenceOn(Hex hex, Side enemy) {
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, enemy, &units);
  int sum = 0;
  for (const int id : units.Ids()) sum += AIUnitValuesOf(id).defence;
  return sum;
}

struct Breakout {
  // These starting values let a first candidate at distance 9 in, on the strength comparison;
  // anything farther is refused.
  int distance = 9;
  int strength = 999'999;
  Hex from{};
};

void RateBreakoutsFrom(Hex hex, Side side, Breakout& best) {
  const Side enemy = OtherSide(side);
  for (const Hexside& edge : Hexsides(hex)) {
    const Hex out = edge.to;
    if (!IsHexOnMap(out) || HexIsWater(out) || HexController(out) != enemy) continue;
    if (HexsideRiverClass(edge.direction, hex, out) >= RiverClass::Impassable) continue;
    const int distance = DistanceToNearestEnemy(out, enemy, 9);
    const int strength = EnemyDefenceOn(out, enemy);
    // Distance decides first and defence only breaks ties. With a best of distance 3 and defence
    // 40, a hex at 2 with 90 replaces it, while one at 3 with 55 does not. What is stored is the
    // pocket hex, not the enemy hex beyond it.
    if (distance < best.distance || (distance == best.distance && strength < best.strength)) {
      best = {distance, strength, hex};
    }
  }
}

bool Qualifies(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.player == side && unit.move > 0 && unit.x > 0 && unit.moved < 1 && unit.inSupply == 0 &&
         IsUnitIsolated(id) && !IsAIRestrictedHex(unit.hex());
}

UnitId FrontHqOf(UnitId unit) {
  const FrontRecord* front = FrontOfUnit(unit);
  return front != nullptr ? front->hq : 0;
}

// The count runs on from one relief to the next and is not reset.
int gReliefStep = 0;
void ShowReliefStep() { SetAIProgressStep(++gReliefStep); }

// The first hex of the path where the enemy has combat units, else the breakout hex.
Hex ReliefTarget(const HexPath& path, Hex breakout, Side side) {
  for (const Hex hex : path) {
    if (ListSideCombatUnitsInHex(hex, OtherSide(side)) > 0) return hex;
  }
  return breakout;
}

// True when the pocket was reached.
bool Relieve(UnitId unit, Hex breakout, Side side) {
  // The path runs from the relieving unit to a quiet hex on the network near the breakout, and its
  // enemy hexes are marked so that the first fill keeps to that corridor. A path of 9 hexes is
  // still tried, one of 10 is given up.
  ShowReliefStep();
  const Hex quiet = FindNearestQuietTracedHex(breakout);
  const UnitId column = FindNearestTracedUnit(breakout, side, 999);
  if (column < 1 || quiet.x < 1) return false;
  const Hex start = gUnits[column].hex();
  HexPath path;
  FindPathAvoidingEnemyStrength(start, quiet, &path);
  if (path.size() > kLongestRelief) return false;
  for (const Hex hex : path) MarkEnemyHexAndNeighbours(hex);
  const UnitId hq = FrontHqOf(unit);
  AIFillLineAroundHex(breakout, hq, static_cast<int>(path.size()), kReliefMark);
  // There is one try more than the path has hexes, so 3 hexes give 4 tries. The target is chosen
  // anew each time, because a push may have cleared the hex that blocked the way. Isolation is
  // tested after the push and again after the fill, to stop as soon as either has opened the
  // pocket.
  for (std::size_t k = 0; k <= path.size(); ++k) {
    const Hex target = ReliefTarget(path, breakout, side);
    ShowReliefStep();
    if (HexController(target) != side) AIPushToTargetAlongPath(start, target, hq, {});
    if (!IsUnitIsolated(unit)) return true;
    if (HexController(target) != side) {
      ShowReliefStep();
      AIFillLineAroundHex(target, hq, 1, 0);
    }
    if (!IsUnitIsolated(unit)) return true;
    ShowReliefStep();
  }
  return false;
}

// Each pass keeps the earlier conditions and adds a looser one, so the worst gaps get units first.
// A hex in the zones of both sides waits for pass 1. One that merely touches enemy ground waits
// for pass 2, or for pass 3 if the side's own zone covers it.
bool NeedsManning(Hex hex, Side side, int pass) {
  const Side enemy = OtherSide(side);
  const bool inEnemyZone = HexInEnemyZoc(hex, side);
  const bool inOwnZone = HexInEnemyZoc(hex, enemy);
  const bool touchesEnemy = HexAdjacentToEnemyHex(hex, side);
  return (inEnemyZone && !inOwnZone) || (pass >= 1 && inEnemyZone) || (pass >= 2 && touchesEnemy && !inOwnZone) ||
         (pass >= 3 && touchesEnemy);
}

// The strongest marked unit of the pocket that can be spared for the perimeter; 0 when none.
UnitId PickPerimeterUnit(Side side) {
  UnitId best = 0;
  UnitId fallback = 0;
  int bestValue = 0;
  int fallbackValue = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A unit that was held has no points left, so it is not picked again and pulled off its hex.
    if (!gPocketMarks[id] || unit.player != side || !IsCombatUnit(id) || unit.cur <= 0) continue;
    if (gSupplyTrace.get(unit.hex()) <= 0) continue;
    const int value = AIUnitValuesOf(id).attack;
    const bool touchesEnemy = HexAdjacentToEnemyHex(unit.hex(), side);
    if (!touchesEnemy && (best == 0 || value > bestValue)) {
      best = id;
      bestValue = value;
    }
    // The fallback lets a unit leave the contact line, but only from a stack of two or more combat
    // units, so that its hex is not emptied. It is used when no unit away from the enemy is left.
    if ((!touchesEnemy || ListSideCombatUnitsInHex(unit.hex(), side) >= 2) &&
        (fallback == 0 || value > fallbackValue)) {
      fallback = id;
      fallbackValue = value;
    }
  }
  return best > 0 ? best : fallback;
}

void HoldInPlace(unit_s& unit) {
  unit.curStrat = 0;
  unit.cur = 0;
}

// False when no unit was left to man a hex.
bool ManPerimeterHex(Hex hex, Side side, int pass, int ring, Hex centre) {
  hexUnitList_s units;
  const int count = ListSideCombatUnitsInHex(hex, side, &units);
  // A lone defender in contact is held at once, before a later search can take it. In a stack of
  // two or more nobody is held, which leaves units to spare for other hexes.
  if (count == 1 && HexAdjacentToEnemyHex(hex, side) && MapHexSteps(hex, centre) == ring) {
    HoldInPlace(gUnits[units.ids[0]]);
  } else if (count == 0 && NeedsManning(hex, side, pass)) {
    const UnitId unit = PickPerimeterUnit(side);
    if (unit < 1) return false;
    MoveUnitToHex(unit, hex);
    HoldInPlace(gUnits[unit]);
  }
  return true;
}

}  // namespace

void MoveIsolatedUnits(Side side) {
  gPocketMarks.clear();
  RefreshAIStrengthAndInfluence(side, 0, side);
  const int savedPosture = gAIPosture;
  // The posture is raised to at least 4 while the phase runs. At the end the saved value returns,
  // but not below the floor: saved 0 with one successful relief ends as 1, saved 3 stays 3.
  gAIPosture = std::max(gAIPosture, kPhasePosture);
  for (UnitId id : UnitIds()) {
    if (gPocketMarks[id] || (IsHexOnMap(gUnits[id].hex()) && IsAIRestrictedHex(gUnits[id].hex()))) continue;
    if (!Qualifies(id, side)) continue;
    const Hex breakout = FindPocketBreakoutHex(id);
    // The unit is tested again because manning the perimeter may have moved it or changed its
    // state since the first test.
    if (breakout.x >= 1 && Qualifies(id, side) && Relieve(id, breakout, side)) gAIPostureFloor = 1;
  }
  gAIPosture = std::max(savedPosture, gAIPostureFloor);
}

Hex FindPocketBreakoutHex(UnitId unit) {
  const Side side = gUnits[unit].player;
  const Hex centre = gUnits[unit].hex();
  if (centre.x < 1 || centre.y < 1) return {};
  FloodPocket(centre, side);
  int size = 0;
  Breakout best;
  // All rings are scanned even after an empty one, so the size counts every pocket hex within 20
  // steps.
  for (int ring = 0; ring <= kPocketRings; ++ring) {
    ForEachHexOfRing(centre, ring, [&](Hex hex) {
      if (!InPocket(hex, side)) return;
      ++size;
      hexUnitList_s units;
      ListSideUnitsInHex(hex, side, &units);
      for (const int id : units.Ids()) gPocketMarks[id] = true;
      if (HexAdjacentToEnemyHex(hex, side)) RateBreakoutsFrom(hex, side, best);
    });
  }
  // This comes after the scan because the perimeter search draws on units marked by it. A pocket
  // of 7 hexes is left as it is, one of 8 is manned.
  if (size > kLargePocket) ManPocketPerimeter(centre);
  return best.from;
}

void ManPocketPerimeter(Hex centre) {
  const Side side = gGame.side;
  FloodPocket(centre, side);
  for (int pass = 0; pass < kPerimeterPasses; ++pass) {
    for (int ring = 0; ring <= kPocketRings; ++ring) {
      bool any = false;
      bool manned = true;
      ForEachHexOfRing(centre, ring, [&](Hex hex) {
        // The ring walk cannot be broken off from inside, so once no unit is left the remaining
        // hexes are passed over and the whole search ends after the ring.
        if (!manned || !InPocket(hex, side)) return;
        any = true;
        manned = ManPerimeterHex(hex, side, pass, ring, centre);
      });
      if (!manned) return;
      // A ring without a pocket hex ends this pass only; the next pass starts again at the centre.
      if (!any) break;
    }
  }
}

}  // namespace qv
