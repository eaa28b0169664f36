/*
 * Runs one side through the middle of its logistics turn as a fixed chain of steps that hand on
 * their results through the global unit, city, hex and rail tables. The depot network is traced
 * first, freight then moves, units are trained and supplied, and needs and movement points are set
 * before production runs. Last come rail use, loose freight and idle trucks, and there the network
 * numbers of the turn are wiped, so nothing that reads them may move behind that step.
 */
#include "game/turn/supply/supply_phase.h"

#include <algorithm>
#include <span>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/frontend.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_points.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/aircraft_replacements.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/economy/production.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/depot_trucks.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/resource_movement.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/manpower_reports.h"
#include "game/turn/phase_progress.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/supply/box_supply.h"
#include "game/turn/supply/cargo_ships.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"
#include "game/turn/supply/supply_distribution.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/unit_training.h"
#include "game/turn/supply/unit_vehicles.h"
#include "game/turn/units/hq_support.h"
#include "game/turn/units/withdrawals.h"

namespace qv {
namespace {

struct ShipBuilding {
  int area;
  int shipsPerMonth;
};
constexpr ShipBuilding kAxisShipBuilding[] = {{kSeaZoneBaltic, 1}, {kSeaZoneBlackSea, 1}};
constexpr ShipBuilding kSovietShipBuilding[] = {
    {kSeaZoneBaltic, 2}, {kSeaZoneBlackSea, 4}, {kSeaZoneAzov, 1}, {kSeaZoneLadoga, 1}, {kSeaZoneCaspian, 2}};

constexpr int kLeastHarmfulInterdiction = 10;

// hhq may hold a city location instead of a unit, so that is tested before it is looked up as one.
// An Axis base still counts as outside when its hhq is a unit of another side.
bool IsOutsideAxisCommand(const unit_s& base) {
  return base.player != kSideAxis || (!IsCityLocation(base.hhq) && gUnits.get(base.hhq).player != kSideAxis);
}

void TakeOverCapturedAirBases() {
  const UnitId airCommand = FindUnitOfNationByName(kNationGermany, "OKL", false);
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player != kSideAxis || city.abUnit <= 0 || !IsOutsideAxisCommand(gUnits.get(city.abUnit))) continue;
    RebuildCityAirBaseUnit(id);
    city.trucks = city.trucksUsed = 0;
    // abUnit is read afresh after the rebuild, and a value that is no unit id must not index
    // gUnits.
    if (!UnitIds().contains(city.abUnit)) continue;
    SetUnitHq(city.abUnit, airCommand);
    gUnits[city.abUnit].truck = gUnits[city.abUnit].trucksUsed = 0;
  }
}

void AddMonthlyCargoShips(Side side) {
  using Programme = std::span<const ShipBuilding>;
  for (const auto [area, ships] : side == kSideAxis ? Programme(kAxisShipBuilding) : Programme(kSovietShipBuilding)) {
    AdjustType95Pool(side, ships, area);
    TopUpCargoShips(area, side);
  }
}

void PrepareNetwork(Side side) {
  InvalidateElementCensus();
  if (side == kSideAxis) TakeOverCapturedAirBases();
  if (gGame.day < 8) AddMonthlyCargoShips(side);
  // Last turn's supply city is forgotten here. EvacuateDamaged can set it again, and a unit on the
  // map without one cannot change its TOE.
  for (UnitId id : UnitsOfSide(side)) gUnits[id].supplyDumpCity = 0;
  ResetDeliveryRoutes();
  if (side == kSideSoviet && !gGame.IsComputerRun(kSideAxis) && gGame.partisanAttacks) {
    ShowPhaseProgress(u"Partisan Attacks", 49);
  }
  UpdateSeaControl(OtherSide(side));
  TraceDepotNetwork();
  ReturnDepotTrucksToPool(side);
}

