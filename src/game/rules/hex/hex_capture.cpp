// Taking hexes from the enemy.
#include <algorithm>

#include "engine/random.h"
#include "game/air/detection.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/city/city_capture.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {

bool gHexControlChanged = false;

namespace {

// Until then the retreating Soviets have no time to wreck every line.
constexpr Date kRailWreckingOrganised{1941, 7, 14};
constexpr int kRailSparedPercent = 70;
constexpr int kRailWrecked = 100;
constexpr int kDetectionOnContact = 4;

// Before the first turn OccupyHex also sets the owner and leaves the neighbours alone.
bool IsSetUp() { return gGame.turn < 1; }

void DropTrace(Hex hex) {
  if (gSupplyTrace.contains(hex)) gSupplyTrace[hex] = 0;
}

void TakeRail(Hex hex, Side side) {
  const Side loser = OtherSide(side);
  hexData_s& data = gHexes[hex];
  // Without this return, taking a hex a second time would overwrite the side's own rail with the
  // loser's 0.
  if (data.rail.get(loser) == 0) return;
  if (gRailUsage.contains(hex)) gRailUsage[hex] = 0;
  data.rail[side] = data.rail[loser];
  data.rail[loser] = 0;
  // The controller has already changed when TakeGround gets here, so the controller that
  // IsRailDamagedOnCapture sees is the side that took the hex.
  if (IsRailDamagedOnCapture(hex)) data.railDamage = kRailWrecked;
}

// Everything but the city.
void TakeGround(Hex hex, Side side) {
  ClearPathCaches();
  hexControl_s& control = gHexControl[hex];
  // Fort, supply trace and undo are touched only when the controller really changes. The
  // zone-of-control bit and the rail are brought up to date even if the side already held the hex.
  if (control.controller != side) {
    gUndoAllowed = false;
    control.fortPoints = 0;
    control.controller = static_cast<std::uint8_t>(side);
    DropTrace(hex);
    if (gGame.selectedStack.count > 0) gHexControlChanged = true;
  }
  control.zocBits |= ZocBit(side);
  TakeRail(hex, side);
}

void Spot(UnitId unit, int detectionGain) {
  gUnits[unit].hidden = 0;
  ChangeDetectionLevel(unit, detectionGain);
}

bool IsRearEchelon(UnitId unit) { return gUnits[unit].hq > kHqNone || IsUnitObType15Or16(unit); }

void SpotDefenders(Hex hex, Side enemy) {
  hexUnitList_s defenders;
  ListSideCombatUnitsInHex(hex, enemy, &defenders);
  for (UnitId unit : defenders.Ids()) {
    // Only finding a unit that was still hidden ends undo; spotting a known one does not.
    if (gUnits[unit].hidden == 1) gUndoAllowed = false;
    Spot(unit, RandomFromOne(3));
  }
}

// The hex holds enemy units, but none that can fight.
void OverrunHex(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  hexUnitList_s units;
  ListSideUnitsInHex(hex, enemy, &units);
  for (UnitId unit : units.Ids()) {
    if (IsRearEchelon(unit) || gUnits[unit].routed) {
      gUndoAllowed = false;
      EvictUnitFromHex(unit);
    } else {
      Spot(unit, 1);
    }
  }
  // Units that were neither rear echelon nor routed are still in the hex, and enemy combat units
  // may stand next to it, so cover is tested after the evictions.
  if (HexInEnemyZoc(hex, side)) return;
  if (gHexControl[hex].zocBits & ZocBit(enemy)) {
    SetHexControl(hex, side);
  } else {
    // With `hexOnly` set the capture stops here. Otherwise OccupyHex would press this hex's
    // neighbours in turn and the advance could run on across the map.
    OccupyHex(hex, side, true);
  }
}

void TakeEmptyHex(Hex hex, Side side) {
  const Side controller = HexController(hex);
  if (controller >= kSideNeutral) return;
  SetHexControl(hex, side);
  if (controller != side) gUndoAllowed = false;
}

// An empty neighbour is taken if the enemy does not cover it, and one with combat units is only
// spotted. For the last case the zone test is given `enemy`, so it asks whether `side` itself has
// combat units on or next to the hex.
void PressNeighbour(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  if (ListSideUnitsInHex(hex, enemy) == 0) {
    if (!HexInEnemyZoc(hex, side)) TakeEmptyHex(hex, side);
  } else if (HexHasSideCombatUnit(hex, enemy)) {
    SpotDefenders(hex, enemy);
  } else if (HexInEnemyZoc(hex, enemy)) {
    OverrunHex(hex, side);
  }
}

void DriveOff(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq <= kHqNone && IsUnitEmpty(id)) {
    EliminateUnit(id, true);
  } else if (IsRearEchelon(id)) {
    EvictUnitFromHex(id);
  } else if (unit.routed || TestUnitAndAttached(id)) {
    if (!unit.routed) unit.curStrat = 0;
    unit.routed = 1;
    EvictUnitFromHex(id);
  }
}

