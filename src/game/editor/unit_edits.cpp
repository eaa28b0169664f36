/*
 * Applies the editor's bulk edits to lists of units, and two edits to a single unit, writing
 * straight into gUnits and, for static status, into gGame.unitStatus. The movement edits test for
 * stationary commands first, then for units that cannot move, and only then hand out points. The
 * supply edits empty the chosen stores, then alternate twice between working out the needs and
 * filling the stores to a share of them. A store whose setting is below 0 passes through
 * untouched.
 */
#include "game/editor/unit_edits.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/move_points.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

namespace {

// Military districts and defence zones are administrative: they never move.
bool IsStationaryCommand(UnitId unit) { return UnitNameContainsAny(unit, {"Military District", "Defense Zone"}); }

// Off the map, frozen, or a fortified region.
bool CannotMove(const unit_s& unit) { return unit.x < 1 || unit.frozen > 0 || ToeOf(unit).type == kToeTypeFort; }

UnitStatus& StatusOf(UnitId unit) { return gGame.unitStatus[unit]; }

// Leaves `front` alone, so a caller dealing with a stationary command has to clear that as well.
void ClearMovement(unit_s& unit) { unit.curStrat = unit.cur = unit.move = unit.moved = 0; }

// Each store that has a setting is set to that share of its need, as whole pounds.
void FillStoresExactly(unit_s& unit, const ResupplySettings& settings) {
  // The product is taken in 64 bits: 100 percent of a need of 30,000,000 is 3,000,000,000 before
  // the division, more than 32 signed bits hold. The division drops fractions, so 50 percent of
  // 4,001 is 2,000.
  const auto fill = [](std::int32_t& store, std::int32_t need, int percent) {
    if (percent >= 0) store = static_cast<std::int32_t>(std::int64_t{percent} * need / 100);
  };
  fill(unit.sup, unit.sNeed, settings.supply);
  fill(unit.ammo, unit.aNeed, settings.ammo);
  fill(unit.fuel, unit.fNeed, settings.fuel);
  fill(unit.truck, unit.vNeed, settings.vehicles);
}

// Run before the needs are first worked out, so that the old contents of these stores do not count
// towards them. A setting of 0 leaves the store empty; one below 0 keeps its stock.
void EmptySetStores(unit_s& unit, const ResupplySettings& settings) {
  if (settings.supply >= 0) unit.sup = 0;
  if (settings.ammo >= 0) unit.ammo = 0;
  if (settings.fuel >= 0) unit.fuel = 0;
  if (settings.vehicles >= 0) unit.truck = 0;
}

bool IsCombatUnitOnMap(const unit_s& unit) { return unit.hq < 1 && unit.x > 0; }

// Each store that has a setting is filled to that share of its need.
void FillStores(unit_s& unit, const ResupplySettings& settings) {
  const auto fill = [&settings](std::int32_t& store, std::int32_t need, int percent) {
    if (percent < 0) return;
    // The percentage is varied anew for each store and each pass, so two stores with the same
    // setting can end at different shares.
    store = static_cast<std::int32_t>(std::trunc(need * VaryByPercent(percent, settings.variation) / 100.0));
  };
  fill(unit.sup, unit.sNeed, settings.supply);
  fill(unit.ammo, unit.aNeed, settings.ammo);
  fill(unit.fuel, unit.fNeed, settings.fuel);
  fill(unit.truck, unit.vNeed, settings.vehicles);
}

}  // namespace

void RebuildUnits(std::span<const UnitId> units) {
  // An experience setting below 1 turns the whole rebuild off before a unit is touched.
  if (gFillSettings.experience < 1) return;
  for (const UnitId unit : units) {
    FillUnitFromToe(unit, false);
    // Has to follow the fill, which changes the contents that the needs are worked out from.
    SetUnitSupplyRequirement(unit);
  }
}

void ResupplyUnits(std::span<const UnitId> units) {
  const ResupplySettings& settings = gResupplySettings;
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    // Also lets a later SetUnitStrategicMovePoints give this unit points, since that denies them
    // to routed units.
    unit.routed = 0;
    EmptySetStores(unit, settings);
    // The needs depend on what the unit carries, so they are worked out and filled twice.
    for (int pass = 0; pass < 2; ++pass) {
      SetUnitSupplyRequirement(id);
      FillStores(unit, settings);
    }
    // Whole thousands of the trace value, plus one: 0 gives 1 and 2500 gives 3.
    unit.inSupply = static_cast<std::uint8_t>(gSupplyTrace.get({unit.x, unit.y}) / 1000 + 1);
  }
}

void SetUnitMovePoints(std::span<const UnitId> units) {
  const MovePointSettings& points = gMovePointSettings;
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    if (IsStationaryCommand(id)) {
      unit.front = unit.curStrat = unit.cur = unit.move = 0;
    } else if (CannotMove(unit)) {
      unit.curStrat = unit.cur = unit.move = 0;
    } else if (StatusOf(id) == UnitStatus::Static) {
      unit.cur = unit.move = 1;
    } else {
      // Cavalry is tested before motorization, so motorized cavalry gets the cavalry figure. With
      // the default settings that is 24, or 20 if the unit's BaseMovementAllowance is 20.
      // Strategic points stay as they were, here and in the static case.
      const int allowance = ToeOf(unit).type == kToeTypeCavalry ? points.cavalry
                            : unit.motorized != 0               ? points.motorized
                                                                : points.nonMotorized;
      unit.cur = static_cast<std::int16_t>(std::min(allowance, BaseMovementAllowance(id)));
      unit.move = unit.cur;
    }
    unit.moved = 0;
  }
}

