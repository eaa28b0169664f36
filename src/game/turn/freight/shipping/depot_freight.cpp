// The weekly flow of freight from the national sources down to the depots.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/theatre/theater_box.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/supplier_search.h"
#include "game/turn/freight/shipping/shipment.h"
#include "game/turn/supply/freight_ledger.h"

namespace qv {
namespace {

// Brings freight to one side's depots in ordered sweeps. MoveDepotFreight first opens every
// location, which restocks the national sources and settles which supply network each place lies
// on, and the sweeps rely on both. Export ports are then served, next import ports, last depots of
// any kind by rail, each time from the highest priority down to 1. Within a sweep a depot pulls
// freight to itself: it works out an order, looks for a willing source and lets Ship choose the
// way. The freight totals in gCities carry the result from one sweep to the next, so earlier
// sweeps decide what is left for later ones.
constexpr int kStrandedSourceFreight = 200'000;
constexpr int kShortScenarioRailPoints = 100'000;
constexpr int kMostSaneFreight = 1'000'000'000;
constexpr int kTrainload = 16'000;
constexpr int kShipload = 32'000;
constexpr int kRailwayHqFactor = 20;
constexpr int kSmallOrder = 1000;
constexpr int kExtraTopPrioritySweeps = 4;
// What an order is divided by when the depot's own line is full.
constexpr Array<int, kMaxSupplyPriority, 1> kCloggedDivisorByPriority = {{8, 4, 2, 1}};

struct Sweep {
  int level;  // the kind of depot served; at the lowest, all kinds
  int priority;
  bool drainsSources = false;
};

// The ledger gets the difference, which may be negative: a cut from 250,000 to 200,000 is entered
// as -50,000.
void SetOpeningFreight(CityId source, int loads) {
  const int change = loads - std::exchange(gCities[source].freight, loads);
  AddToLocationLedger(source, change, LedgerColumn::Freight);
}

void RestockNationalSource(CityId id, Side side) {
  city_s& source = gCities[id];
  // A source in an enemy zone of control, or one that cannot be linked, gets no new freight and
  // keeps at most 200,000 loads. This holds for the sources of both sides, while restocking is for
  // the moving side alone.
  if (HexInEnemyZoc(source.hex(), source.player) || !LinkNationalSource(id)) {
    if (source.freight > kStrandedSourceFreight) SetOpeningFreight(id, kStrandedSourceFreight);
  } else if (source.player == side) {
    // No sweep runs at priority 0, so the source is never filled itself, and it ranks below any
    // depot that is being served, which lets it give to all of them.
    source.priority = 0;
    SetOpeningFreight(id, WeeklyNationalFreight(id));
    if (gGame.victoryConditionType == VictoryConditionType::ShortScenario && IsCityOnMap(id)) {
      source.railPoints += kShortScenarioRailPoints;
    }
  }
}

void OpenLocation(CityId id, Side side) {
  city_s& city = gCities[id];
  supplyCity_s& account = gCitySupply[id];
  account.linkId.clear();
  account.linkAmount.clear();
  account.linkBySea.clear();
  account.unitTrucksLent = 0;
  account.network = gTraceSource.get(city.hex());
  // A supplier remembered from an earlier run is dropped once it lies on another network than the
  // location.
  if (gTraceSource.get(CityHex(city.freightSource)) != account.network) city.freightSource = 0;
  if (city.depot == kDepotNationalSource) {
    RestockNationalSource(id, side);
  } else {
    city.freightTurn = 0;
  }
}

// Runs for each depot in each sweep, even one that the sweep does not serve. Capping the priority
// has to come before IsServedBy, since no sweep would match a higher one and the divisor table has
// no entry for it.
void ReadyDepot(city_s& depot, const Sweep& sweep) {
  if (depot.priority > kMaxSupplyPriority) depot.priority = kMaxSupplyPriority;
  if (depot.freight > kMostSaneFreight) depot.freight = 0;
  const Hex hex = depot.hex();
  if (IsHexTraced(hex) || depot.portValue == 0 || sweep.level == kDepotImportPort) return;
  if (HasTracedFriendlyWaterNeighbour(hex, depot.player) && !HasNavalTaskForceNear(hex, OtherSide(depot.player))) {
    // An untraced port beside traced friendly water gains a trace here during the export sweeps,
    // so that it can pass the test for import ports that follows.
    ++gSupplyTrace[hex];
  }
}

bool IsServedBy(const city_s& depot, const Sweep& sweep) {
  if (depot.priority != sweep.priority || (depot.depot != sweep.level && sweep.level != kDepotRailyard)) return false;
  return sweep.level == kDepotImportPort ? IsHexTraced(depot.hex()) : IsOnRailNetwork(depot.hex());
}

// Answers the loads to order, or 0. Outside the rail sweeps, room for 50,000 gives a shipload of
// 32,000, but room for 20,000 only a trainload of 16,000.
int FreightWanted(CityId id, const Sweep& sweep) {
  const city_s& depot = gCities[id];
  const bool byRail = sweep.level == kDepotRailyard;
  const int room = LocationTransportCapacity(id, /*afterDamage=*/true) - depot.freight;
  int wanted = room > kShipload && !byRail ? kShipload : std::min(room, kTrainload);
  if (wanted < 1) return 0;
  if (byRail && FindKind6UnitAtLocation(id, /*loadedOnly=*/false) > 0) wanted *= kRailwayHqFactor;
  // A full line shrinks the order by priority. With the factor of 20, a trainload becomes 320,000,
  // and at priority 2 a quarter of that, 80,000. If the depot has room for only 50,000, the last
  // line cuts this to 49,999.
  if (gRailUsage[depot.hex()] >= (HexRailUsable(depot.hex()) ? kDoubleTrackCapacity : kSingleTrackCapacity)) {
    wanted /= kCloggedDivisorByPriority[depot.priority];
  }
  return wanted > room ? room - 1 : wanted;
}

bool FlowsDownTheChain(int sourceKind, int depotKind) {
  if (depotKind > kDepotExportPort) return false;
  return sourceKind == kDepotNationalSource || sourceKind == depotKind + 1;
}

// The search is given falling amounts, for an order of 16,000 these are 16,000, 4,000, 1,000 and
// 0. A source must rank below the depot in priority, so equals do not feed each other unless
// freight flows down the chain between their kinds.
CityId FindWillingSource(CityId id, int wanted) {
  const city_s& depot = gCities[id];
  const CityId found = FindSupplierOfLocation(id, {wanted, wanted / 4, kSmallOrder, 0});
  const city_s& source = gCities[found];
  const bool mayGive = source.priority < depot.priority || FlowsDownTheChain(source.depot, depot.depot);
  return source.player == depot.player && source.freight > 0 && mayGive ? found : 0;
}

// Reads the flag that Ship leaves behind, so it has to run before the next shipment. Loads are
// rounded up to whole tons.
void LogShipment(const city_s& source, const city_s& depot, int loads) {
  const char16_t* format = gLastShipmentBySea            ? u"%s ships %d freight to %s !!!!!"
                           : source.depot <= depot.depot ? u"%s ships %d freight to %s *****"
                                                         : u"%s ships %d freight to %s";
  AddGameEvent(LogCategory::Supply, format, source.name, (loads + kLoadsPerTon - 1) / kLoadsPerTon, depot.name);
}

// True when anything arrived.
bool ShipToDepot(CityId from, CityId to, int wanted, const Sweep& sweep) {
  const city_s& source = gCities[from];
  city_s& depot = gCities[to];
  // Half of the stock stays behind for other depots unless the sweep drains: with 20,000 at the
  // source, an order for 16,000 gets 10,000.
  const int amount = std::min(wanted, sweep.drainsSources ? source.freight : source.freight / 2);
  // A negative answer means a congested railway, but its loads have moved all the same, hence the
  // absolute value.
  const int carried = std::abs(Ship({from, to, amount, source.depot, /*counted=*/true, /*weeklyDepotRun=*/true}));
  // Trucks from the pool may have cost the source some of what it meant to send.
  const int moved = std::min(carried, source.freight);
  // The freight must leave the source before losses are worked out, because ApplyFreightLosses
  // adds the amount back to the source's remaining stock.
  SpendFreight(from, moved, FreightUsage::OtherDepots);
  const int arrived = ApplyFreightLosses(from, to, moved, /*counted=*/true);
  depot.freightSource = static_cast<std::uint16_t>(arrived > 0 ? from : 0);
  if (arrived < 1) return false;
  ReceiveFreight(to, arrived, from);
  SupplyAirBaseAtLocation(to);
  LogShipment(source, depot, arrived);
  return true;
}

// The order is worked out once and kept for every round. An order for 16,000 goes on until the
// depot holds 8,000.
void FillDepot(CityId id, const Sweep& sweep) {
  const int wanted = FreightWanted(id, sweep);
  if (wanted < 1) return;
  // Or two sources that cannot deliver might take turns for ever.
  std::vector<CityId> failed;
  CityId last = 0;
  do {
    const CityId source = FindWillingSource(id, wanted);
    if (source == 0) return;
    if (!ShipToDepot(source, id, wanted, sweep)) failed.push_back(source);
    // Stops when the same source turns up twice running, or has failed twice in all. If A and B
    // fail in turn, the third round, with A again, is the last.
    if (source == std::exchange(last, source) || std::ranges::count(failed, source) > 1) return;
  } while (wanted > 2 * gCities[id].freight);
}

void RunSweep(std::span<const CityId> depots, const Sweep& sweep) {
  for (CityId id : depots) {
    ReadyDepot(gCities[id], sweep);
    if (IsServedBy(gCities[id], sweep)) FillDepot(id, sweep);
  }
  gFrontend->KeepAlive();
}

void RestockTheaterBoxes(Side side) {
  for (thBox_s& box : gTheaterBoxes) {
    // Freight is raised to one turn's worth, not added to, so a box that holds more keeps it.
    if (box.player == side && box.active) box.freight = std::max(box.freight, box.freightPerTurn);
  }
}

}  // namespace

void MoveDepotFreight(Side side) {
  for (CityId id : CityIds()) OpenLocation(id, side);
  const LocationList locations;
  std::vector<CityId> depots;
  for (CityId id : locations.All()) {
    if (gCities[id].player == side && gCities[id].depot != kDepotNone && IsCityOnMap(id)) depots.push_back(id);
  }

  for (int level : {kDepotExportPort, kDepotImportPort, kDepotRailyard}) {
    for (int priority = kMaxSupplyPriority; priority >= 1; --priority) {
      RunSweep(depots, {level, priority});
      if (level != kDepotRailyard || priority != kMaxSupplyPriority) continue;
      // Only depots of the highest priority get these extra rounds, before lower priorities have
      // their turn by rail, and they may empty a source.
      for (int i = 0; i < kExtraTopPrioritySweeps; ++i) RunSweep(depots, {level, priority, /*drainsSources=*/true});
    }
  }
  RestockTheaterBoxes(side);
}

}  // namespace qv
