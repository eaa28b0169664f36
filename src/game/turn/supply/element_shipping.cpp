// The journey of replacement elements from the pool to a unit.
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/box_supply.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"

namespace qv {
namespace {

// Trucks belong to no nation: each side keeps its own.
std::int32_t& PoolServing(const unit_s& unit, ElementId element) {
  return ElementClass(element) == kClassTruck ? gGroundPools[MainNationOf(unit.player)][element] : PoolOf(element);
}

// A depot with the freight twice over, if there is one; 0 when there is none at all.
CityId ChooseDepot(UnitId id, int freight) {
  CityId depot = HexCityId(GetUnitHex(id));
  const city_s& local = gCities.get(depot);
  if (local.depot == kDepotNone || local.freight < freight) depot = gUnits[id].supplyDumpCity;
  if (depot <= 0) depot = FindSupplyDepotForUnit(0, id, freight);
  if (depot <= 0) return 0;
  AssignUnitSupplySlot(id, depot);
  return gCities[depot].freight >= 2 * freight ? depot : FindSupplyDepotForUnit(0, id, freight);
}

void LoseToInterdiction(ElementId element, const unit_s& unit, city_s& depot) {
  const ground_s& lost = gGroundElements[element];
  Withdraw(PoolServing(unit, element), 1);
  Withdraw(ManpowerFor(unit, element), lost.men);
  Withdraw(depot.trucks, lost.loadCost / kPoundsPerLoad + 1);
  CountElementInLossTables(element, unit.player);
  gGame.replacementMenLost[unit.player] += lost.men;
}

// Whether one element fails to arrive: destroyed from the air, or merely stuck on a long road.
bool RollReplacementTransitLoss(ElementId element, UnitId id, CityId depot) {
  DeliveryRoute& route = UnitDeliveryRoute(id);
  if (const int distance = DistanceUnitToHex(id, CityHex(depot)); distance > 4) {
    route.pathCost = std::max(route.pathCost, distance);
  }
  if (RandomBelow(1000) < route.interdiction) {
    LoseToInterdiction(element, gUnits[id], gCities[depot]);
    return true;
  }
  if (RandomBelow(2) != 0) return false;
  const int luck = RandomBelow(500);
  return luck < RandomBelow(route.pathCost);
}

template <class Roll>
int CountLosses(int elements, Roll isLost) {
  int lost = 0;
  for (int i = 0; i < elements; ++i) lost += isLost() ? 1 : 0;
  return lost;
}

// Loads lost on the road: the depot's ledger moves them from those sent to units to those lost.
void BookLostReplacements(UnitId id, CityId depot, int slot, int loads) {
  AddToLocationLedger(depot, -loads, LedgerColumn::ToUnits);
  AddToLocationLedger(depot, loads, LedgerColumn::Lost);
  RecordFreightStat(id, loads, FreightStat::ReplacementFreightLost);
  if (slot >= 0) gUnitSupply[id].depotFreightLost[slot] += loads;
}

void ReceiveReplacements(UnitId id, int slot, int loads, int men) {
  supply_s& record = gUnitSupply[id];
  if (slot >= 0) record.depotFreightReceived[slot] += loads;
  record.replacementFreight += loads;
  record.replacementsReceived += men;
  RecordFreightStat(id, loads, FreightStat::ReplacementFreightReceived);
  RecordFreightStat(id, men, FreightStat::ReplacementMenReceived);
}

// Elements are lost before they are loaded, and loads on the way; returns the elements that arrive.
int ShipElementsFromDepot(UnitId id, CityId depot, ElementId element, int count) {
  const ground_s& kind = gGroundElements[element];
  count -= CountLosses(count, [&] { return RollReplacementFreightLoss(depot, element, id); });
  if (count < 1) return 0;
  const int shipped = ShipFreightFromDepot(depot, id, kind.loadCost * count, false);
  if (shipped < 1) return 0;
  BookFreightToUnit(depot, shipped);

  const int loadsEach = std::max<int>(kind.loadCost, 1);
  const int lost = CountLosses(shipped / loadsEach, [&] { return RollReplacementTransitLoss(element, id, depot); });
  const int loadsLost = lost * loadsEach;
  const int slot = AssignUnitSupplySlot(id, depot);
  if (lost > 0) BookLostReplacements(id, depot, slot, loadsLost);

  const int arrived = shipped - loadsLost;
  if (count <= lost || arrived < 1) return 0;
  ReceiveReplacements(id, slot, arrived, kind.men * arrived / loadsEach);
  return arrived / loadsEach;
}

}  // namespace

bool CanPoolsProvide(UnitId id, ElementId element, int count) {
  const unit_s& unit = gUnits[id];
  if (ManpowerFor(unit, element) < gGroundElements[element].men * count) return false;
  if (IsUnitInTheaterBox(id)) return PoolServing(unit, element) > count;
  return unit.supplyDumpCity >= 0 && PoolServing(unit, element) >= count && IsUnitOnTracedHex(id);
}

int TakeElementsFromPool(UnitId id, ElementId element, int count, bool /*withFreight*/) {
  if (!ElementIds().contains(element)) return 0;
  const bool inBox = IsUnitInTheaterBox(id);
  // Ground crews need nothing but their men.
  if (ElementClass(element) == kClassAirSupport && !inBox && gUnits[id].supplyDumpCity >= 0) {
    PoolOf(element) = std::max(PoolOf(element), count);
  }
  if (!CanPoolsProvide(id, element, count)) return 0;
  if (inBox) return ShipElementsInBox(id, element, count);
  const CityId depot = ChooseDepot(id, gGroundElements[element].loadCost * count);
  return depot > 0 ? ShipElementsFromDepot(id, depot, element, count) : 0;
}

}  // namespace qv
