/*
 * Adds up what a side's units hold or need of one stock, and the trucks of its cities and active
 * theatre boxes, and tells whether a unit counts as loaded. Held and needed amounts share one loop
 * over the units, which a member pointer steers to the right field.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

using UnitAmount = std::int32_t unit_s::*;

struct StockFields {
  UnitAmount held;
  UnitAmount needed;
};

// Any kind other than fuel or ammunition falls through to the supply fields.
StockFields FieldsOf(StockKind kind) {
  if (kind == StockKind::Fuel) return {&unit_s::fuel, &unit_s::fNeed};
  if (kind == StockKind::Ammo) return {&unit_s::ammo, &unit_s::aNeed};
  return {&unit_s::sup, &unit_s::sNeed};
}

std::int64_t SumOverUnits(Side side, UnitAmount amount) {
  // Wider than the 32-bit fields, so that a sum over many units does not overflow.
  std::int64_t total = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == side && (IsUnitOnMap(id) || IsUnitInTheaterBox(id))) total += unit.*amount;
  }
  return total;
}

template <class Depot>
int TrucksOf(const Depot& depot) {
  // Each count is floored at 0 by itself: -3 trucks and 10 used make 10, not 7.
  return std::max(0, depot.trucks) + std::max(0, depot.trucksUsed);
}

}  // namespace

std::int64_t SideUnitStocks(Side side, StockKind kind) { return SumOverUnits(side, FieldsOf(kind).held); }

std::int64_t SideUnitNeeds(Side side, StockKind kind) { return SumOverUnits(side, FieldsOf(kind).needed); }

int CountDepotTrucks(Side side) {
  int trucks = 0;
  for (CityId id : CityIds()) {
    if (gCities[id].player == side) trucks += TrucksOf(gCities[id]);
  }
  for (const thBox_s& box : gTheaterBoxes) {
    if (box.active && box.player == side) trucks += TrucksOf(box);
  }
  return trucks;
}

bool IsUnitLoadedForSupply(UnitId id) {
  // A support unit is judged by the unit its hhq names, not by its own loaded field.
  const unit_s& traveller = IsSupportUnit(id) ? gUnits.get(gUnits[id].hhq) : gUnits[id];
  return traveller.loaded != kLoadedNone;
}

}  // namespace qv
