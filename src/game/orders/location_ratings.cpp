/*
 * Computes two figures for places on the map: the threat of interdiction to a city's stocks, and
 * the manpower centres of one nation that a side holds.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {

int LocationStockRating(Hex hex) {
  constexpr int kHighest = 9;
  constexpr int kStockPerLevel = 2000;
  const CityId id = HexCityId(hex);
  const city_s& city = gCities.get(id);
  if (id < 1 || !IsPlayingSide(city.player)) return 0;

  // Interdiction of 45 gives level 4, and goods of 7,000 give level 3, so the rating is 4 + 3 - 2
  // = 5. If either level is 0 the rating is 0.
  const int interdiction = std::min(gHexes[hex].interdiction[OtherSide(city.player)] / 10, kHighest);
  const auto& ledger = gCitySupply[id].ledger;
  const std::int64_t loads =
      std::int64_t{city.freight} + ledger[kLedgerReceived] + ledger[kLedgerUsed] + ledger[kLedgerToUnits];
  const std::int64_t goods = loads / kLoadsPerTon + city.trucks + city.trucksUsed;
  // The clamp comes before the cast, so a large 64-bit total can't overflow the int.
  const int stock = static_cast<int>(std::clamp<std::int64_t>(goods / kStockPerLevel, 0, kHighest));
  return interdiction == 0 || stock == 0 ? 0 : std::min(interdiction + stock - 2, kHighest);
}

int CityElementClassCount(NationId nation, Side side) {
  int count = 0;
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || city.nat != nation) continue;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (gGroundElements.get(city.factory[slot]).type == kClassManpower) count += city.fNum[slot];
    }
  }
  return count;
}

}  // namespace qv
