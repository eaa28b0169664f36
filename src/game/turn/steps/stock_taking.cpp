/*
 * Measures what a side and its units hold and lack, and skims surplus from units into the side's
 * pools. The freight ledger is emptied and then opened with the depots' freight. Needs are
 * recorded only after the units' requirements have been set, since the shortfalls are read from
 * those fields. Units hold their stocks in pounds, which are converted to loads or tons on the way
 * out.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kMostLoadsPerElement = 250;
constexpr int kPoundsAlwaysKept = 40'000;

// The loads that it would take to bring the unit up to its TOE limit.
int ReplacementFreightNeed(const unit_s& unit) {
  const oblist_s& toe = ToeOf(unit);
  int loads = 0;
  for (int line : IdRange(0, kElementSlots)) {
    const elementSlot_s& slot = unit.sqd[line];
    // Damaged elements count as present: a TOE of 40 at an 80 percent limit wants 32, so 20 ready
    // and 4 damaged leave 8 missing. A surplus in one slot doesn't offset a gap in another.
    const int missing = toe.sqdNum[line] * unit.maxTOE / 100 - slot.num - slot.dam;
    if (slot.u > 0 && missing > 0) {
      loads += missing * std::min<int>(gGroundElements[slot.u].loadCost, kMostLoadsPerElement);
    }
  }
  return loads;
}

void RecordNeeds(UnitId id) {
  const unit_s& unit = gUnits[id];
  RecordFreightStat(id, ReplacementFreightNeed(unit), FreightStat::ReplacementNeed);
  for (int pounds : {unit.sNeed - unit.sup, unit.aNeed - unit.ammo, unit.fNeed - unit.fuel}) {
    if (pounds >= kPoundsPerLoad) RecordFreightStat(id, pounds / kPoundsPerLoad, FreightStat::SupplyNeed);
  }
}

// Answers the tons taken.
int TakeExcess(std::int32_t& pounds, std::int64_t need) {
  // With 90,000 pounds and a need of 50,000, the stock exceeds one and a half times the need, so
  // half of the 40,000 surplus goes and 70,000 stay. The doubling is done in 64 bits to avoid
  // overflow.
  if (pounds <= kPoundsAlwaysKept || 2 * std::int64_t{pounds} <= 3 * need) return 0;
  const int excess = static_cast<int>((pounds - need) / 2);
  pounds -= excess;
  return excess / kPoundsPerTon;
}

}  // namespace

void OpenFreightLedger(Side side) {
  ClearFreightLedger();
  for (supplyCity_s& account : gCitySupply) account.ledger.clear();
  ResetOverflowedFreight();
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player == side && city.depot != kDepotNone) {
      AddToLocationLedger(id, std::max(city.freight, 0), LedgerColumn::Freight);
    }
  }
}

void RecordUnitNeedsAtPhaseStart(Side side) {
  SetAllUnitsSupplyRequirement(side, false);
  ClearHqFreightTable();
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.supplyDumpCity >= kCitySlots) unit.supplyDumpCity = 0;
    if (unit.player == side && unit.delay < 1) RecordNeeds(id);
  }
}

int SideFuelTotal(Side side) {
  // Adjusting by zero reads the pool. The sum runs in 64 bits and is capped to fit the int answer.
  std::int64_t loads = AdjustFuelPool(side, 0);
  for (CityId id : CityIds()) {
    if (gCities[id].player == side) loads += gCities[id].fuelStore;
  }
  for (const unit_s& unit : gUnits) {
    if (unit.player == side) loads += unit.fuel / kPoundsPerLoad;
  }
  return static_cast<int>(std::min<std::int64_t>(loads, INT32_MAX));
}

void ReturnExcessUnitSupplies() {
  for (unit_s& unit : gUnits) {
    if (unit.delay > 0) continue;
    const int fuel = TakeExcess(unit.fuel, unit.fNeed);
    const int supply = TakeExcess(unit.ammo, unit.aNeed) + TakeExcess(unit.sup, unit.sNeed);
    if (!IsPlayingSide(unit.player)) continue;
    if (fuel > 0) AdjustFuelPool(unit.player, fuel);
    if (supply > 0) AdjustSupplyPool(unit.player, supply);
  }
}

}  // namespace qv
