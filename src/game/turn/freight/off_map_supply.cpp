// Supply for the forces that are held in the East Front box.

#include <cstdint>

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/off_map_supply.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// Charges Axis depots and pools for the air groups whose delay is kDelayEastFront, and sets the
// priority of the units with that delay. SupplyStrategicAirGroups tries three draws for each such
// group, and DrawForAirGroup finds a depot through FindAxisSupplyDepot before it takes anything.
// The pool to charge is passed in as a function, and a call with 0 reads its level.
// SetHeldUnitsPriority shares none of this and works from the front line value and chance.
constexpr int kBaseLineRows = 115;
constexpr int kWellStockedDepot = 10'000;
constexpr int kFarthestDepot = 999;

int TrucksFor(int loads) { return loads / 5 + 1; }

bool IsAxisDepotWith(const city_s& city, int loads) {
  return city.player == kSideAxis && city.depot != kDepotNone && city.freight >= loads && IsHexTraced(city.hex());
}

// Tops up its trucks from the pool if need be.
bool CanDeliver(city_s& city, int loads) {
  const int trucks = TrucksFor(loads);
  // Taking trucks from the pool comes last in the condition because it changes the pool; a city
  // that fails an earlier test must not cost any.
  if (city.trucks < trucks && IsAxisDepotWith(city, loads) && IsOnRailNetwork(city.hex()) &&
      TakeTrucksFromPool(trucks, kSideAxis)) {
    city.trucks += trucks;
  }
  // A city that already has the trucks passes without being a depot or on the rail network.
  return city.player == kSideAxis && IsHexTraced(city.hex()) && city.trucks >= trucks && city.freight >= loads;
}

void DrawForAirGroup(int loads, int (*adjustPool)(Side, int)) {
  if (adjustPool(kSideAxis, 0) <= loads) return;
  const CityId id = FindAxisSupplyDepot(0, loads);
  const int trucks = TrucksFor(loads);
  city_s& depot = gCities[id];
  if (id == 0 || depot.trucks < trucks) return;
  AdjustFuelPool(kSideAxis, -(loads / 8));
  // A tenth is lost on the way: of 95 loads, 9 are lost and 86 delivered. The pool pays only for
  // the 86, and the trip burns 11 fuel.
  LoseFreight(id, loads / 10);
  const int delivered = loads - loads / 10;
  SendFreightToUnits(id, delivered);
  adjustPool(kSideAxis, -delivered);
  PutTrucksOnRoad(id, trucks);
}

}  // namespace

void SupplyStrategicAirGroups() {
  if (gGame.scalingApplied == 0) return;
  const LocationList locations;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].delay != kDelayEastFront) continue;
    DrawForAirGroup(AirGroupFuelNeed(id) / 200, AdjustFuelPool);
    DrawForAirGroup(AirGroupAmmoNeed(id) / 200, AdjustSupplyPool);
    DrawForAirGroup(AirGroupCrewSupply(id) / 500, AdjustSupplyPool);
  }
}

CityId FindAxisSupplyDepot(UnitId unit, int amount) {
  const CityId own = unit > 0 ? gUnits[unit].supplyDumpCity : 0;
  if (CityIds().contains(own) && CanDeliver(gCities[own], amount)) return own;

  const Hex base{gGame.axisBaseColumn, gGame.mapLimits.north + RandomBelow(kBaseLineRows)};
  const LocationList locations;
  CityId nearest = 0;
  int shortest = kFarthestDepot;
  for (CityId id : locations.All()) {
    const city_s& city = gCities[id];
    if (!IsAxisDepotWith(city, amount)) continue;
    // A depot with less than 10,000 freight counts as four times as far, so one at 20 hexes ranks
    // as 80 and loses to a well stocked one at 79.
    const int distance = MapHexSteps(base, city.hex()) * (city.freight < kWellStockedDepot ? 4 : 1);
    if (distance >= shortest) continue;
    nearest = id;
    shortest = distance;
  }
  return nearest;
}

void SetHeldUnitsPriority() {
  // One draw pushes the value up and the next pulls it down, so results near frontLine are
  // likelier than the extremes.
  int front = gGame.frontLine + RandomBelow(gGame.frontLine / 2);
  front -= RandomBelow(gGame.frontLine / 2);
  int priority = 5;
  if (front >= FrontConditionThreshold(2)) {
    priority = RandomBelow(4) + 2;
  } else if (front >= FrontConditionThreshold(1)) {
    priority = RandomBelow(2) + 4;
  }
  for (UnitId id : UnitIds()) {
    if (gUnits[id].delay == kDelayEastFront) gUnits[id].priority = static_cast<std::int8_t>(priority);
  }
}

}  // namespace qv
