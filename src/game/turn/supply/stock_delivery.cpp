/*
 * Moves ammunition, fuel, supplies and vehicles from depots to one unit and keeps pools, depot
 * freight, ledgers and unit records in step. A delivery chooses a depot, ships from it, books the
 * freight out, lowers the side's pool, rolls for losses on the road and credits the unit with what
 * survives. The depot choice is kept in the unit's supplyDumpCity, where a negative value stands
 * for a failed search. Deliveries that cannot go on leave a shortage mark with the pass
 * percentage, and an earlier mark is not overwritten.
 */
#include "game/turn/supply/stock_delivery.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/element_pools.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/freight_ledger.h"

namespace qv {
namespace {

constexpr int kLoadsPerTruck = 5;
constexpr int kLoadsLostWithVehicle = 5;
constexpr int kFreightPerReturnedTruck = 4;
// With this many trucks in the pool and loads in the depot, nothing is rationed.
constexpr int kAbundance = 100'000;

// What is already lost needs no roll, so each loss shortens the run.
int RollSurvivors(UnitId unit, CityId depot, int count, bool areVehicles) {
  // With 10 loads and losses on the first two rolls, the run ends after 8 rolls and answers 8.
  for (int roll = 0; roll < count; ++roll) {
    if (RollTruckLoss(unit, depot, areVehicles)) --count;
  }
  return count;
}

void BookArrival(UnitId unit, CityId depot, int arrived, int lost) {
  if (lost > 0) {
    RecordFreightStat(unit, lost, FreightStat::SupplyLost);
    // BookFreightToUnit has already entered the shipment under ToUnits, so the lost loads are
    // moved from that column to Lost.
    AddToLocationLedger(depot, -lost, LedgerColumn::ToUnits);
    AddToLocationLedger(depot, lost, LedgerColumn::Lost);
  }
  RecordFreightStat(unit, arrived, FreightStat::SupplyReceived);
}

// The unit's own depot while that has the trucks, else the best other; 0 when there is none.
CityId ChooseDepot(UnitId id, const Stock& stock, int loads) {
  unit_s& unit = gUnits[id];
  const bool isAmmo = stock.held == kAmmoStock.held;
  // An earlier search found nothing, so the costly search is not repeated until something resets
  // the field.
  if (unit.supplyDumpCity < 0) return 0;
  // The division rounds down: 23 loads ask for 4 trucks.
  if (unit.supplyDumpCity > 0 && TrucksAvailableAtLocation(unit.supplyDumpCity) >= loads / kLoadsPerTruck) {
    if (isAmmo) gUnitSupply[id].noFreightAt = 0;
    return unit.supplyDumpCity;
  }
  const CityId depot = FindSupplyDepotForUnit(0, id, loads);
  if (depot <= 0) {
    unit.supplyDumpCity = -1;
  } else if (!isAmmo) {
    gUnitSupply[id].noFreightAt = 0;
  }
  return depot;
}

// Notes why a depot sent nothing.
void MarkEmptyShipment(UnitId id, CityId depot, int wanted, bool shortOfOtherTrucks, int percent) {
  supply_s& record = gUnitSupply[id];
  if (shortOfOtherTrucks || AdjustType108Pool(gUnits[id].player, 0) + gCities[depot].trucks < wanted) {
    MarkShortage(record.noTrucksAt, percent);
  } else if (gCities[depot].freight < wanted) {
    MarkShortage(record.noFreightAt, percent);
  }
}

// The smaller the divisor, the larger the request. For a need of 100, abundance gives 51 vehicles,
// a motorized unit gets 26 up to the 60 percent pass and 17 after it, and others get 13. The added
// one keeps the request above zero when the need is small.
int VehiclesWanted(const unit_s& unit, int percent) {
  const bool abundant =
      AdjustType108Pool(unit.player, 0) >= kAbundance && gCities.get(unit.supplyDumpCity).freight >= kAbundance;
  const int share = abundant ? 2 : !unit.motorized ? 8 : percent <= 60 ? 4 : 6;
  return unit.vNeed / share + 1;
}

// It is all or nothing: a depot with fewer waiting vehicles than asked for gives none. The
// vehicles change hands even when no supply slot is free to record them.
bool TakeWaitingVehicles(UnitId id, int count) {
  unit_s& unit = gUnits[id];
  const CityId depot = unit.supplyDumpCity;
  if (!CityIds().contains(depot) || gCities[depot].trucksUsed < count) return false;
  if (const int slot = AssignUnitSupplySlot(id, depot); slot >= 0) gUnitSupply[id].depotVehiclesReceived[slot] += count;
  gCities[depot].trucksUsed -= count;
  unit.truck += count;
  return true;
}

void ShipVehicles(UnitId id, CityId depot, int wanted, int percent) {
  const city_s& city = gCities[depot];
  // A depot with at least half the freight still sends something. For 30 wanted, 20 loads of
  // freight send 15, while 14 send nothing.
  if (city.freight < wanted && city.freight >= wanted / 2) wanted /= 2;
  const int shipped =
      !city.temporaryDepot && city.freight >= wanted ? ShipFreightFromDepot(depot, id, wanted, false) : 0;
  if (shipped < 1) return MarkEmptyShipment(id, depot, wanted, false, percent);

  TakeTrucksFromPool(shipped, gUnits[id].player);
  BookFreightToUnit(depot, shipped);
  const int arrived = RollSurvivors(id, depot, shipped, true);
  // A vehicle lost on the road is booked as five loads: 10 shipped and 8 arrived make 10 loads
  // lost.
  const int loadsLost = (shipped - arrived) * kLoadsLostWithVehicle;
  BookArrival(id, depot, arrived, loadsLost);

  supply_s& record = gUnitSupply[id];
  gUnits[id].truck += arrived;
  record.vehiclesFromPool += arrived;
  if (const int slot = AssignUnitSupplySlot(id, depot); slot >= 0) {
    record.depotFreightReceived[slot] += arrived;
    record.depotFreightLost[slot] += loadsLost;
  }
}

// The loads that survive the road join the unit's stock, and the depot's account of what it sent the unit.
void ReceiveStock(UnitId id, const Stock& stock, CityId depot, int slot, int shipped) {
  unit_s& unit = gUnits[id];
  supply_s& record = gUnitSupply[id];
  const int arrived = RollArrivingLoads(id, depot, shipped);
  record.depotFreightReceived[slot] += arrived;
  record.depotFreightLost[slot] += shipped - arrived;
  record.*stock.received += arrived * kPoundsPerLoad;
  unit.*stock.held += arrived * kPoundsPerLoad;
  // Stock that arrives raises the unit's vehicle need, so this must count what survived and not
  // what was shipped.
  unit.vNeed += arrived / kLoadsPerTon;
}

}  // namespace

void ClearNegativeStocks(unit_s& unit) {
  for (std::int32_t* held : {&unit.ammo, &unit.fuel, &unit.sup}) *held = std::max(*held, 0);
}

void BookFreightToUnit(CityId depot, int loads) {
  gCities[depot].freight = std::max(gCities[depot].freight - loads, 0);
  AddToLocationLedger(depot, loads, LedgerColumn::ToUnits);
}

int RollArrivingLoads(UnitId unit, CityId depot, int loads) {
  const int arrived = RollSurvivors(unit, depot, loads, false);
  BookArrival(unit, depot, arrived, loads - arrived);
  return arrived;
}

// Three trucks become 12 loads of freight. A unit's depot field may hold 0 or -1, and then the
// credit is dropped.
void CreditDepotForTrucks(CityId depot, int trucks) {
  if (!CityIds().contains(depot)) return;
  gCities[depot].freight += kFreightPerReturnedTruck * trucks;
  AddToLocationLedger(depot, kFreightPerReturnedTruck * trucks, LedgerColumn::Received);
}

// Repeats until the request is met, choosing a depot afresh in each round, so that one delivery
// can come from several depots. Whatever arrived before a shortage stops the loop stays with the
// unit. A request that is negative by a full load or more does nothing.
void DeliverStock(UnitId id, const Stock& stock, int pounds, int percent) {
  unit_s& unit = gUnits[id];
  supply_s& record = gUnitSupply[id];
  const bool lendUnitTrucks = stock.held == kFuelStock.held;
  for (int wanted = pounds / kPoundsPerLoad + 1; wanted > 0;) {
    // The pool must hold more than is wanted, so a pool of exactly the wanted size already counts
    // as empty.
    if (stock.pool(unit.player, 0) <= wanted) return MarkShortage(record.*stock.poolEmptyAt, percent);
    const CityId depot = ChooseDepot(id, stock, wanted);
    const int slot = depot > 0 ? AssignUnitSupplySlot(id, depot) : -1;
    if (slot < 0) return MarkShortage(record.noFreightAt, percent);

    const int shipped = ShipFreightFromDepot(depot, id, wanted, lendUnitTrucks);
    if (shipped < 1) {
      return MarkEmptyShipment(id, depot, wanted, TrucksAvailableAtLocation(depot) + unit.truck < wanted, percent);
    }
    BookFreightToUnit(depot, shipped);
    stock.pool(unit.player, -shipped);
    wanted -= shipped;
    ReceiveStock(id, stock, depot, slot, shipped);
    // The depot becomes the unit's own when it completes the delivery, not after a partial
    // shipment.
    if (wanted < 1) unit.supplyDumpCity = depot;
  }
}

void DeliverVehicles(UnitId id, int percent) {
  const unit_s& unit = gUnits[id];
  const int wanted = VehiclesWanted(unit, percent);
  // Vehicles already waiting at the depot are tried first because they cost neither pool trucks
  // nor freight.
  if (TakeWaitingVehicles(id, wanted)) return;
  if (AdjustType108Pool(unit.player, 0) < wanted) return MarkShortage(gUnitSupply[id].noTrucksAt, percent);
  const CityId depot = unit.supplyDumpCity != 0 ? unit.supplyDumpCity : FindSupplyDepotForUnit(0, id, wanted);
  if (depot <= 0) return MarkShortage(gUnitSupply[id].noFreightAt, percent);
  ShipVehicles(id, depot, wanted, percent);
}

}  // namespace qv
