/*
 * Holds independent passes over the loaded tables, each called on its own by the set-up of a game.
 * Some rebuild links that can be derived from another table, some fill in values that a file
 * lacks, and some remove entries that break a rule. Others draw random values, for enemy estimates
 * and for the Soviet units of the first days. Several passes do nothing in the editor, or outside
 * the dates they are meant for.
 */
#include "game/save/setup/record_repairs.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kDecember = 12;
constexpr Date kEndOfSurprise{1941, 6, 25};

// The better a unit has been spotted, the closer the estimate.
void RedrawEstimates(unit_s& unit) {
  // At least 1, because it is a divisor further down.
  const int value = std::max(unit.combatValue0, 1);
  // For a value of 1000, detection 10 gives a spread of 200, and detection 7 or less gives 500.
  // The two draws then move the estimate down and up by less than that.
  const int spread = value / (unit.detect >= 7 ? unit.detect - 5 : 2);
  std::int64_t estimate = std::int64_t{unit.combatValue0} - RandomBelow(spread);
  estimate += RandomBelow(spread);
  // A negative estimate is mirrored into a positive one: -3 becomes 4.
  if (estimate < 0) estimate = 1 - estimate;
  unit.reconValue0 = static_cast<std::int32_t>(estimate);
  // Keeps the rough proportion of the two values. With 1000 and 2500 the whole-number ratio is 2,
  // so the second estimate is twice the first.
  unit.reconValue1 = static_cast<std::int32_t>(estimate * std::max(1, unit.combatValue1 / value));
}

bool IsPickedTroops(UnitId id) {
  const int type = ToeOf(id).type;
  return type == kToeTypeParachute || type == kToeTypeCavalry || type == kToeTypeMountainInfantry ||
         UnitNameContains(id, "NKVD");
}

// The south-western districts were the best prepared, and those around Moscow had time to get ready.
int DistrictMoraleBonus(Hex hex) {
  if (hex.y >= 172 && hex.y <= 196 && hex.x < 218) return 10;
  return hex.y < 136 && hex.x > 215 ? 5 : 0;
}

// With a draw of 10, a motorized unit has 40 * 9 / 10 = 36; a morale level of 120 makes that 43,
// and a bonus of 10 makes it 53. The bonus comes after the scaling, so the option does not change
// it. Picked troops gain 5 and are spared the motorized penalty.
int DrawEarlySovietMorale(UnitId id) {
  const unit_s& unit = gUnits[id];
  std::int64_t morale = 30 + RandomBelow(24);
  if (IsPickedTroops(id)) {
    morale += 5;
  } else if (unit.motorized > 0 && !IsSupportUnit(id) && unit.hq < 1) {
    morale = morale * 9 / 10;
  }
  morale = morale * gGame.options[kSideSoviet].moraleLevel / 100 + DistrictMoraleBonus(unit.hex());
  return static_cast<int>(std::clamp<std::int64_t>(morale, 35, 99));
}

// A morale of 50 gives experience of 33 plus a draw below 25, never under 30. Expects slot.num to
// hold the whole strength, and splits it: of 10 elements at 25 percent, 2 become damaged and 8
// stay ready.
void DrawEarlyExperienceAndDamage(elementSlot_s& slot, int morale) {
  slot.exp = std::clamp(morale * 66 / 100 + RandomBelow(morale / 2), 30, 99);
  const int brokenPercent = gGroundElements.get(slot.u).armor != 0 ? 10 + RandomBelow(20) : RandomBelow(10);
  slot.dam = slot.num * brokenPercent / 100;
  slot.num -= slot.dam;
}

constexpr bool IsReserveBox(BoxId box) { return box == kBoxAxisReserve || box == kBoxSovietReserve; }

// For a unit or an air group.
template <class Record>
void PruneSchedule(Record& record) {
  for (int entry = 0; entry < kTransferSlots; ++entry) {
    if (record.withTurn[entry] < 1) continue;
    // The first transfer starts from where the record is now, each later one from the destination
    // before it.
    const BoxId from = entry == 0 ? record.theaterBox : record.withDest[entry - 1];
    const BoxId to = record.withDest[entry];
    if (!(from == kBoxMap && IsReserveBox(to)) && !(to == kBoxMap && IsReserveBox(from))) continue;
    // Both columns shift together, so that turns and destinations stay paired. The later entries
    // close the gap, and the freed last place is cleared.
    for (auto* column : {&record.withTurn, &record.withDest}) {
      *std::shift_left(column->begin() + entry, column->end(), 1) = 0;
    }
  }
}

