// What a convoy, a train and a truck column can carry between two locations, and what they use up.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/freight/shipping/shipment.h"
#include "game/turn/supply/cargo_ships.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr int kLoadsPerShip = 5000;
constexpr int kSeaborneTrace = 300;
constexpr int kSafeSeaDivisor = 4;

// A line that costs more than this is congested.
constexpr int kFreeFlowingRailCost = 100;
constexpr int kFullPreparation = 100;
constexpr int kDeepSnow = 6;
constexpr int kBlizzardRailCost = 10;

constexpr int kRoadBudget = 200;
// A truck carries one load over a round trip of this cost.
constexpr int kTripCostPerTruck = 50;
constexpr int kLeastTrucksForEconomy = 100;
constexpr int kMostTrucksFromPool = 100;
constexpr int kFuelPerTruck = 2;

int RollShipsSunk(std::span<const Hex> route, int ships, int seaZone, Side side) {
  // The danger is rated along the order's path, which may be in use.
  const ScopedValue keptPath(gGame.movePath);
  const ScopedValue keptLength(gGame.movePathCount);
  SetOrderMovePath(route);
  SeaPathDanger();
  if (CountEnemyPortsInSeaArea(seaZone, side) == 0) EaseVoyageDanger(kSafeSeaDivisor);
  return std::min(DamageNavalTaskForce(0, ships, seaZone), ships);
}

int WinterRailCost(const hexData_s& hex, int congestion) {
  if (hex.nation != kNationSovietUnion) return 0;
  if (hex.weather == kWeatherBlizzard) return hex.snow + kBlizzardRailCost;
  return hex.snow >= kDeepSnow ? hex.snow / 2 : congestion;
}

int RailCost(const Shipment& shipment, std::span<const Hex> line) {
  const UnitId railwayHq = FindKind6UnitAtLocation(shipment.destination, /*loadedOnly=*/false);
  const bool managed = railwayHq > 0 && gUnits[railwayHq].comPrep >= kFullPreparation;
  const int relief = managed ? HqRailRepairPoints(railwayHq) + 300 : 100;
  const bool winter = SuffersFirstWinter(gCities[shipment.source].player);
  int cost = 0;
  for (Hex hex : line) {
    const int congestion = Fraction(RailTrafficCost(hex) - 1, 100, relief);
    cost += 1 + congestion + (winter ? WinterRailCost(gHexes[hex], congestion) : 0);
  }
  return std::max(cost, 1);
}

// Answers the loads that the rail points of the two ends and of the donors cover.
int PayRailPoints(const Shipment& shipment, int amount, int cost) {
  int rest = amount;
  const auto draw = [&](CityId payer, int price) {
    std::int32_t& points = gCities[payer].railPoints;
    if (points >= price) {
      points -= price;
      rest = 0;
    } else {
      rest -= std::clamp(Fraction(std::exchange(points, 0), kFreeFlowingRailCost, cost), 0, rest);
    }
  };
  draw(shipment.source, rest);
  if (rest > 0) draw(shipment.destination, rest);
  while (rest > 0) {
    const CityId donor = FindRailPointsDonor(shipment.source);
    if (donor == 0) break;
    draw(donor, Fraction(rest, MapHexSteps(CityHex(donor), CityHex(shipment.source)) + 100, 100));
  }
  return amount - rest;
}

bool IsIceRoad(Hex from, Hex to) {
  return GetHexSeaZone(from) == kSeaZoneLadoga && GetHexSeaZone(to) == kSeaZoneLadoga &&
         IceStateWaterKind1() == kFrozenSolid;
}

std::optional<int> RoadTripCost(const city_s& from, Hex to) {
  const UnitId trucks = PrepareFreightTruckUnit(from.player, from.hex());
  HexPath road;
  if (FindMovePath(trucks, kRoadBudget, from.hex(), to, &road, kMovePathOwnGround) == kNoPath) return std::nullopt;
  int cost = FreightTruckCost(from.hex());
  for (Hex hex : road) cost += FreightTruckCost(hex);
  return 2 * cost;
}

// Spares the search for a road when no truck could drive it: the pool helps only a stocked source on a short trip.
bool IsRoadHopeless(const Shipment& shipment, bool insteadOfShips) {
  const city_s& from = gCities[shipment.source];
  const int distance = MapHexSteps(from.hex(), CityHex(shipment.destination));
  const bool poolMayHelp = 2 * (distance + 1) < kTripCostPerTruck && from.freight > kFreightPerPoolTruck;
  const bool ownMayDrive = from.trucks > 0 && (!shipment.weeklyDepotRun || insteadOfShips);
  return distance >= kRoadBudget || (!poolMayHelp && !ownMayDrive);
}

bool DrawTrucksFromPool(CityId id, int trucks) {
  city_s& city = gCities[id];
  if (city.freight <= kFreightPerPoolTruck * std::int64_t{trucks} || !TakeTrucksFromPool(trucks, city.player)) {
    return false;
  }
  city.trucks += trucks;
  SpendFreight(id, trucks, FreightUsage::DepotTrucks);
  return true;
}