void SetUnitStrategicMovePoints(std::span<const UnitId> units, int points) {
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    if (IsStationaryCommand(id)) {
      unit.front = unit.curStrat = unit.cur = unit.move = unit.moved = 0;
    } else if (CannotMove(unit)) {
      unit.curStrat = unit.cur = unit.move = unit.moved = 0;
    } else {
      // Static units are not singled out here, unlike in SetUnitMovePoints. The unit's ordinary
      // move points are kept.
      unit.curStrat = static_cast<std::uint8_t>(unit.routed > 0 ? 0 : points);
    }
  }
}

void SetUnitDetectionLevel(std::span<const UnitId> units, int level) {
  for (const UnitId id : units) {
    gUnits[id].detect = static_cast<std::uint8_t>(level);
    gUnits[id].hidden = level > 0 ? 0 : 1;
  }
}

void SetUnitMaxToe(std::span<const UnitId> units, int percent) {
  constexpr int kLeastMaxToe = 50;
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    if (unit.hq == kHqAirBase) {
      // An air base gets this flag whatever the percentage is, and its maxTOE is left alone.
      unit.autoAvSupport = 1;
    } else if (percent != -1) {
      const bool fort = ToeOf(unit).type == kToeTypeFort;
      // 120 becomes 100 and 30 becomes 50, but a fortified region keeps its 30.
      const int value = percent > 100 ? 100 : percent >= kLeastMaxToe || fort ? percent : kLeastMaxToe;
      unit.maxTOE = static_cast<std::uint8_t>(value);
    }
  }
}

void SetUnitFatigue(std::span<const UnitId> units, int fatigue, int variation) {
  for (const UnitId id : units) {
    for (elementSlot_s& slot : gUnits[id].sqd) {
      if (slot.u <= 0) continue;
      // Varied separately for each slot, so elements of one unit can differ. A result of 104 is
      // stored as 99.
      const int value = variation > 0 ? VaryByPercent(fatigue, variation) : fatigue;
      slot.fat = static_cast<std::uint8_t>(std::clamp(value, 0, 99));
    }
  }
}

void MakeUnitsStatic(std::span<const UnitId> units) {
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    // Units that are already static are passed over, so vehicles they have received since are not
    // emptied again.
    if (!IsCombatUnitOnMap(unit) || StatusOf(id) == UnitStatus::Static) continue;
    StatusOf(id) = UnitStatus::Static;
    unit.cur = unit.move = 1;
    unit.curStrat = 1;
    unit.truck = 0;
    // Comes last, so that the needs are worked out with the new status and without vehicles.
    SetUnitSupplyRequirement(id);
  }
}

void ReactivateUnits(std::span<const UnitId> units) {
  for (const UnitId id : units) {
    unit_s& unit = gUnits[id];
    if (!IsCombatUnitOnMap(unit) || StatusOf(id) != UnitStatus::Static) continue;
    StatusOf(id) = UnitStatus::None;
    unit.wasStatic = 0;
  }
  // Runs once after the loop for the side in play, even when no listed unit qualified. The
  // vehicles that MakeUnitsStatic removed are not given back here.
  ResetMovePointsForTurn(gGame.side);
}

void SetUnitCombatPreparation(std::span<const UnitId> units, int preparation) {
  for (const UnitId id : units) {
    if (IsCombatUnitOnMap(gUnits[id]) || IsSupportUnit(id)) gUnits[id].comPrep = static_cast<std::int16_t>(preparation);
  }
}

bool SetEditorMovePoints(UnitId id, int movePoints, int strategicPoints) {
  if (movePoints < 0) return false;
  unit_s& unit = gUnits[id];
  if (IsStationaryCommand(id)) {
    unit.front = 0;
    ClearMovement(unit);
  } else if (unit.type > 0 && CannotMove(unit)) {
    ClearMovement(unit);
  } else {
    unit.moved = 0;
    // A request for 50 with a base allowance of 16 gives 16. When the result is 0, the strategic
    // points are 0 too, whatever was asked for.
    const int points = std::min(movePoints, BaseMovementAllowance(id));
    unit.move = unit.cur = static_cast<std::int16_t>(points);
    const bool noStrategic = unit.routed != 0 || points < 1 || strategicPoints < 0;
    unit.curStrat = noStrategic ? 0 : static_cast<std::uint8_t>(std::min(strategicPoints, kFullStrategicMove));
  }
  return true;
}

// Unlike ResupplyUnits, this leaves the unit's routed and inSupply values as they are.
void ResupplyUnitToSettings(UnitId id, const ResupplySettings& settings) {
  unit_s& unit = gUnits[id];
  EmptySetStores(unit, settings);
  for (int pass = 0; pass < 2; ++pass) {
    SetUnitSupplyRequirement(id);
    FillStoresExactly(unit, settings);
  }
}

}  // namespace qv