// The unit must exist and be outside the theater boxes. The Axis needs an army HQ, the Soviet side
// an army group HQ.
bool CanBeAssaultHq(const unit_s& unit, Side side) {
  return unit.type > 0 && unit.theaterBox < 1 && unit.hq == (side == kSideAxis ? kHqArmy : kHqArmyGroup);
}

}  // namespace

// ProductionRun::HasEnded takes a month of 0 for a run without end, so such products would
// otherwise never go out of production.
void FillInLastMonths() {
  for (aircraft_s& model : gAircraft) {
    if (model.lastYear > 0 && model.lastMonth == 0) model.lastMonth = kDecember;
  }
  for (ground_s& element : gGroundElements) {
    if (element.last > 0 && element.lastMonth == 0) element.lastMonth = kDecember;
  }
}

void RelinkCityAirBases() {
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A city that no air base unit names keeps the link it came with.
    if (unit.hq == kHqAirBase && CityIds().contains(unit.atCity)) gCities[unit.atCity].abUnit = id;
  }
}

void RebuildLeaderUnitLinks() {
  // Cleared first, so that a leader whom no unit names ends up with none.
  for (leader_s& leader : gLeaders) leader.unit = 0;
  for (const UnitId id : UnitIds()) {
    if (LeaderIds().contains(gUnits[id].leader)) gLeaders[gUnits[id].leader].unit = id;
  }
}

void RefreshUnitStrengthHistory() {
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    // With a combat value of 1000, an estimate of 499 is drawn again and one of 500 is kept.
    if (unit.reconValue0 < unit.combatValue0 / 2) RedrawEstimates(unit);
  }
}

void SetHistoricalFrontValues() {
  auto& values = gGame.historicalFrontValues;
  // A first value above 0 means that the values are already set, so they are not overwritten.
  if (!gGame.IsCampaign() || values[0] > 0) return;
  if (gGame.year < 1943) {
    values = {290, 200, 142};
  } else if (gGame.year == 1943) {
    values = {250, 150, 75};
  } else {
    values = {200, 100, 40};
  }
}

void SetupEarlySovietUnits() {
  if (gEditorActive || !DateIsBefore(kEndOfSurprise)) return;
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.delay > 0) continue;
    unit.morale = DrawEarlySovietMorale(id);
    for (elementSlot_s& slot : unit.sqd) {
      // Damaged elements go back among the ready ones before the new split, so that the total
      // strength is unchanged.
      slot.num += std::exchange(slot.dam, 0);
      if (slot.num > 0) DrawEarlyExperienceAndDamage(slot, unit.morale);
    }
  }
}

void AddMissingFactories() {
  for (const CityId id : CityIds()) {
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (gCities[id].factory[slot] != 0 && FindFactory(id, slot) < 0) AddMissingFactory(id, slot);
    }
  }
}

void PruneReserveBoxTransfers() {
  for (const UnitId id : UnitIds()) PruneSchedule(gUnits[id]);
  for (const AirGroupId id : AirGroupIds()) PruneSchedule(gAirGroups[id]);
}

void MoveUnitsOffWaterHexes() {
  if (gEditorActive) return;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A copy, because the unit's own hex changes with the eviction and the log names both places.
    const Hex water = unit.hex();
    // Skips units off the map, units being carried, and naval task forces, which may stand on
    // water.
    if (unit.x < 1 || unit.loaded != kLoadedNone || unit.hq == kHqNavalTaskForce) continue;
    if (HexTerrain(water) != kTerrainWater || !IsUnitOnMap(id)) continue;
    EvictUnitFromHex(id);
    AddGameEvent(LogCategory::Debug, u"%s %s moved from WATER hex (%d, %d) to  %s (%d, %d)", unit.name,
                 ToeOf(unit).suffix, water.x, water.y, gTerrainNames[HexTerrain(unit.hex())], unit.x, unit.y);
  }
}

void ValidateAiObjectiveHqs() {
  for (AssaultHqEntry& entry : gGame.assaultHqs) {
    for (const Side side : kPlayingSides) {
      if (!CanBeAssaultHq(gUnits.get(entry.Of(side)), side)) entry.Of(side) = 0;
    }
  }
}

}  // namespace qv
