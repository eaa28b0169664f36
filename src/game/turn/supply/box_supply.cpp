/*
 * Feeds the units and air groups that sit in theatre boxes from the box's own freight and trucks
 * and from the side's pools. Stock for units and charges for air groups both pass through
 * MusterTrucks and then BookDelivery, which assumes that its caller has already checked pool,
 * freight and trucks. A unit gains what arrives, while an air group only costs the box and the
 * pools. Replacements are paid for separately in ShipElementsInBox, which needs freight but not
 * trucks.
 */
#include "game/turn/supply/box_supply.h"

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/element_pools.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/stock_delivery.h"
#include "game/turn/supply/supply_distribution.h"

namespace qv {
namespace {

constexpr int kLoadsPerLoadOfFuelBurnt = 8;
constexpr int kLoadsPerLoadLost = 10;
constexpr int kReplacementLoadsPerTruck = 5;
// Up to this fill percentage every unit takes replacements, whatever its state.
constexpr int kRoutineReplacementPercent = 75;

// Whether the box has the trucks, once the pool has made up the difference if it can.
bool MusterTrucks(thBox_s& box, Side side, int count) {
  // The pool is asked for the shortfall alone. With 3 trucks in the box and 8 wanted it must give
  // 5, and if it refuses, the box keeps its 3.
  if (box.trucks < count && TakeTrucksFromPool(count - box.trucks, side)) box.trucks = count;
  return box.trucks >= count;
}

void DispatchTrucks(thBox_s& box, int count) {
  box.trucks -= count;
  box.trucksUsed += count;
}

// Rounding favours small deliveries: under 8 loads burn no fuel, and under 10 lose nothing. For 25
// loads, 3 come off the fuel pool, 2 are booked as lost, and 23 leave both the box's freight and
// the pool.
void BookDelivery(thBox_s& box, Side side, PoolAccess pool, int loads, int trucks) {
  AdjustFuelPool(side, -(loads / kLoadsPerLoadOfFuelBurnt));
  const int lost = loads / kLoadsPerLoadLost;
  box.freightLost += lost;
  box.freight -= loads - lost;
  pool(side, lost - loads);
  box.trucksDemanded += trucks;
  DispatchTrucks(box, trucks);
}

void DeliverStockInBox(UnitId id, const Stock& stock, int percent) {
  unit_s& unit = gUnits[id];
  // Widened to 64 bits because a large stock times 100 could overflow an int. A need of 0 counts
  // as met, so nothing is sent.
  if (std::int64_t{unit.*stock.held} * 100 >= std::int64_t{unit.*stock.need} * percent) return;
  // One call sends about a tenth of the need, however large the gap. The extra load makes the
  // smallest need worth a delivery.
  const int loads = unit.*stock.need / 10 / kPoundsPerLoad + 1;
  // A change of 0 only reads the pool, which must hold more than the loads, not just as many.
  if (stock.pool(unit.player, 0) <= loads) return;

  thBox_s& box = gTheaterBoxes[unit.theaterBox];
  const int trucks = TheaterBoxSupplyDivisor(unit.theaterBox, loads);
  if (!MusterTrucks(box, unit.player, trucks) || box.freight < loads) return;
  BookDelivery(box, unit.player, stock.pool, loads, trucks);

  // The same tenth that BookDelivery writes off must be taken off here, or the unit would gain
  // loads that are booked as lost: of 25 sent, 23 arrive.
  const int arrived = loads - loads / kLoadsPerLoadLost;
  supply_s& record = gUnitSupply[id];
  record.depotCity[0] = BoxDepotCode(unit.theaterBox);
  record.depotFreightReceived[0] += arrived;
  record.*stock.received += arrived * kPoundsPerLoad;
  unit.*stock.held += arrived * kPoundsPerLoad;
  unit.supplyDumpCity = 0;
}

// Closes a tenth of the truck gap per call, so a gap of 95 brings 9 and one below 10 brings none.
// These come straight from the side's pool and use no freight or trucks of the box.
void DeliverVehiclesInBox(UnitId id) {
  unit_s& unit = gUnits[id];
  const int count = (unit.vNeed - unit.truck) / 10;
  if (count <= 0 || AdjustType108Pool(unit.player, 0) <= count) return;
  AdjustType108Pool(unit.player, -count);
  unit.truck += count;
  gUnitSupply[id].depotVehiclesReceived[0] += count;
  gUnitSupply[id].vehiclesFromPool += count;
}

void ChargeAirGroup(const airGroup_s& group, PoolAccess pool, int loads) {
  thBox_s& box = gTheaterBoxes[group.theaterBox];
  if (pool(group.player, 0) <= loads || box.freight < loads) return;
  const int trucks = TheaterBoxSupplyDivisor(group.theaterBox, loads);
  if (MusterTrucks(box, group.player, trucks)) BookDelivery(box, group.player, pool, loads, trucks);
}

}  // namespace

// Gives the unit one round of replacements, stocks and vehicles; `percent` is the fill level up to
// which stocks are topped up. A unit outside the theatre boxes is left alone.
void SupplyUnitInTheaterBox(UnitId id, int percent) {
  unit_s& unit = gUnits[id];
  if (unit.theaterBox <= kBoxMap || !gTheaterBoxes.contains(unit.theaterBox)) return;
  if (percent == kFirstPassPercent) unit.inSupply = 1;
  // Above 75 percent, replacements go only to units in a reserve box, units that are refitting, or
  // those with a TOE line still at or below the percentage.
  if (IsUnitInReserveBox(id) || percent <= kRoutineReplacementPercent || IsRefitting(id) ||
      HasToeLineAtOrBelow(id, percent)) {
    SendReplacementsToUnit(id, percent);
  }
  ClearNegativeStocks(unit);
  // The order is a priority: ammunition draws on the box's freight and trucks first, and supplies
  // get what is left.
  for (const Stock& stock : {kAmmoStock, kFuelStock, kSupplyStock}) DeliverStockInBox(id, stock, percent);
  DeliverVehiclesInBox(id);
}

int ShipElementsInBox(UnitId id, ElementId element, int count) {
  const unit_s& unit = gUnits[id];
  thBox_s& box = gTheaterBoxes[unit.theaterBox];
  const int freight = gGroundElements[element].loadCost * count;
  if (box.freight < freight) return 0;
  box.freight -= freight;
  box.replacementFreight += freight;
  box.elementsReceived[element] += count;
  // Missing trucks do not stop replacements. A shipment of 40 loads always adds 8 to the demand,
  // but trucks are sent only if all 8 can be found.
  const int trucks = freight / kReplacementLoadsPerTruck;
  box.trucksDemanded += trucks;
  if (MusterTrucks(box, unit.player, trucks)) DispatchTrucks(box, trucks);
  gUnitSupply[id].depotCity[0] = BoxDepotCode(unit.theaterBox);
  gUnitSupply[id].replacementsReceived += gGroundElements[element].men * count;
  return freight;
}

void SupplyAirGroupsInTheaterBoxes() {
  constexpr int kFlyingPoundsPerLoad = 200;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gGame.side || group.airType <= 0 || group.renameGroup > 0) continue;
    if (group.type > kAirSizeFlight || !IsAirGroupInTheaterBox(id)) continue;
    // A group in a box that another side holds draws nothing from it.
    if (gTheaterBoxes[group.theaterBox].player != group.player) continue;
    // The three charges stand alone, so a lack of fuel does not hold back the others. Ammunition
    // and crew supplies both come out of the supply pool.
    ChargeAirGroup(group, AdjustFuelPool, AirGroupFuelNeed(id) / kFlyingPoundsPerLoad);
    ChargeAirGroup(group, AdjustSupplyPool, AirGroupAmmoNeed(id) / kFlyingPoundsPerLoad);
    ChargeAirGroup(group, AdjustSupplyPool, AirGroupCrewSupply(id) / kPoundsPerLoad);
  }
}

}  // namespace qv
