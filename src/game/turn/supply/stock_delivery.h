// Bringing one of a unit's stocks from a depot, and keeping the books of it.
#pragma once

#include <cstdint>

#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/turn/supply/side_pools.h"

namespace qv {

// The fill percentage with which every priority level of the distribution begins.
inline constexpr int kFirstPassPercent = 10;

// Adds to a side's pool and answers the loads in it.
using PoolAccess = int (*)(Side side, int delta);

// Where one of the three stocks is counted.
struct Stock {
  std::int32_t unit_s::*held;
  std::int32_t unit_s::*need;
  std::int32_t supply_s::*received;
  std::int32_t supply_s::*poolEmptyAt;
  PoolAccess pool;
};
inline constexpr Stock kAmmoStock = {&unit_s::ammo, &unit_s::aNeed, &supply_s::ammoReceived, &supply_s::noSupplyAt,
                                     AdjustSupplyPool};
inline constexpr Stock kFuelStock = {&unit_s::fuel, &unit_s::fNeed, &supply_s::fuelReceived, &supply_s::noFuelAt,
                                     AdjustFuelPool};
inline constexpr Stock kSupplyStock = {&unit_s::sup, &unit_s::sNeed, &supply_s::suppliesReceived, &supply_s::noSupplyAt,
                                       AdjustSupplyPool};

constexpr int PercentOf(std::int64_t amount, int percent) { return static_cast<int>(amount * percent / 100); }

// A shortage is remembered by the pass in which it first struck.
inline void MarkShortage(std::int32_t& mark, int percent) {
  if (mark == 0) mark = percent;
}

void ClearNegativeStocks(unit_s& unit);

// Takes loads that have left for a unit out of the depot's freight.
void BookFreightToUnit(CityId depot, int loads);
// Rolls for the losses among loads on their way, books them, and answers how many arrive.
int RollArrivingLoads(UnitId unit, CityId depot, int loads);
// Trucks that go back to the pool leave room for freight at a depot.
void CreditDepotForTrucks(CityId depot, int trucks);

// The weekly deliveries, in the pass that fills to `percent`. Each marks the shortage that stops it.
void DeliverStock(UnitId unit, const Stock& stock, int pounds, int percent);
void DeliverVehicles(UnitId unit, int percent);

}  // namespace qv
