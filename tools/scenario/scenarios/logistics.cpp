// Pools, depots, and the stocks and move points with which the units begin.

#include <algorithm>

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_points.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/supply/supply_needs.h"
#include "scenario/database/cells.h"
#include "scenario/map/layers.h"
#include "scenario/scenarios/deployment.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

constexpr int kLargestStock = 100'000'000;
constexpr int kWeeksOfFactoryStocks = 2;
// How well the enemy knows a unit that stands near the frontier, and an air base further back.
constexpr int kWatchedHexes = 3;
constexpr int kDetectionNearFrontier = 6;
constexpr int kDetectionOfRearBase = 1;

// In percent. The factories beyond a small map still draw their whole upkeep from the pools of supplies and fuel.
int ShareOfPool(const Scenario& scenario, const Counted& stock) {
  return stock.name == "Supply Dump" || stock.name == "Fuel Dump" ? 100 : scenario.settings.Int("production");
}

// The name decides the pool: pilots first, then the nation's aircraft, and anything else must be a
// ground element. Counts are added, so several rows may fill the same pool.
void AddToPool(const Content& content, NationId nation, const Counted& stock, const SourcePlace& place) {
  if (stock.name == "Pilots") {
    gGame.pilotPool[nation] += stock.count;
  } else if (content.aircraft.Has(nation, stock.name)) {
    gAircraftPools[nation][content.aircraft.IdOf(nation, stock.name, place)] += stock.count;
  } else {
    gGroundPools[nation][content.elements.IdOf(nation, stock.name, place)] += stock.count;
  }
}

// Sets up one depot and fails on a place that cannot hold it. A city listed twice fails as well,
// since the first visit has already set its depot.
void OpenDepot(CityId id, const Row& row) {
  static const NameIndex kinds("kind of depot", gDepotKindNames);
  city_s& city = gCities[id];
  if (!IsHexOnMap(city.hex())) row.Fail(Quoted(city.name) + " is out of play");
  if (CityCapacityType109(id, /*afterDamage=*/false) < 1) row.Fail(Quoted(city.name) + " has no rail yard");
  if (city.depot != kDepotNone) row.Fail(Quoted(city.name) + " has a depot already");
  city.depot = row.Id("kind", kinds);
  city.priority = row.Int("priority", 0, kMaxSupplyPriority);
  city.freight = row.Int("tons", 0, 10'000'000) * kLoadsPerTon;
  city.trucks = row.IntOr("trucks", 0);
}

// The order matters: zones of control come before the network is traced, and the cities read the
// finished trace.
void TraceSupply() {
  ForEachMapHex(UpdateHexZoc);
  TraceSupplyNetwork();
  // A city with no position on the map counts as unlinked without a look at the trace.
  for (CityId id : CityIds())
    gCities[id].linkedToMain = gCities[id].x > 0 && IsHexOrNeighbourTraced(gCities[id].hex(), gCities[id].player);
}

// Needs come first, as the stores are computed from them: a need of 50 a week gives a store of
// 100. The stores are set, not added to, so earlier contents are lost.
void StockFactories(Side side) {
  ComputeCityRequirements(side);
  for (city_s& city : gCities.cities) {
    if (city.player != side) continue;
    city.supplyStore = kWeeksOfFactoryStocks * city.supplyReq;
    city.fuelStore = kWeeksOfFactoryStocks * city.fuelReq;
    city.oilStore = kWeeksOfFactoryStocks * city.oilReq;
    city.resourceStore = kWeeksOfFactoryStocks * city.resourceReq;
  }
}

void TopUpStocks(UnitId id) {
  unit_s& unit = gUnits[id];
  SetUnitSupplyRequirement(id);
  unit.sup = unit.sNeed;
  unit.ammo = unit.aNeed;
  unit.fuel = unit.fNeed;
}

