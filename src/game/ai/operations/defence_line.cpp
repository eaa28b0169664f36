/*
 * Mans the side's front points with units, the most pressed points first. Several passes walk the
 * list of front points, each allowing one more unit per hex than the last, and a closing sweep
 * then revisits the points with wider means: breaking down divisions, thinning stacks and drawing
 * on reserves. Both walk the same list but in opposite directions, and the directions swap each
 * turn. Units given a place are marked as tasked and put under the point's sector or HQ. A
 * separate query picks the best defender in a hex by terrain.
 */
#include "game/ai/operations/defence_line.h"

#include <algorithm>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/front_point_consolidation.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/line_rules.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kNorthOfTheSouth = 141;
constexpr ReserveKind kLockedHqReserve = ReserveKind::Foot;
constexpr int kShareOfFreshGermans = 50;

int EnemyInfluence(Hex hex) { return LineEnemyInfluence(hex); }
int InfluenceLevel(Hex hex) { return LineInfluenceLevel(hex); }
int WeatherZone(Hex hex) { return LineWeatherZone(hex); }
int Defence(Hex hex) { return LineHexDefence(hex); }
LinePoint PointAt(int index) { return LinePointAt(index); }

// The upper bound for the levels a pass counts down from. For the same hex it is not below
// PointNeed as long as the weather zone is 0 or more, because the zone factor is squared here.
// With influence 6, zone 1 and defence 4 this gives 4 * 6 * 2 / 4 + 1 = 13, while the need is 6 *
// 4 / 4 + 1 = 7.
int LineLevel(Hex hex) {
  const int zone = WeatherZone(hex) + 1;
  return zone * zone * InfluenceLevel(hex) * 2 / Defence(hex) + 1;
}

// The level at which a pass serves the point; the added 1 puts even a weakly threatened point on
// level 1, the last one served.
int PointNeed(Hex hex) { return InfluenceLevel(hex) * (2 * WeatherZone(hex) + 2) / Defence(hex) + 1; }

int HighestLineLevel() {
  int level = 0;
  for (int index = 1; index <= gFrontPointCount; ++index) {
    const Hex hex = gFrontPoints.get(index).hex;
    if (hex.x >= 1 && !HexIsWater(hex)) level = std::max(level, LineLevel(hex));
  }
  return level;
}

// The sweep's own limits. Unlike the passes it asks neither for an HQ nor for contact with the
// enemy, so it also reaches points the passes leave out.
bool IsOutsideTheLine(Hex hex, Side side) {
  return IsSouthernLineBox(hex) || gAINetworkGrid.get(hex) < 1 || IsInAIExcludedBox(hex) || EnemyInfluence(hex) == 0 ||
         IsKurlandBeforeItFalls(hex, side);
}

bool IsPassedInPass(const LinePoint& point, Side side, int level, int pass) {
  const Hex hex = point.hex;
  if (IsSouthernLineBox(hex) || point.hq < 1 || gAINetworkGrid.get(hex) < 1 || IsInAIExcludedBox(hex)) return true;
  // A point is served only on the level equal to its need, so walking the levels downwards orders
  // the points by need without sorting them.
  if (EnemyInfluence(hex) == 0 || IsKurlandBeforeItFalls(hex, side) || PointNeed(hex) != level) return true;
  if (HexIsWater(hex) || HexController(hex) != side) return true;
  // The hex must touch an enemy hex or border a restricted one; points farther back are left to
  // the sweep.
  if (!HexAdjacentToEnemyHex(hex, side) && !BordersAIRestrictedHex(hex)) return true;
  // Pass 1 fills only empty hexes, pass 2 also those with one unit, and so on, so a second unit is
  // not sought anywhere before the first round is over.
  return ListCombatUnitsInHex(hex) >= pass;
}

// Goes from the nearest unit of the point's front to ever wider choices and stops at the first
// that yields a unit. The point's own HQ is asked before the entries with HQ 0, and southern front
// hexes skip the middle step. Answers 0 when nothing is found.
UnitId FindUnitForPass(const LinePoint& point, Side side) {
  UnitId unit = PickNearestUnitForLineHex(point.hex, FrontOfHq(point.hq));
  if (unit < 1 && (side == kSideAxis || point.hex.y >= kNorthOfTheSouth)) SendFreeUnitOnItsWay(point.hex, 9);
  if (unit < 1) {
    unit = EnemyInfluence(point.hex) == 0 ? PickReserveUnitForHex(point.hex, 0, 3, false)
                                          : PickLineUnitForHex(point.hex, 9, point.hq);
  }
  if (const UnitId kept = KeepOrReplaceLineUnit(unit, point.hex, point.hq)) return kept;
  if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 9}})) return sent;
  if (!IsSouthernFrontHex(point.hex)) {
    if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 11}, {0, 10}})) return sent;
  }
  return SendFirstLineUnit(point.hex, {{0, 1}});
}

