// Filling a location's air base and its supply store.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// An air base gets a ton for each load that its own location hands over.
void TopUpAirBase(CityId location, UnitId base, std::int32_t& stock, int need, int (*adjustPool)(Side, int)) {
  const int loads = need / kPoundsPerTon + 1;
  if (need < 1 || gCities[location].freight < loads) return;
  SendFreightToUnits(location, loads);
  adjustPool(gCities[location].player, -loads);
  if (const int slot = AssignUnitSupplySlot(base, location); slot >= 0) {
    gUnitSupply[base].depotFreightReceived[slot] += loads;
  }
  RecordFreightStat(base, loads, FreightStat::SupplyReceived);
  stock += kPoundsPerTon * loads;
}

bool IsStockedDepotOf(CityId id, Side side) {
  const city_s& city = gCities.get(id);
  return id > 0 && city.depot != kDepotNone && city.player == side && city.freight > 0;
}

void StoreSupplyFromPool(CityId source, CityId location, Side side, int loads) {
  AdjustSupplyPool(side, -loads);
  ApplyFreightLosses(source, location, loads, /*counted=*/false);
  gCities[location].supplyStore += loads;
}

// What one depot sends of the pool's supply towards a location.
struct PoolShipment {
  int moved = 0;           // loads, taken from the pool and stored at the location
  bool congested = false;  // the way was full, and nothing more goes this time
};

// The depot's freight goes by truck to the location's air base unit where it has one, else over the freight network.
PoolShipment ShipPoolSupplyFrom(CityId source, CityId location, UnitId base, int wanted) {
  city_s& city = gCities[location];
  const city_s& from = gCities[source];
  wanted = std::min(from.freight, wanted);
  const int carried = base > 0 ? ShipFreightFromDepot(source, base, wanted, /*lendUnitTrucks=*/false)
                               : ShipFreightBetweenLocations(source, location, wanted, from.depot, /*counted=*/true);
  const int moved = std::min(std::abs(carried), from.freight);
  city.freightSource = static_cast<std::uint16_t>(moved > 0 ? source : 0);
  SpendFreight(source, moved, FreightUsage::Misc);
  StoreSupplyFromPool(source, location, city.player, moved);
  if (moved > 0) {
    AddGameEvent(LogCategory::Supply, u"%s ships %d supply from pool to %s", from.name, moved / kLoadsPerTon,
                 city.name);
  }
  return {moved, carried < 0};
}

}  // namespace

void SupplyAirBaseAtLocation(CityId location) {
  const UnitId id = gCities[location].abUnit;
  if (!UnitIds().contains(id)) return;
  unit_s& base = gUnits[id];
  const int ammoDivisor = kMaxSupplyPriority + 1 - std::clamp<int>(base.priority, 0, kMaxSupplyPriority);
  TopUpAirBase(location, id, base.fuel, base.fNeed - base.fuel, AdjustFuelPool);
  TopUpAirBase(location, id, base.ammo, (base.aNeed - base.ammo) / ammoDivisor, AdjustSupplyPool);
  TopUpAirBase(location, id, base.sup, base.sNeed - base.sup, AdjustSupplyPool);
}

int ShipSupplyFromPoolToLocation(CityId location, int amount) {
  const city_s& city = gCities[location];
  if (AdjustSupplyPool(city.player, 0) < amount) return 0;
  const UnitId base = UnitIds().contains(city.abUnit) ? city.abUnit : 0;
  int total = 0;
  std::vector<CityId> failed;
  for (CityId last = 0; total < amount;) {
    const CityId id = FindSupplyDepotForUnit(base > 0 ? 0 : location, base, 0);
    if (id == std::exchange(last, id) || !IsStockedDepotOf(id, city.player) || std::ranges::count(failed, id) > 0)
      break;
    const PoolShipment shipment = ShipPoolSupplyFrom(id, location, base, amount - total);
    total += shipment.moved;
    if (shipment.moved <= 0) failed.push_back(id);
    if (shipment.congested) break;
  }
  return total;
}

void FillLocationSupplyStore(Side side, CityId location, int amount) {
  while (amount > 0) {
    const CityId id = FindSupplyDepotForUnit(location, 0, 0);
    if (!IsStockedDepotOf(id, side)) return;
    const city_s& source = gCities[id];
    const int carried =
        ShipFreightBetweenLocations(id, location, std::min(source.freight, amount), source.depot, /*counted=*/true);
    StoreSupplyFromPool(id, location, side, std::abs(carried));
    if (carried < 1) return;
    amount -= carried;
  }
}

}  // namespace qv
