// The trucks that take freight from a depot to a unit.

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/shipping/shipment.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr int kFarthestHandDelivery = 3;
constexpr int kAirBaseLowFuel = 10'000;
constexpr int kAirBaseLowAmmo = 4000;
// Serves both as the budget of the path search and as the cost from which a remembered route is no
// longer reused.
constexpr int kRouteBudget = 100;
constexpr int kMostCostPerHex = 4;
constexpr int kBlizzardRoadCost = 8;
constexpr int kMostHalvings = 10;
constexpr int kMostMovedToHalve = 50;

// Outlives the single delivery, so that a second load from the same depot can reuse the cost found
// for the first.
Table<DeliveryRoute, kUnitSlots> gDeliveryRoutes;

// Works out one shipment. The amount and the trucks needed shrink together as shortages appear,
// and the depot, unit, supply record and route are references, so each booking changes the game at
// once. Make one per shipment and call Run once.
class Delivery {
 public:
  Delivery(CityId depot, UnitId unit, int slot, int amount)
      : depotId_(depot),
        depot_(gCities[depot]),
        unit_(gUnits[unit]),
        record_(gUnitSupply[unit]),
        route_(gDeliveryRoutes[unit]),
        side_(unit_.player),
        slot_(slot),
        hex_(GetUnitHex(unit)),
        distance_(MapHexSteps(hex_, depot_.hex())),
        amount_(amount) {}

  // Answers the loads that get through. Short trips go by hand; for the rest it settles the route,
  // then the trucks, then the fuel, since each stage needs the figures of the one before.
  int Run(bool sameDepotAsLast, bool lendUnitTrucks) {
    record_.traceAtShipment = gSupplyTrace.get(hex_) / kTracePerMovePoint;
    record_.depotRange[slot_] = distance_;
    record_.depotMp[slot_] = std::max(record_.depotMp[slot_], distance_);
    if (NeedsNoTrucks()) return DeliverByHand();

    cost_ = std::max(route_.pathCost, distance_);
    // The stored cost is reused only for the depot used last, and only if it is at least 1 and the
    // cost is below the budget. Otherwise the road is searched again.
    if (!sameDepotAsLast || route_.pathCost < 1 || cost_ >= kRouteBudget) {
      const int steps = SurveyRoute();
      // Zero steps means that no trucks are needed and the whole amount arrives; a negative answer
      // means that nothing does.
      if (steps < 1) return steps == 0 ? amount_ : 0;
    }
    route_.pathCost = record_.depotMp[slot_] = cost_;
    // Trucks are reckoned for the way there and back: 200 loads at cost 10 give 200 * 20 / 100 + 1
    // = 41. The added one keeps the need above zero for tiny loads.
    need_ = std::max(Fraction(amount_, 2 * cost_, 100) + 1, 1);
    if (Shortfall() > 0) FindMoreTrucks(lendUnitTrucks);
    return Dispatch();
  }

 private:
  bool IsAirBase() const { return unit_.hq == kHqAirBase; }
  int Shortfall() const { return need_ - depot_.trucks; }

  // Three tests must hold together: the unit is near or is an air base running low, the depot has
  // at least twice the amount (waived for air transport), and the unit's hex is traced or at most
  // one step away.
  bool NeedsNoTrucks() const {
    const bool urgent = IsAirBase() && gGame.mapMode != MapMode::Logistics &&
                        (unit_.fuel < kAirBaseLowFuel || unit_.ammo < kAirBaseLowAmmo);
    const bool stocked = gGame.mapMode == MapMode::AirTransport || depot_.freight / 2 >= amount_;
    return (distance_ <= kFarthestHandDelivery || urgent) && stocked && (IsHexTraced(hex_) || distance_ <= 1);
  }

  // The carts that do the work eat half as much as they carry.
  int DeliverByHand() {
    const int interdiction = EnemyInterdictionAt(hex_, side_) + EnemyInterdictionAt(depot_.hex(), side_);
    if (RandomFromOne(10) < interdiction) route_.interdiction = (interdiction + RandomFromOne(20)) / 10;
    route_.pathCost = record_.depotMp[slot_] = distance_;
    // The charge of half the load falls on the side's pool and the depot alike, and is waived if
    // the pool is smaller than the load. The unit gets the full amount either way.
    if (gGame.mapMode != MapMode::AirTransport && AdjustSupplyPool(side_, 0) >= amount_ && IsHexTraced(hex_)) {
      AdjustSupplyPool(side_, -(amount_ / 2));
      SpendFreight(depotId_, amount_ / 2, FreightUsage::OtherDepots);
    }
    return amount_;
  }

  int RoadCost(Hex hex) const {
    if (!SuffersFirstWinter(side_)) return FreightTruckCost(hex);
    const int blizzard = HexByte52(hex) == kWeatherBlizzard ? kBlizzardRoadCost : 0;
    return FreightTruckCost(hex) + WeatherMoveCost(kMoveClassMotorized, hex) + blizzard;
  }