void MoveFreight(Side side) {
  ShowPhaseProgress(u"Depot Freight Movement", 50);
  MoveDepotFreight(side);
  ResetOverflowedFreight();
  ShowPhaseProgress(u"Build Generic Ground Elements", 58);
  BuildGenericGroundElements(side);
  ShowPhaseProgress(u"Move For Economy Needs", 59);
  MoveResources(side);
}

// The share of its stocks that a unit keeps is counted in 150ths: half the level is lost for
// certain, and a roll takes up to as much again. At level 100 a roll of 20 leaves 150 - 50 - 20 =
// 80, so a stock of 1000 falls to 533.
void InterdictUnitStocks(Side side) {
  constexpr int kWhole = 150;
  for (UnitId id : UnitsOfSide(side)) {
    if (!IsUnitOnMap(id)) continue;
    const int level = gHexes.get(GetUnitHex(id)).interdiction[OtherSide(side)];
    if (level < kLeastHarmfulInterdiction) continue;
    // At high levels the subtraction can pass zero, so it is held at 0 and no stock turns
    // negative. The 64-bit type keeps the product below from overflowing.
    const std::int64_t kept = std::max(kWhole - level / 2 - RandomFromOne(level / 2), 0);
    unit_s& unit = gUnits[id];
    for (std::int32_t* stock : {&unit.sup, &unit.ammo, &unit.fuel}) *stock = static_cast<int>(*stock * kept / kWhole);
  }
}

// Interdiction comes first, so it cuts what the units still hold and not what this turn's
// distribution brings them. Aviation support runs in two parts around that distribution, and
// temporary depots go only when it is over.
void SupplyForces(Side side) {
  InterdictUnitStocks(side);
  ShowPhaseProgress(u"Aviation Supply Support 1", 60);
  RunAviationSupplySupport(side, 1);
  ShowPhaseProgress(u"Add HQ Support to Units", 61);
  AddHqSupportToUnits(side);
  TrainUnitsAndReturnDamaged(side, true);
  SettleFreightLosses(side);

  WriteManpowerPoolReport(u"BEFORE SUPPLY UNITS");
  SideFuelTotal(side);
  DistributeUnitSupply(side);
  SideFuelTotal(side);
  ShowPhaseProgress(u"Aviation Supply Support 2", 75);
  RunAviationSupplySupport(side, 2);
  WriteManpowerPoolReport(u"AFTER SUPPLY UNITS");

  SupplyAirGroupsInTheaterBoxes();
  ResetOverflowedFreight();
  gFrontend->KeepAlive();
  RemoveTemporaryDepots(side);
  WriteReplacementsReport(side);
}

void ReadyUnits(Side side) {
  ShowPhaseProgress(u"Set Unit MP", 80);
  SetAllUnitsSupplyRequirement(side, false);
  ResetMovePointsForTurn(side);
  RefitUnitsTakeDepotVehicles(side);
  ReturnTrucksUsedInMovement(side);
  ShowPhaseProgress(u"Set Unit Withdrawals", 81);
  SetUnitWithdrawals(side);
}

// Factories and conversions draw on the same pools, so they take turns to go first.
void Produce(Side side) {
  ShowPhaseProgress(u"Add Production", 82);
  // Even turns let the factories draw first; on turn 7 both imports run before RunProduction.
  const bool factoriesFirst = gGame.turn % 2 == 0;
  if (factoriesFirst) RunProduction(side);
  RunElementPoolImports(side);
  RunAircraftPoolImports(side);
  if (!factoriesFirst) RunProduction(side);
  SideFuelTotal(side);
}

// A line that was overloaded takes longer to clear.
void EaseRailUsage(Side side) {
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(1, kMapRows)) {
      std::uint16_t& usage = gRailUsage(x, y);
      if (usage == 0 || HexController({x, y}) != side) continue;
      const int capacity = HexRailUsable({x, y}) ? kDoubleTrackCapacity : kSingleTrackCapacity;
      // The roll can exceed the capacity only if the usage does, so a line within its capacity
      // always drops to a sixth. On an overloaded one the chance of keeping a third grows with the
      // excess: 12000 becomes 4000 or 2000.
      usage /= RandomBelow(usage) > capacity ? 3 : 6;
    }
  }
}

