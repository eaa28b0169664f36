/*
 * Answers the questions that the combat rules ask about dates, hexes, units and elements, from the
 * global game state. TestUnitAndAttached judges a city fort by the units in it and a split unit by
 * its parts, calling itself through helpers that keep this from looping. UnitSizeClass tries the
 * unit's form, then its HQ kind, and leaves the rest to SizeClassByName. ElementSlotWavers does
 * more than answer: it can set the unit's morale.
 */
#include "game/combat/record/combat_predicates.h"

#include <algorithm>
#include <initializer_list>

#include "game/ai/enemy_distance.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// The terrain classes.
constexpr int kOpenTerrain = 0;
constexpr int kCloseTerrain = 1;
constexpr int kDenseTerrain = 2;

// The size classes.
constexpr int kArmyGroupSize = 0;
constexpr int kArmySize = 1;
constexpr int kCorpsSize = 2;
constexpr int kDivisionSize = 3;
constexpr int kBrigadeSize = 4;
constexpr int kRegimentSize = 5;
constexpr int kBattalionSize = 6;
constexpr int kCompanySize = 7;

constexpr int kReadyToePlusMorale = 90;
constexpr int kSpentToePercent = 10;
constexpr int kDefaultMorale = 50;
// Twice what full disruption gives, so that an empty slot outweighs any ordinary morale.
constexpr int kEmptySlotDisruption = 200;
constexpr int kFrontLineHqDistance = 6;

bool IsOneOf(int code, std::initializer_list<int> codes) { return std::ranges::find(codes, code) != codes.end(); }

bool IsFirstWinterUntil(int lastMonth) {
  return (gGame.year == 1941 && gGame.month == 12) || (gGame.year == 1942 && gGame.month <= lastMonth);
}

bool IsCityFort(UnitId unit) { return ToeOf(unit).obClass == kToeClassCityFort; }

bool IsAbandonedFort(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.inSupply || ToeOf(unit).type != kToeTypeFort) return false;
  // The fort is itself a unit in its hex, so a count below 2 means that no other stands there.
  return gSupplyTrace.get(unit.hex()) < 1 && ListUnitsInHex(unit.hex()) < 2;
}

// A garrison unit has no map column of its own and no delay, and is a combat unit that is not
// depleted. The city fort test must stay ahead of TestUnitAndAttached, which would otherwise
// search that fort's garrison in turn.
bool IsFitGarrison(UnitId id) {
  const unit_s& unit = gUnits[id];
  // No fort stands in another, and a file that says so must not send the test round in circles.
  return unit.x < 1 && unit.delay < 1 && !IsCityFort(id) && IsCombatUnit(id) && !TestUnitAndAttached(id);
}

// Each part is tested without `withSubUnits`, so the test does not come back here. One fit part is
// enough to make the answer false.
bool AreAllPartsSpent(UnitId whole) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].subTo == whole && !TestUnitAndAttached(id)) return false;
  }
  return true;
}

// The checks run from large to small and the first match wins. A whole combat unit with "Corps" in
// its name gives 2, while a part of a split unit with that word gets no further than brigade, 4.
int SizeClassByName(UnitId id) {
  const bool whole = gUnits[id].subTo < 1;
  const auto named = [=](std::string_view word) { return UnitNameContains(id, word); };
  if (whole && named("Corps") && IsCombatUnit(id)) return kCorpsSize;
  if (gUnits[id].hq == kHqAirBase || (whole && named("Division"))) return kDivisionSize;
  if (whole && named("Brigade")) return kBrigadeSize;

  const int size = UnitSizeValueAdjusted(id);
  if (size == kBrigadeSizeValue || (named("Fort") && !named("Battalion")) || (!whole && named("Corps"))) {
    return kBrigadeSize;
  }
  if (size == kRegimentSizeValue || (whole && (named("Regiment") || named("Group")))) return kRegimentSize;
  return size == kBattalionSizeValue || named("Battalion") || named("Fortified") ? kBattalionSize : kCompanySize;
}

}  // namespace

bool IsOpeningTurnJune1941() { return IsOpeningTurnJune1941(gGame.side); }

bool IsOpeningTurnJune1941(Side sideToMove) {
  return gGame.turn == 1 && gGame.year == 1941 && gGame.month == 6 && sideToMove == kSideAxis &&
         gGame.expansion == Expansion::ThisGame;
}

bool IsFirstWinterDecToMar() { return IsFirstWinterUntil(3); }

bool IsFirstWinterDecToFeb() { return IsFirstWinterUntil(2); }

bool IsFirstWinterHeavySnowHex(Hex hex) {
  // Beyond column 72 every row counts; in columns 55 to 72 only rows under 95 do. So (60, 90) is
  // in and (60, 95) is out.
  const bool farEast = hex.x > 72 || (hex.y < 95 && hex.x > 54);
  return IsFirstWinterDecToFeb() && farEast && GetHexGroundCondition(hex) == kGroundHeavySnow;
}

bool IsHexTerrain4(Hex hex) { return HexTerrain(hex) == kTerrainMountain; }

bool IsHexTerrain9Or10(Hex hex) { return IsOneOf(HexTerrain(hex), {kTerrainUrban, kTerrainHeavyUrban}); }