  // Finds the route's cost and interdiction, and answers as the path search does.
  int SurveyRoute() {
    HexPath road;
    const UnitId trucks = PrepareFreightTruckUnit(side_, depot_.hex());
    const int steps = FindMovePath(trucks, kRouteBudget, hex_, depot_.hex(), &road, kMovePathOwnGround);
    if (steps < 1) return steps;
    cost_ = 0;
    for (Hex hex : road) cost_ += RoadCost(hex);
    // The unit's own hex is appended after the costs are summed, so this entry counts for
    // interdiction alone.
    road.push_back(hex_);
    // Caps dear terrain at 4 points a hex: a road of 5 steps costs at most 4 * 6 = 24.
    cost_ = std::min(cost_, kMostCostPerHex * (steps + 1));
    route_.interdiction = 0;
    for (Hex hex : road) {
      if (const int level = EnemyInterdictionAt(hex, side_); level > 0) {
        // The random part turns tenths into a chance: level 3 adds 1 three times in ten, and level
        // 12 adds 1, or 2 twice in ten.
        route_.interdiction += (RandomBelow(10) + level) / 10;
      }
    }
    return steps;
  }

  // Trucks that run part-loaded carry half as much.
  void CutTo(int amount) {
    amount_ = amount;
    need_ = Fraction(amount_, 2 * cost_, 50) + 1;
  }

  // Scales the load to the trucks at hand. The need worked out afterwards can still exceed them,
  // which is why SendDepotTrucks clamps what it sends.
  void CutToDepotTrucks() {
    CutTo(Fraction(amount_, depot_.trucks, need_));
    need_ = std::max(need_, 1);
  }

  // The caller picks by reference whose count of used trucks grows, the unit's or the depot's.
  void LendUnitTrucks(int trucks, std::int32_t& usedCount) {
    unit_.truck -= trucks;
    usedCount += trucks;
    gCitySupply[depotId_].unitTrucksLent += trucks;
  }

  bool CanPoolHelp() const {
    return AdjustType108Pool(side_, 0) >= Shortfall() && depot_.temporaryDepot == 0 &&
           TrucksAvailableAtLocation(depotId_) >= need_;
  }

  // Tries the full shortage, then a half and a quarter, cutting the load alike: 12 trucks for 100
  // loads, then 6 for 50, then 3 for 25. Each try must fit the depot's freight and truck capacity.
  void DrawPoolTrucks() {
    for (int divisor : {1, 2, 4}) {
      const int trucks = Shortfall() / divisor;
      const int amount = amount_ / divisor;
      const bool affordable = depot_.freight > amount + kFreightPerPoolTruck * trucks;
      if (!affordable || TrucksAt(depotId_) + trucks > TruckCapacity(depotId_)) continue;
      // Taking the trucks changes the pool, so it stands last, after every test that could reject
      // this try.
      if (AdjustType108Pool(side_, 0) <= trucks || !TakeTrucksFromPool(trucks, side_)) continue;
      depot_.trucks += trucks;
      SpendFreight(depotId_, trucks, FreightUsage::DepotTrucks);
      amount_ = amount;
      return;
    }
    CutToDepotTrucks();
  }

  // A motorized unit below a third of its fuel need lends readily if the caller allows it and it
  // has not moved too far. Any other unit must hold more than a quarter of its vehicle need on top
  // of the trucks wanted.
  bool CanUnitHelp(bool lendUnitTrucks) const {
    const bool runningDry = lendUnitTrucks && unit_.motorized > 0 && unit_.fuel < unit_.fNeed / 3;
    return (runningDry && unit_.truck > 2 * Shortfall() && unit_.moved < kMostMovedToLendTrucks) ||
           unit_.truck > unit_.vNeed / 4 + need_;
  }

  void FindMoreTrucks(bool lendUnitTrucks) {
    if (const int spare = unit_.truck - unit_.vNeed / 2; IsAirBase() && spare > 0) {
      LendUnitTrucks(spare, unit_.trucksUsed);
    }
    // Each pass asks the pool first and then the unit. If neither can help, load and need are
    // halved and both are asked again, until the halvings run out or the unit has too few trucks
    // or has moved too far.
    for (int halvings = 0; Shortfall() > 0; ++halvings) {
      if (CanPoolHelp()) return DrawPoolTrucks();
      if (CanUnitHelp(lendUnitTrucks)) {
        unitDrives_ = true;
        // With 50 trucks, a need of 30 and 10 to lend, 40 remain, so the trucks are booked to the
        // depot. With 35 only 25 would remain, and they are booked to the unit.
        const bool surplus = unit_.truck - Shortfall() > unit_.vNeed;
        return LendUnitTrucks(Shortfall(), surplus ? depot_.trucksUsed : unit_.trucksUsed);
      }
      if (unit_.truck <= need_ / 4 || unit_.moved > kMostMovedToHalve || halvings >= kMostHalvings) {
        return CutToDepotTrucks();
      }
      amount_ /= 2;
      need_ = std::max(need_ / 2, 1);
    }
  }