// The added 1 lets small amounts run out instead of rounding to nothing: 100 gives 21, and 3 or 1
// gives 1. The share never exceeds the freight.
int TakeFifthOfFreight(city_s& city) {
  const int share = city.freight > 0 ? city.freight / 5 + 1 : 0;
  city.freight -= share;
  return share;
}

// Without a depot to keep it, freight goes into the city's stores or astray.
void DisperseFreight(city_s& city) {
  bool strays = std::int64_t{city.freightLost} * 10 < std::int64_t{city.freight} * 8;
  // With 1000 freight and 100 lost, 500 > 100 holds: the supply store gets 201, the fuel store 160
  // of the remaining 799, and 639 stay. Since 100 is below 319, the losses then rise by 1 + 63 to
  // 164, before both figures shrink to 95 percent.
  if (city.freight / 2 > city.freightLost) {
    city.supplyStore += TakeFifthOfFreight(city);
    city.fuelStore += TakeFifthOfFreight(city);
    strays = city.freight > 0 && city.freightLost < city.freight / 2;
  }
  if (strays) city.freightLost += 1 + city.freight / 10;
  if (city.freight > 0) {
    city.freight = PercentOf(city.freight, 95);
    city.freightLost = PercentOf(city.freightLost, 95);
  }
}

// Half of the uncommitted trucks go back: of 101 with 40 committed, 30 leave. The city's
// freightSource is credited with the same number, and a city with a single truck keeps it.
void ReturnIdleTrucks(city_s& city) {
  const int idle = (city.trucks - city.commitCount) / 2;
  if (city.trucks <= 1 || idle <= 0) return;
  city.trucks -= idle;
  ReturnTrucksToPool(idle, city.player);
  CreditDepotForTrucks(city.freightSource, idle);
}

void SettleNetwork(Side side) {
  ShowPhaseProgress(u"Set Rail/Port Values", 84);
  RunCityPortsAndRailYards(side);
  ShowPhaseProgress(u"Adjust Rail Usage", 86);
  EaseRailUsage(side);
  // This wipes the counters of all locations, not only those of the side whose phase is running.
  ClearLocationTurnCounters();
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player == side && city.x > 0 && city.depot == kDepotNone) DisperseFreight(city);
  }
  for (CityId id : CityIds()) {
    if (gCities[id].player == side) ReturnIdleTrucks(gCities[id]);
  }
}

// Only units without a map column of their own are considered, so a support unit that stands on
// the map by itself stays there. Those sent off lose their HQ and start again with comPrep at 0.
void SendDepletedSupportUnitsToReserve(Side side) {
  for (UnitId id : UnitsOfSide(side)) {
    unit_s& unit = gUnits[id];
    if (unit.x > 0 || !IsSupportUnit(id) || !IsUnitOnTracedHex(id)) continue;
    if (!TestUnitAndAttached(id) || UnitNameContains(id, "Flak Tower")) continue;
    SetUnitHq(id, 0);
    unit.theaterBox = ReserveBoxOf(side);
    unit.comPrep = 0;
  }
}

}  // namespace

void RunSupplyAndProductionPhase(Side side) {
  PrepareNetwork(side);
  MoveFreight(side);
  SupplyForces(side);
  ReadyUnits(side);
  Produce(side);
  SettleNetwork(side);
  SendDepletedSupportUnitsToReserve(side);
}

void ClearLocationTurnCounters() {
  for (supplyCity_s& account : gCitySupply) {
    account.network = 0;
    account.depotDecided = 0;
  }
}

}  // namespace qv