// The enemy knows the airfields, and of the troops only those near the frontier.
int DetectionAtStart(UnitId id) {
  if (!IsUnitOnMap(id)) return 0;
  // Comes before the test for air bases, so a base near the frontier gets the higher value.
  if (IsNearEnemy(GetUnitHex(id), gUnits[id].player, kWatchedHexes)) return kDetectionNearFrontier;
  return gUnits[id].hq == kHqAirBase ? kDetectionOfRearBase : 0;
}

void MakeReady(UnitId id) {
  unit_s& unit = gUnits[id];
  TopUpStocks(id);  // an attached unit's needs depend on its holder
  unit.men = CountUnitMen(id, /*withAttached=*/false, /*withDamaged=*/true);
  // Stands for units off the map, which return below. Those on it get a value from the trace
  // instead.
  unit.inSupply = 1;
  unit.detect = DetectionAtStart(id);
  unit.hidden = unit.detect == 0;
  if (!IsUnitOnMap(id)) return;
  const Hex hex = GetUnitHex(id);
  // The 1 added keeps a traced hex apart from 0, which means no supply: a trace worth 4 move
  // points gives 5. The cap keeps the value within a byte.
  unit.inSupply = IsHexTraced(hex) ? std::min(gSupplyTrace[hex] / kTracePerMovePoint + 1, UINT8_MAX) : 0;
  // The attacker has had months to prepare.
  if (unit.player == gGame.startingSide && unit.hq == kHqNone) unit.comPrep = 100;
}

}  // namespace

// Gives a unit its full stocks and a share of the trucks it needs: with a need of 40 and 75
// percent it gets 30. MakeReady fills the stocks again later but leaves the trucks as they are set
// here.
void IssueStocks(UnitId id, int truckPercent) {
  TopUpStocks(id);
  SetUnitSupplyRequirement(id);  // the stocks need trucks too
  gUnits[id].truck = gUnits[id].vNeed * truckPercent / 100;
}

void FillPools(const Scenario& scenario) {
  for (const Row& row : scenario.content.Rows("scenarios/pools.txt")) {
    for (Counted stock : ParseCounted(row.Text("stocks"), kGroundElementSlots, row.place(), kLargestStock)) {
      // Multiplied in 64 bits, since the largest stock times 100 is 10 billion and would overflow
      // an int. With production at 40, a stock of 1000 becomes 400, and fractions are dropped.
      stock.count = static_cast<int>(std::int64_t{stock.count} * ShareOfPool(scenario, stock) / 100);
      AddToPool(scenario.content, row.Id("nation", scenario.content.nations), stock, row.place());
    }
  }
}

// Goes through the depots twice. All are opened before supply is traced, and only then can the
// links be checked, because TraceSupply is what sets linkedToMain. Stores are filled last, side by
// side.
void OpenDepots(const Scenario& scenario) {
  const std::vector<Row> rows = scenario.Rows("depots.txt");
  const auto forEachDepot = [&](auto visit) {
    for (const Row& row : rows) {
      for (const std::string& name : row.List("places")) visit(scenario.content.places.IdOf(name, row.place()), row);
    }
  };
  forEachDepot(OpenDepot);
  TraceSupply();
  forEachDepot([](CityId id, const Row& row) {
    if (!gCities[id].linkedToMain) row.Fail("no railway links " + Quoted(gCities[id].name) + " with a source");
  });
  for (Side side : kPlayingSides) {
    // gGame.side stands for the side being served while its ports, yards and factories are worked
    // out.
    const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
    RunCityPortsAndRailYards(side);
    StockFactories(side);
  }
}

// Has to follow OpenDepots, since MakeReady reads the supply trace made there. Move points and
// combat values are computed after the loop, when all units have their stocks and supply state.
void MakeUnitsReady() {
  for (UnitId id : UnitIds()) {
    // Slots with type 0 hold no unit.
    if (gUnits[id].type > 0) MakeReady(id);
  }
  for (Side side : kPlayingSides) {
    const ScopedValue asSideToMove(gGame.side, static_cast<std::int16_t>(side));
    ResetMovePointsForTurn(side);
  }
  RecomputeCombatValues();
}

}  // namespace qv