  // A unit that is short of vehicles keeps the trucks that come to it.
  void SendDepotTrucks() {
    const int sent = std::clamp(depot_.trucks, 0, need_);
    // A unit that needs 30 vehicles, has 20 and counts 4 as used keeps 6 of 10 trucks sent; the
    // other 4 go to the depot's used count.
    const int kept = std::clamp(unit_.vNeed - unit_.trucksUsed - unit_.truck, 0, sent);
    depot_.trucks -= sent;
    depot_.trucksUsed += sent - kept;
    unit_.trucksUsed += kept;
    record_.depotVehiclesReceived[slot_] += kept;
  }

  // Draws on the depot's fuel store first. The rest is charged to both the side's fuel pool and
  // the depot's freight, which must cover it on top of the load.
  bool PayFuel() {
    const int fromStore = std::clamp(depot_.fuelStore, 0, need_);
    depot_.fuelStore -= fromStore;
    const int rest = need_ - fromStore;
    if (rest == 0) return true;
    if (AdjustFuelPool(side_, 0) < rest || depot_.freight < amount_ + rest) return false;
    AdjustFuelPool(side_, -rest);
    SpendFreight(depotId_, rest, FreightUsage::DepotFuel);
    return true;
  }

  int Dispatch() {
    const int fuel = Fraction(need_, 12, 10);
    // Summed in 64 bits, so that two large stocks cannot overflow.
    const std::int64_t stock = std::int64_t{depot_.fuelStore} + depot_.freight;
    if (fuel > stock - amount_) CutTo(std::min(amount_, Fraction(amount_, stock, fuel)));
    // Nothing has been booked for this trip's dispatch yet. A headquarters also refuses a trip
    // that would take more trucks than it brings loads.
    if (amount_ < 1 || need_ < 1 || (amount_ < need_ && unit_.hq > kHqNone)) return 0;
    depot_.commitCountThisTurn += need_;
    gGame.trucksUsed[side_] += need_;
    if (!unitDrives_) SendDepotTrucks();
    if (!PayFuel()) amount_ /= 4;
    // PayFuel may have spent freight, so the answer is held to what the depot still has.
    return std::clamp(depot_.freight, 0, amount_);
  }

  // Fields are initialized in this order: the side reads the unit, and the distance reads both the
  // hex and the depot. Moving one above its source would read it too early.
  CityId depotId_;
  city_s& depot_;
  unit_s& unit_;
  supply_s& record_;
  DeliveryRoute& route_;
  Side side_;
  int slot_;
  Hex hex_;
  int distance_;
  int amount_;
  int cost_ = 0;  // of the way there, in move points
  int need_ = 0;  // trucks
  bool unitDrives_ = false;
};

}  // namespace

DeliveryRoute& UnitDeliveryRoute(UnitId unit) { return gDeliveryRoutes[unit]; }

// A cost of -1 is below 1, so the first trip afterwards has to survey its road.
void ResetDeliveryRoutes() { gDeliveryRoutes.fill({-1, -1}); }

int ShipFreightFromDepot(CityId location, UnitId unit, int amount, bool lendUnitTrucks) {
  if (!CityIds().contains(location)) return 0;
  amount = std::min(amount, gCities[location].freight);
  if (amount < 1 || DistanceUnitToHex(unit, CityHex(location)) > DeliveryRange(gUnits[unit].player)) return 0;
  // Must be read before the slot is assigned, because that call overwrites the unit's last depot.
  const bool sameDepotAsLast = gUnits[unit].supplyDumpCity == location;
  const int slot = AssignUnitSupplySlot(unit, location);
  return slot < 0 ? 0 : Delivery(location, unit, slot, amount).Run(sameDepotAsLast, lendUnitTrucks);
}

// Takes the first slot that already names the location, is empty, or names a depot whose freight
// received and lost add up to less than 1. A slot with traffic for another depot is passed over.
int AssignUnitSupplySlot(UnitId unit, CityId location) {
  if (location < 1) return -1;
  supply_s& record = gUnitSupply[unit];
  for (int slot : IdRange(0, kDepotSlots)) {
    if (record.depotCity[slot] != location) {
      if (record.depotCity[slot] != 0 && record.depotFreightReceived[slot] + record.depotFreightLost[slot] >= 1)
        continue;
      record.depotCity[slot] = location;
      // Zero makes Run survey the road instead of trusting a cost that belongs to another depot.
      gDeliveryRoutes[unit].pathCost = 0;
    }
    gUnits[unit].supplyDumpCity = location;
    return slot;
  }
  return -1;
}

// The unit's own depots compete by recorded cost, and on a tie the earlier slot wins. The wider
// search by distance runs only when none of them has enough trucks.
CityId FindVehicleDepot(Hex hex, int count, Side side, UnitId unit) {
  const auto holdsTrucks = [=](CityId id) { return gCities[id].player == side && TrucksAt(id) >= count; };
  const supply_s& record = gUnitSupply.get(unit);
  CityId closest = 0;
  int lowestCost = 9999;
  for (int slot : IdRange(0, kDepotSlots)) {
    const CityId id = record.depotCity[slot];
    if (!CityIds().contains(id) || !holdsTrucks(id) || record.depotMp[slot] >= lowestCost) continue;
    closest = id;
    lowestCost = record.depotMp[slot];
  }
  return closest > 0 ? closest : LocationList().Nearest(hex, holdsTrucks);
}

}  // namespace qv
