// Working out amounts of freight, and changing a location's stock together with its ledger.
#pragma once

#include <climits>
#include <cstdint>

#include "game/data/city.h"
#include "game/data/ids.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {

// `numerator` / `denominator` of the value, truncated and free of overflow; 0 for a denominator of 0.
constexpr int Fraction(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t result = denominator == 0 ? 0 : value * numerator / denominator;
  return result > INT_MAX ? INT_MAX : static_cast<int>(result);
}

inline void ReceiveFreight(CityId location, int loads, CityId sender = 0) {
  gCities[location].freight += loads;
  AddToLocationLedger(location, loads, LedgerColumn::Received, FreightUsage::OtherDepots, sender);
}

inline void SpendFreight(CityId location, int loads, FreightUsage usage) {
  gCities[location].freight -= loads;
  AddToLocationLedger(location, loads, LedgerColumn::Used, usage);
}

inline void SendFreightToUnits(CityId location, int loads) {
  gCities[location].freight -= loads;
  AddToLocationLedger(location, loads, LedgerColumn::ToUnits);
}

// Freight loaded onto aircraft at a depot: it leaves the stock as used, and the flight's fuel comes from the pool
// of the depot's side.
inline void LoadAirFreight(CityId location, int loads) {
  SpendFreight(location, loads, FreightUsage::OtherDepots);
  AdjustFuelPool(gCities[location].player, -loads);
}

// For loads that never reached the location's stock.
inline void LoseFreight(CityId location, int loads) {
  gCities[location].freightLost += loads;
  AddToLocationLedger(location, loads, LedgerColumn::Lost);
}

}  // namespace qv