int MapCodeToClass(int terrain) {
  if (IsOneOf(terrain, {kTerrainMountain, kTerrainUrban, kTerrainHeavyUrban})) return kDenseTerrain;
  const bool close =
      IsOneOf(terrain, {kTerrainRough, kTerrainSwamp, kTerrainForest, kTerrainCity, kTerrainTundra, kTerrainBocage});
  // A terrain in neither list, an unknown code included, is open.
  return close ? kCloseTerrain : kOpenTerrain;
}

bool IsHexEnemyZocForSide(Side side, Hex hex, bool strict) {
  if (side != kSideSoviet && DateIsBefore(1941, 6, 25)) return false;
  return strict ? EnemyCombatUnitAdjacent(hex, side) : HexInEnemyZoc(hex, side);
}

bool HexHasNoFriendlyNeighbour(UnitId unit) {
  const Side side = gUnits[unit].player;
  return !AnyHexside(GetUnitHex(unit), [=](const Hexside& edge) { return HexController(edge.to) == side; });
}

bool IsAntiAircraftUnit(UnitId unit) { return ToeOf(unit).type == kToeTypeAntiAircraft; }

bool IsSkiUnit(UnitId unit) { return ToeOf(unit).type == kToeTypeMountainInfantry || UnitNameContains(unit, "Ski"); }

bool IsUnitObType4Or5Or13Or24(UnitId unit) {
  return IsOneOf(ToeOf(unit).type, {kToeTypeInfantry, kToeTypeParachute, kToeTypeMountainInfantry, kToeTypeAirLanding});
}

bool IsUnitObType7Or17Or18(UnitId unit) {
  return IsOneOf(ToeOf(unit).type, {kToeTypeArtillery, kToeTypeMortar, kToeTypeRocket}) ||
         gUnits.get(unit).hq == kHqNavalTaskForce;
}

bool IsUnitObType8(UnitId unit) { return ToeOf(unit).type == kToeTypeAntiTank; }

bool IsUnitObType1Or14(UnitId unit) { return IsOneOf(ToeOf(unit).type, {kToeTypeArmor, kToeTypeSpArtillery}); }

bool IsUnitAtFullStrength(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  // Better morale lowers the demand: at morale 50 a TOE of 40 percent is enough, and at 90 or more
  // any will do.
  return unit.type > 0 && !unit.routed && UnitToePercent(id) >= kReadyToePlusMorale - unit.morale;
}

bool TestUnitAndAttached(UnitId id, bool withSubUnits) {
  const unit_s& unit = gUnits.get(id);
  // The fort's own TOE is not looked at: with no fit unit inside, it is depleted.
  if (IsCityFort(id)) return !CarriesUnit(id, IsFitGarrison);
  // Hands on the whole rather than this unit, so each part of a split unit gets the same answer.
  if (withSubUnits && unit.subTo > 0) return AreAllPartsSpent(unit.subTo);
  return unit.type <= 0 || UnitToePercent(id) <= kSpentToePercent || IsAbandonedFort(id);
}

int HqLevelValue(UnitId id) {
  constexpr Array<int, 4, kHqHighCommand> kValueOfLevel = {{2, 8, 20, 40}};
  const unit_s& unit = gUnits.get(id);
  // The level indexes the table below, so this test has to come first.
  if (!IsHqLevel(unit.hq) || !IsUnitOnMap(id)) return 0;
  // An HQ of value 20 counts 40 with enemy territory 5 hexes away, and 20 at a distance of 6.
  const bool nearFront = EnemyTerritoryDistance(GetUnitHex(id), unit.player) < kFrontLineHqDistance;
  return kValueOfLevel[unit.hq] * (nearFront ? 2 : 1);
}

int UnitSizeClass(UnitId id) {
  if (!gUnits.contains(id)) return kCompanySize;
  const unit_s& unit = gUnits[id];
  const int formSize = ToeOf(unit).formSize;
  // The form scale runs the other way: the army group's form gives 0, and each step down adds 1. A
  // part of a split unit skips this and is sized by its HQ kind or name.
  if (unit.subTo < 1 && formSize >= kFormSizeCompany && formSize <= kFormSizeArmyGroup) {
    return kFormSizeArmyGroup - formSize;
  }
  if (IsOneOf(unit.hq, {kHqHighCommand, kHqArmyGroup})) return kArmyGroupSize;
  if (unit.hq == kHqArmy) return kArmySize;
  if (IsOneOf(unit.hq, {kHqCorps, kHqConstruction, kHqNavalTaskForce})) return kCorpsSize;
  return SizeClassByName(id);
}

bool ElementSlotWavers(UnitId id, int slotIndex) {
  unit_s& unit = gUnits[id];
  // The default is stored in the unit, so later readers of its morale see 50 as well.
  if (unit.morale == 0) unit.morale = kDefaultMorale;
  const elementSlot_s& slot = unit.sqd[slotIndex];
  const int disruption = slot.num > 0 ? slot.dis * 100 / slot.num : kEmptySlotDisruption;
  // With 4 of 10 disrupted and a fatigue of 20 the sum is 60, so a morale of 50 wavers. With 3 of
  // 10 it is 50 and the slot holds, since an equal morale is enough.
  return unit.morale < slot.fat + disruption;
}

bool IsElementTypeInFireList(ElementId element) {
  return IsOneOf(gGroundElements.get(element).type, {5, 9, 10, 21, 31, 32, 46, 58, 71, 84, 86});
}

bool IsElementClass8Or22Or33Or34(ElementId element) {
  return IsOneOf(gGroundElements.get(element).type, {8, 22, 33, 34});
}

}  // namespace qv