void ManPointInPass(const LinePoint& point, Side side) {
  const UnitId unit = FindUnitForPass(point, side);
  if (unit < 1) {
    // The unit pulled from the reserve box is not tasked or given an HQ here; a later pass or the
    // sweep may still deal with the point.
    PullUnitFromReserveBox(point.hex, point.hq, kLockedHqReserve);
    return;
  }
  PutUnitOnLineHex(unit, point.hex);
  // Only a unit that has arrived is marked as tasked, while the HQ is set even for one still short
  // of the hex.
  if (gUnits[unit].hex() == point.hex) SetAIUnitStatus(unit, UnitStatus::AiTasked);
  // The sector's HQ goes first if it is on the map. The fallback is a valid HQ because points
  // without one were passed over before.
  SetUnitHq(unit, IsUnitOnMap(point.sector) ? point.sector : point.hq);
}

// Backwards, the steps run from the last point down to index 0, so both directions visit the same
// indices.
int PointIndex(int step, bool forwards) { return forwards ? step : gFrontPointCount - step; }

void RunPass(int pass, int highest, Side side) {
  // Odd turns go forwards and even turns backwards, so neither end of the front has first call on
  // the units each turn.
  const bool forwards = gGame.turn % 2 == 1;
  for (int level = highest; level >= 1; --level) {
    for (int step = 0; step <= gFrontPointCount; ++step) {
      const LinePoint point = PointAt(PointIndex(step, forwards));
      AIPullUnitsOutOfHex(point.hex, side, 0);
      if (!IsPassedInPass(point, side, level, pass)) ManPointInPass(point, side);
    }
  }
}

// --- The closing sweep ---

// On the Axis side a hex held mostly (by size) by full-strength German units needs no further unit.
bool IsHeldWell(const hexUnitList_s& units, Side side) {
  if (side == kSideSoviet) return true;
  int total = 0;
  int fresh = 0;
  for (const int id : units.Ids()) {
    total += UnitSizeValue(id);
    if (gUnits[id].nat == kNationGermany && IsUnitAtFullStrength(id)) fresh += UnitSizeValue(id);
  }
  // The test for a positive total also guards the division.
  return total > 0 && fresh * 100 / total >= kShareOfFreshGermans;
}

// The terrain class decides who is asked first: line units on class 1 or higher, motorized units
// on lower classes outside the south. What follows are fallbacks in order, and the last, bringing
// units from elsewhere, is open to the Soviets only from 1943.
UnitId FindUnitForSweep(const LinePoint& point, Side side) {
  const Hex hex = point.hex;
  UnitId unit = 0;
  if (MapCodeToClass(HexTerrain(hex)) >= 1) {
    unit = PickLineUnitForHex(hex, 3, point.hq);
  } else if (hex.y >= kNorthOfTheSouth && !IsSouthernFrontHex(hex)) {
    unit = PickMotorizedUnitForHex(hex, point.hq, 3, false);
  }
  if (unit < 1) unit = PickNearestUnitForLineHex(hex, FrontOfHq(point.hq));
  if (const UnitId kept = KeepOrReplaceLineUnit(unit, point.hex, point.hq)) return kept;
  if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 3}, {point.hq, 11}})) return sent;
  if (!IsSouthernFrontHex(hex)) {
    if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 11}})) return sent;
  }
  if (const UnitId near = FindUnitNearFrontPoint(point.index)) return near;
  if (!IsSouthernFrontHex(hex)) {
    if (const UnitId sent = SendFirstLineUnit(point.hex, {{0, 10}})) return sent;
  }
  if (const UnitId sent = SendFirstLineUnit(point.hex, {{0, 1}})) return sent;
  return side == kSideAxis || !DateIsBefore(1943, 1, 1) ? AIBringUnitsToHex(hex, true) : 0;
}

UnitId BringFromReserve(const LinePoint& point, Side side) {
  UnitId unit = PullUnitFromReserveBox(point.hex, point.hq, kLockedHqReserve);
  if (unit < 1 && (side == kSideAxis || !DateIsBefore(1943, 1, 1))) unit = AIBringUnitsToHex(point.hex, true);
  return unit;
}

