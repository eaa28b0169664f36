/*
 * Balances vehicles between units, city depots and the side's pool. One pass lets refitting units
 * draw on a depot; the other ends the loan of vehicles, writes off wear and skims the surplus.
 * Throughout, `truck` is what the unit has at hand and `trucksUsed` what it has lent out.
 */
#include "game/turn/supply/unit_vehicles.h"

#include <algorithm>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

bool NeedsDepotVehicles(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!unit.motorized || unit.delay > 0 || !IsRefitting(id) || IsSupportUnit(id)) return false;
  // Lent vehicles count as held, so a unit is not judged short merely because they are away. The
  // 64-bit arithmetic keeps the multiplications from overflowing.
  const std::int64_t held = std::int64_t{unit.truck} + unit.trucksUsed;
  return held * 100 < std::int64_t{unit.vNeed} * 70 && (unit.inSupply > 0 || IsUnitInReserveBox(id));
}

int TakeUpTo(std::int32_t& stock, int wanted) {
  // A negative stock or request yields 0, so the stock can never grow here.
  const int taken = std::max(0, std::min(stock, wanted));
  stock -= taken;
  return taken;
}

void TakeDepotVehicles(UnitId id, Hex near) {
  unit_s& unit = gUnits[id];
  // A need of 100 with 40 at hand and 20 lent out asks for 20.
  const int wanted = (unit.vNeed - unit.truck - unit.trucksUsed) / 2;
  const CityId depot = FindVehicleDepot(near, wanted, unit.player, id);
  if (depot <= 0) return;
  const int slot = AssignUnitSupplySlot(id, depot);
  int taken = TakeUpTo(gCities[depot].trucksUsed, wanted);
  taken += TakeUpTo(gCities[depot].trucks, wanted - taken);
  unit.truck += taken;
  // A negative slot means there is no entry to book the delivery in, but the unit keeps the
  // vehicles.
  if (slot >= 0) gUnitSupply[id].depotVehiclesReceived[slot] += taken;
}

// Fewer than ten vehicles suffer no wear. Otherwise a higher logistics level makes the worst
// result, a fifth, less likely: 30 vehicles lose 6, or else 4 or 3.
int RollWornOut(int used, int logisticsLevel) {
  if (used < 10) return 0;
  if (RandomBelow(100) > logisticsLevel) return used / 5;
  return RandomBelow(logisticsLevel) <= kNormalLevel ? used * 2 / 15 : used / 10;
}

void ReturnLentVehicles(UnitId id) {
  unit_s& unit = gUnits[id];
  const int used = unit.trucksUsed;
  const int wornOut = RollWornOut(used, gGame.options[unit.player].logisticsLevel);
  unit.trucksUsed = 0;
  unit.truck += used - wornOut;
  gUnitSupply[id].vehiclesUsed = used;
  gUnitSupply[id].vehicleAttrition += wornOut;
  BookTrucksLostInMovement(id, wornOut, unit.player == kSideAxis && gGame.year < 1943 ? 75 : 95);
}

void HandInSurplusVehicles(unit_s& unit) {
  // Measured after the lent vehicles are back. A need of 100 allows 130, so a unit with 150 gives
  // up 20.
  const int surplus = unit.truck - PercentOf(unit.vNeed, 130);
  if (surplus <= 0) return;
  unit.truck -= surplus;
  if (CityIds().contains(unit.supplyDumpCity) && gCities[unit.supplyDumpCity].player == unit.player) {
    gCities[unit.supplyDumpCity].trucks += surplus;
  } else {
    ReturnTrucksToPool(surplus, unit.player);
  }
}

}  // namespace

void RefitUnitsTakeDepotVehicles(Side side) {
  const UnitId highCommand = FindUnitByName(side == kSideAxis ? "OKH" : "STAVKA", false);
  for (UnitId id : UnitsOfSide(side)) {
    // A unit in a theater box has its depot sought from the high command's hex instead of its own.
    if (NeedsDepotVehicles(id)) TakeDepotVehicles(id, GetUnitHex(IsUnitInTheaterBox(id) ? highCommand : id));
  }
}

void ReturnTrucksUsedInMovement(Side side) {
  for (UnitId id : UnitsOfSide(side)) {
    if (gUnits[id].delay > 0) continue;
    ReturnLentVehicles(id);
    if (gUnits[id].inSupply) HandInSurplusVehicles(gUnits[id]);
  }
}

}  // namespace qv