void SendTrucks(CityId id, int trucks) {
  PutTrucksOnRoad(id, trucks);
  city_s& city = gCities[id];
  const int fuel = kFuelPerTruck * trucks;
  if (city.fuelStore >= fuel) {
    city.fuelStore -= fuel;
  } else if (AdjustFuelPool(city.player, 0) >= fuel) {
    AdjustFuelPool(city.player, -fuel);
  }
}

// A port that a convoy reaches is traced at the length of the voyage, unless it is traced more closely already.
void TraceBySea(Hex port, int voyage) {
  if (!gSupplyTrace.contains(port)) return;
  int& trace = gSupplyTrace[port];
  if (trace < 1 || trace > voyage + kSeaborneTrace) trace = voyage + kSeaborneTrace;
}

// The loads that the fleet can carry, as far as the ports at both ends can handle them.
int CargoLoaded(const Shipment& shipment, int fleet) {
  const int wanted = std::max(shipment.amount / kLoadsPerShip, 1);
  const int carriable = fleet < wanted ? Fraction(shipment.amount, fleet, wanted) : shipment.amount;
  return std::min({carriable, gCities[shipment.source].portPoints, gCities[shipment.destination].portPoints});
}

// The loads that go by truck at the trip's cost, the source's trucks eked out from the pool. A shipment in place of
// ships, or one whose missing trucks the pool makes up, may count as sent even when no truck leaves.
int SendByTruck(const Shipment& shipment, int cost, bool iceRoad, bool insteadOfShips) {
  const city_s& from = gCities[shipment.source];
  const Hex to = CityHex(shipment.destination);
  const auto trucksFor = [cost](int loads) { return Fraction(loads, cost, kTripCostPerTruck) + 1; };
  int amount = gSupplyTrace.get(to) < kTracePerMovePoint ? shipment.amount / 10 : shipment.amount;
  int need = trucksFor(amount);
  // What gets through even when the source's own trucks stay at home.
  int assured = 0;
  if (need <= amount && from.trucks < need) {
    const int missing = need - from.trucks;
    if (DrawTrucksFromPool(shipment.source, iceRoad ? missing : std::min(missing, kMostTrucksFromPool)))
      assured = amount;
  }
  if (from.trucks < need) {
    amount = Fraction(amount, from.trucks, need);
    need = trucksFor(amount);
    if (insteadOfShips) assured = amount;
  }
  if (amount < 1 || shipment.weeklyDepotRun || amount > need) return assured;
  SendTrucks(shipment.source, std::min(need, from.trucks));
  return amount;
}

}  // namespace

std::optional<int> ShipBySea(const Shipment& shipment, int seaZone) {
  city_s& from = gCities[shipment.source];
  city_s& to = gCities[shipment.destination];
  const int fleet = AdjustType95Pool(from.player, 0, seaZone);
  if (fleet < 1 || !AreZonesLinked(seaZone, GetHexSeaZone(to.hex()))) return std::nullopt;
  HexPath route;
  const int length = FindSeaRoute(from.hex(), to.hex(), &route, kSeaRouteBudget);
  if (length < 0) return std::nullopt;
  TraceBySea(to.hex(), length);

  const int loaded = CargoLoaded(shipment, fleet);
  const int ships = std::clamp(loaded / kLoadsPerShip, 1, fleet);
  const int afloat = ships - RollShipsSunk(route, ships, seaZone, from.player);
  const int landed = Fraction(loaded, afloat, ships);
  if (landed < loaded && shipment.counted && to.depot != kDepotNone) LoseFreight(shipment.destination, loaded - landed);

  AdjustType95Pool(from.player, -afloat, seaZone);
  from.portPoints -= landed;
  to.portPoints -= landed;
  gLastShipmentBySea = true;
  return landed;
}

int ShipByRail(const Shipment& shipment, std::span<const Hex> line) {
  const int cost = RailCost(shipment, line);
  if (shipment.counted) {
    const Side side = gCities[shipment.source].player;
    int interdiction = 0;
    for (Hex hex : line) interdiction += EnemyInterdictionAt(hex, side) / kInterdictionPerLevel;
    gCities[shipment.destination].lossRate = static_cast<std::uint8_t>(std::min(interdiction, UINT8_MAX));
  }
  const bool congested = shipment.counted && cost > kFreeFlowingRailCost;
  const int amount = congested ? Fraction(shipment.amount, kFreeFlowingRailCost, cost) + 1 : shipment.amount;
  if (amount < 2) return 0;
  const int moved = PayRailPoints(shipment, amount, cost);
  for (Hex hex : line) AddRailUsage(hex, moved / 2);
  return congested ? -moved : moved;
}

int ShipByTruck(const Shipment& shipment, bool insteadOfShips) {
  city_s& from = gCities[shipment.source];
  const Hex to = CityHex(shipment.destination);
  if (!shipment.counted && AdjustType108Pool(from.player, 0) + from.trucks < kLeastTrucksForEconomy) return 0;
  const bool iceRoad = IsIceRoad(from.hex(), to);
  if (!iceRoad && IsRoadHopeless(shipment, insteadOfShips)) return 0;
  const std::optional<int> cost = iceRoad ? 2 * MapHexSteps(from.hex(), to) : RoadTripCost(from, to);
  if (!cost) return 0;
  return SendByTruck(shipment, *cost, iceRoad, insteadOfShips);
}

}  // namespace qv