void HoldSweptPoint(UnitId unit, const LinePoint& point, Side side, int need) {
  PutUnitOnLineHex(unit, point.hex);
  SetAIUnitStatus(unit, UnitStatus::AiTasked);
  // A single Axis unit that is far stronger than the point needs is broken down, so that a part
  // can hold the hex. With defence 2 and need 3 the limit is 6, so a held strength of 700, counted
  // as 7, is enough for it.
  if (gUnits[unit].player == kSideAxis &&
      Defence(point.hex) * need < HexHeldDefenceStrength(point.hex, side, true) / 100 &&
      ListSideCombatUnitsInHex(point.hex, side) < 2) {
    AIPullUnitsOutOfHex(point.hex, side, 0);
    unit = AIBreakDownDivision(unit);
  }
  // The unit may have failed to arrive, or the breakdown may have answered with one elsewhere;
  // then a reserve is fetched and moved in directly.
  if (unit > 0 && gUnits[unit].hex() != point.hex) {
    unit = BringFromReserve(point, side);
    if (unit > 0 && gUnits[unit].hex() != point.hex) AIRelocateUnit(unit, point.hex, true);
  }
  // Breaking down or fetching can leave no unit at all, and the lines below index the unit table
  // with it.
  if (unit < 1) return;
  if (gUnits[unit].hex() == point.hex) SetAIUnitStatus(unit, UnitStatus::AiTasked);
  if (point.sector >= 1) {
    SetUnitHq(unit, point.sector);
  } else if (point.hq >= 1) {
    SetUnitHq(unit, point.hq);
  }
}

void SweepPoint(const LinePoint& point, Side side) {
  const Hex hex = point.hex;
  if (hex.x < 1 || hex.y < 1 || !IsHexOnMap(hex) || IsOutsideTheLine(hex, side)) return;
  // Influence 900 with defence 4 gives 9 / 4 = 2, plus 1 makes 3, and an enemy zone of control
  // raises it to 4. The result is used only to decide on breaking down a division.
  const int need = EnemyInfluence(hex) / 100 / Defence(hex) + 1 + (HexInEnemyZoc(hex, side) ? 1 : 0);
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, side, &units);
  if (HexIsWater(hex) || HexController(hex) != side) return;
  if (units.Size() > 0 && IsHeldWell(units, side)) {
    // On a well-held hex only the first unit listed is tied to the line; the others keep their
    // status.
    SetAIUnitStatus(units.ids[0], UnitStatus::AiTasked);
    return;
  }
  // A full but poorly held stack is thinned first, to make room for a better unit.
  if (units.Size() >= 3) {
    AIPullUnitsOutOfHex(hex, side, 0);
    AIThinStackInHex(hex, side, 0);
  }
  if (const UnitId unit = FindUnitForSweep(point, side)) {
    HoldSweptPoint(unit, point, side, need);
    return;
  }
  const UnitId brought = BringFromReserve(point, side);
  if (brought > 0 && gUnits[brought].hex() == hex) SetAIUnitStatus(brought, UnitStatus::AiTasked);
}

void RunClosingSweep(Side side) {
  // The opposite parity to the passes, so the points they served last come first here.
  const bool forwards = gGame.turn % 2 == 0;
  for (int step = 0; step <= gFrontPointCount; ++step) SweepPoint(PointAt(PointIndex(step, forwards)), side);
}

bool IsUnfitDefender(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  return UnitObType(id) == kToeTypeFort || unit.loaded == kLoadedSea || IsUnitObType7Or17Or18(id) ||
         AIUnitStatus(id) == UnitStatus::AiLocked || unit.subTo == id ||
         (unit.player == kSideAxis && unit.nat > kNationGermany) ||
         (HexTerrain(hex) == kTerrainMountain && UnitObType(id) == kToeTypeMountainInfantry) || unit.frozen != 0;
}

}  // namespace

// Works for the side to move. The flood from the source city and the supply mark on the units of
// both sides are set before the passes start. There are three passes before 1 October 1941 and
// four from then on, and the sweep comes last because it judges the stacks the passes have built.
void BuildDefenseLine() {
  const Side side = gGame.side;
  FloodFromSafestSourceCity(side);
  for (unit_s& unit : gUnits) unit.hqSupply = 1;
  const int highest = HighestLineLevel();
  const int passes = DateIsBefore(1941, 10, 1) ? 3 : 4;
  for (int pass = 1; pass <= passes; ++pass) RunPass(pass, highest, side);
  RunClosingSweep(side);
}

// Answers 0 when the hex has no fit unit or none with a value above zero; on a tie the first
// listed wins.
UnitId PickBestDefenderInHex(Hex hex, int frontKey) {
  hexUnitList_s units;
  ListCombatUnitsInHex(hex, SideFilter::All, &units);
  const int terrainClass = MapCodeToClass(HexTerrain(hex));
  UnitId best = 0;
  int bestValue = 0;
  for (const int id : units.Ids()) {
    if (IsUnfitDefender(id, hex)) continue;
    int value = AIUnitValuesOf(id).byTerrainClass[terrainClass];
    // The wanted front weighs tenfold, so its unit of value 12 counts 120 and beats a stranger of
    // 110. A front key of 0 turns the preference off.
    if (frontKey > 0 && gUnits[id].front == frontKey) value *= 10;
    if (value > bestValue) {
      bestValue = value;
      best = id;
    }
  }
  return best;
}

}  // namespace qv