void MakeContact(Hex hex, Side enemy) {
  hexUnitList_s units;
  ListSideUnitsInHex(hex, enemy, &units);
  // Read once before the loop, so that all units of the hex are treated alike. A single combat
  // unit spares the whole stack from being driven off.
  const bool defended = HexHasSideCombatUnit(hex, enemy);
  for (UnitId unit : units.Ids()) {
    if (defended) {
      Spot(unit, 1);
      // A floor, not a fixed value: a unit at level 2 rises to 4, while one at 5 keeps its 5.
      gUnits[unit].detect = std::max<std::uint8_t>(gUnits[unit].detect, kDetectionOnContact);
    } else {
      DriveOff(unit);
    }
  }
}

}  // namespace

// The two scope flags are independent: a water hex out of play needs both. Even with `offMap` the
// hex must lie on the grid, since the arrays are indexed by it.
void SetHexControl(Hex hex, Side side, HexControlScope scope) {
  if (HexIsWater(hex) && !scope.water) return;
  if (scope.offMap ? !gHexes.contains(hex) : !IsHexOnMap(hex)) return;
  // The city's garrison must already find the hex cut off.
  if (HexController(hex) != side) DropTrace(hex);
  // The city is taken while the hex still has its old controller; TakeGround changes that
  // afterwards.
  CaptureCityInHex(hex, side);
  TakeGround(hex, side);
}

void OccupyHex(Hex hex, Side side, bool hexOnly) {
  if (gEditorActive || HexIsWater(hex) || !IsHexOnMap(hex)) return;
  CaptureCityInHex(hex, side);
  // IsHexOnMap takes land for in play by its owner, so set-up has to move the owner along with the
  // controller.
  if (IsSetUp()) gHexControl[hex].owner = static_cast<std::uint8_t>(side);
  TakeGround(hex, side);
  if (hexOnly || IsSetUp()) return;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!HexIsWater(edge.to) && IsCrossable(edge)) PressNeighbour(edge.to, side);
  }
}

void ContactAdjacentEnemyUnits(Hex hex, Side side) {
  for (const Hexside& edge : Hexsides(hex)) {
    if (!HexIsWater(edge.to) && IsCrossable(edge)) MakeContact(edge.to, OtherSide(side));
  }
}

bool IsRailDamagedOnCapture(Hex hex) {
  if (HexController(hex) == kSideSoviet || !DateIsBefore(kRailWreckingOrganised)) return true;
  if (hex == gGame.battleDefenders.Position()) return true;
  if (HexNationIs(kNationSovietUnion, hex) && !IsBalticRegionHex(hex)) return true;
  // Reached only before the date above, for a hex that the Soviets did not take and that lies
  // outside the Soviet Union or in the Baltic region. A draw of 69 spares the rail and 70 wrecks
  // it. The earlier cases draw no number.
  return RandomBelow(100) >= kRailSparedPercent;
}

}  // namespace qv
