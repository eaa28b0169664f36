/*
 * Finds a depot that can motorize a unit and then hands over the vehicles.
 * CheckMotorizationVehicles stores its choice in the unit's supplyDumpCity, which
 * GiveMotorizationVehicles reads to decide whom to charge, so the check should run first. If that
 * depot cannot provide the full number, the vehicles come from the pool and may be fewer than
 * asked for.
 */
#include "game/turn/supply/motorization.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/data/unit_codes.h"
#include "game/log/messages.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kNearDepotDistance = 3;
constexpr int kPathBudget = 200;
constexpr int kMaxRouteCost = 100;
constexpr int kFreightPerIssuedTruck = 5;

bool CanTrucksDrive(Hex unitHex, Hex depotHex, Side side) {
  if (unitHex == depotHex) return true;
  // No hex costs less than 1, which saves the longest searches.
  if (MapHexSteps(unitHex, depotHex) > kMaxRouteCost) return false;
  const UnitId trucks = PrepareFreightTruckUnit(side, depotHex);
  HexPath path;
  if (FindMovePath(trucks, kPathBudget, unitHex, depotHex, &path, kMovePathOwnGround) <= 0) return false;
  int cost = 0;
  for (Hex hex : path) cost += FreightTruckCost(hex);
  return cost <= kMaxRouteCost;
}

// What the depots within reach have between them.
struct Gathered {
  std::int64_t freight = 0;
  std::int64_t trucks = 0;

  // For 100 trucks, either 900 freight alone will do, or 100 trucks together with 400 freight.
  bool Covers(std::int64_t needed) const {
    return freight >= 9 * needed || (trucks >= needed && freight >= 4 * needed);
  }
};

}  // namespace

bool CheckMotorizationVehicles(UnitId id, int trucksNeeded) {
  ShowTimedMessage(u"Checking on required vehicles for motorization");
  unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  const auto distanceTo = [&](CityId city) { return MapHexSteps(hex, CityHex(city)); };
  const auto isNear = [&](CityId city) { return city > 0 && distanceTo(city) <= kNearDepotDistance; };
  const auto choose = [&](CityId city) {
    unit.supplyDumpCity = city;
    return true;
  };

  std::vector<CityId> depots = DepotsOfSide(unit.player);
  // Near depots go first, otherwise in their old order, so that one with enough trucks ends the
  // search before paths to distant depots are worked out.
  std::ranges::stable_partition(depots, isNear);
  Gathered gathered;
  CityId best = 0;
  for (CityId candidate : depots) {
    const city_s& depot = gCities[candidate];
    if (depot.freight + depot.trucks <= 0 || !CanTrucksDrive(hex, depot.hex(), unit.player)) continue;
    gathered.freight += depot.freight;
    gathered.trucks += depot.trucks;
    if (depot.trucks >= trucksNeeded && isNear(candidate)) return choose(candidate);
    const bool isNearest = best == 0 || distanceTo(candidate) < distanceTo(best);
    // Four loads of freight stand for one truck: 240 freight and 45 trucks count as 105, enough
    // when 100 are needed. The depot must pass this alone, although the final test uses what all
    // reachable depots have gathered.
    if (isNearest && depot.freight / 4 + depot.trucks > trucksNeeded) best = candidate;
    if (isNear(best) && gathered.Covers(trucksNeeded)) return choose(best);
  }
  return gathered.Covers(trucksNeeded) && choose(best);
}

int GiveMotorizationVehicles(UnitId id, int count) {
  unit_s& unit = gUnits[id];
  city_s* depot = CityIds().contains(unit.supplyDumpCity) ? &gCities[unit.supplyDumpCity] : nullptr;
  // Turns freight and pool trucks into depot trucks, which the next step issues. For 40 vehicles,
  // a depot with 10 trucks and 300 freight pays 200 freight, rises to 50 trucks and ends with 10.
  // The pool is asked last, so it gives nothing up when the depot cannot pay.
  if (depot && depot->trucks < count && depot->freight >= kFreightPerIssuedTruck * count &&
      TakeTrucksFromPool(count, unit.player)) {
    depot->freight -= kFreightPerIssuedTruck * count;
    depot->trucks += count;
  }
  if (depot && depot->trucks >= count) {
    depot->trucks -= count;
  } else {
    count = std::min(count, TakeElementsFromPool(id, FindElementType108(), count, false));
    AdjustType108Pool(unit.player, -count);
  }

  unit.truck += count;
  gUnitSupply[id].depotVehiclesReceived[0] += count;
  // The new truck count must be in place before the requirement is set, and fNeed is copied into
  // the fuel after that.
  SetUnitSupplyRequirement(id);
  unit.vNeed = unit.truck;
  unit.fuel = unit.fNeed;
  return count;
}

}  // namespace qv
