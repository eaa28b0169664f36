// The weekly movement of the four resources, and the upkeep of the factories.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/text/number_text.h"
#include "game/turn/economy/resource_stocks.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/resource_balance.h"
#include "game/turn/freight/resource_movement.h"
#include "game/turn/phase_progress.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// Moves four resources in three stages, then restocks the national sources, disrupts cities that
// are cut off and charges the factories' upkeep. A stage's two flags decide whether needs,
// surpluses or both are listed, and a list that is not built is passed as null so that the pool
// takes its place. City stores and pools carry the result of one stage into the next. Upkeep comes
// last and draws on the stores as movement left them, with the pools covering the shortfall.
// FindResourceSource is a separate query that picks a city able to spare resources.
struct Stage {
  std::u16string_view name;
  int progress;
  bool toCities;
  bool fromCities;
};

// The order matters: cities first help each other, then surpluses go into the pool, and only then
// does the pool serve the needs that remain.
constexpr Stage kStages[] = {
    {u"City to City", 52, true, true},
    {u"City to Pool", 54, false, true},
    {u"Pool to City", 56, true, false},
};

// Each resource has first call on the trains every fourth turn.
constexpr Array<ResourceKind, 4> kResourceCycle = {
    {ResourceKind::Resource, ResourceKind::Oil, ResourceKind::Supply, ResourceKind::Fuel}};

constexpr int kLowSourceResources = 50'000;
constexpr int kSourceResourceRefill = 100'000;
constexpr int kCutOffTrace = 6 * kTracePerMovePoint;
constexpr int kUpkeepPerSize = 25;
constexpr int kOffMapSupplyPerSize = 40;
constexpr int kOffMapFuelPerSize = 20;
constexpr int kFarthestResourceSource = 999;

void MoveResource(const Stage& stage, ResourceKind kind, Side side) {
  AddGameEvent(LogCategory::Supply, u"");
  AddGameEvent(LogCategory::Supply, u"+++++ MOVING %s +++++", ResourceKindName(kind));
  BalanceList needs;
  BalanceList surpluses;
  const auto takeStock = [&] {
    if (stage.toCities) needs = BuildResourceBalanceList(kind, side, /*surplus=*/false);
    if (stage.fromCities) surpluses = BuildResourceBalanceList(kind, side, /*surplus=*/true);
  };
  takeStock();
  BalanceResourceLists(stage.toCities ? &needs : nullptr, stage.fromCities ? &surpluses : nullptr, kind, side);
  AddGameEvent(LogCategory::Supply, u"AFTER");
  // These lists are not used for shipping; building them logs the totals that are left.
  takeStock();
}

void RunStage(const Stage& stage, Side side) {
  ShowPhaseProgress(Format(u"Resource movement: %s", stage.name), stage.progress);
  AddGameEvent(LogCategory::Supply, u"");
  AddGameEvent(LogCategory::Supply, u"***** %s *****", stage.name);
  for (int i : IdRange(0, kResourceCycle.size())) {
    // On turn 5 the start is 5 % 4 = 1, so the order is Oil, Supply, Fuel, Resource. Earlier
    // resources use transport before later ones.
    MoveResource(stage, kResourceCycle[(gGame.turn + i) % kResourceCycle.size()], side);
  }
}

void RestockAfterMovement(CityId id) {
  city_s& city = gCities[id];
  // Other depots, and a national source in an enemy zone of control, get no new freight and only
  // have freightTurn cleared.
  if (city.depot != kDepotNationalSource || HexInEnemyZoc(city.hex(), city.player)) {
    city.freightTurn = 0;
    return;
  }
  // The week's freight replaces what was left over rather than adding to it.
  city.freight = WeeklyNationalFreight(id);
  // Adjusting by 0 just reads the pool. With 40,000 in the store and 250,000 in the pool, the
  // store goes to 140,000 and the pool to 150,000.
  if (city.resourceStore < kLowSourceResources && AdjustResourcePool(city.player, 0) > kSourceResourceRefill) {
    AdjustResourcePool(city.player, -kSourceResourceRefill);
    city.resourceStore += kSourceResourceRefill;
  }
}

// Fuel is 165 percent of supply, then 55 percent of that: 2000 supply gives 3300, then 1815 fuel.
int FuelForUpkeep(int supply) { return Fraction(Fraction(supply, 165, 100), 55, 100); }

// Charges the pools for what the stores did not pay.
void BookUpkeep(Side side, int supply, int supplyPaid, int fuelPaid) {
  const auto count = [](TurnAndTotal& drawn, int loads) {
    drawn.turn += loads;
    // The running total stops at INT_MAX instead of overflowing: at 10 below the limit, adding 25
    // adds only 10.
    drawn.total += std::min(loads, INT_MAX - std::max(drawn.total, 0));
  };
  const int fuel = FuelForUpkeep(supply);
  count(gGame.factorySupplyDrawn[side], supply);
  count(gGame.factoryFuelDrawn[side], fuel);
  // The amount is zero or negative: 100 needed with 60 paid by the store takes 40 from the pool.
  AdjustSupplyPool(side, supplyPaid - supply);
  AdjustFuelPool(side, fuelPaid - fuel);
}

int TakeFromStore(std::int32_t& store, int wanted) {
  // A negative store yields nothing and is left alone. The amount wanted must not be negative,
  // because clamp needs its bounds in order.
  const int taken = std::clamp(store, 0, wanted);
  store -= taken;
  return taken;
}

void DrawUpkeep(factory_s& factory) {
  // Cleared before the early return, so a ruined or idle factory does not keep last time's
  // figures.
  factory.supplyReceived = factory.fuelReceived = 0;
  if (factory.damage >= kRuinedFactoryDamage || !factory.CanProduce()) return;
  city_s& city = gCities[factory.city];
  // Size 4 at a usage of 50 needs 4 * 1250 / 100 = 50. The minimum of 1 makes even the smallest
  // working factory draw something.
  const int supply =
      std::max(1, Fraction(factory.size, kUpkeepPerSize * gGame.productionUsage[factory.ownerSide], 100));
  factory.supplyReceived = TakeFromStore(city.supplyStore, supply);
  factory.fuelReceived = TakeFromStore(city.fuelStore, FuelForUpkeep(supply));
  BookUpkeep(factory.ownerSide, supply, factory.supplyReceived, factory.fuelReceived);
}

void DrawOffMapUpkeep(city_s& city) {
  int size = 0;
  for (int slot : IdRange(0, kFactorySlots)) {
    if (city.damage[slot] < kRuinedFactoryDamage) size += city.fNum[slot];
  }
  city.supplyReq += kOffMapSupplyPerSize * size;
  city.fuelReq += kOffMapFuelPerSize * size;
  // Nothing is taken from the city's own stores, so the pools bear the full charge. Size 10 books
  // 400 supply.
  BookUpkeep(city.player, kOffMapSupplyPerSize * size, 0, 0);
}

}  // namespace

void MoveResources(Side side) {
  const LocationList locations;
  // The trucks set out from a few sources over the same roads.
  const RememberedStepPrices truckRoads(kTruckPseudoUnit, side);
  // The balances in every stage count these requirements, so they have to be computed before the
  // first list is built.
  ComputeCityRequirements(side);
  AddGameEvent(LogCategory::Supply, u"Rail points BEFORE moving resources:  %s",
               FormatNumberGrouped(SideRailPoints(side)));
  for (const Stage& stage : kStages) RunStage(stage, side);
  AddGameEvent(LogCategory::Supply, u"Rail points AFTER moving resources:  %s",
               FormatNumberGrouped(SideRailPoints(side)));
  for (CityId id : locations.All()) {
    if (gCities[id].player != side || !IsCityOnMap(id)) continue;
    RestockAfterMovement(id);
    // A trace below 1, or of six move points' worth or more, counts as cut off.
    if (const int trace = gSupplyTrace[CityHex(id)]; trace < 1 || trace >= kCutOffTrace) CityManpowerDisruption(id);
  }
  ConsumeFactorySupply(side);
}

void ConsumeFactorySupply(Side side) {
  // Only the turn's figure restarts; the running total carries on.
  gGame.factorySupplyDrawn[side].turn = 0;
  gGame.factoryFuelDrawn[side].turn = 0;
  for (factory_s& factory : gFactories) {
    if (factory.ownerSide == side) DrawUpkeep(factory);
  }
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && !IsCityOnMap(id)) DrawOffMapUpkeep(gCities[id]);
  }
}

CityId FindResourceSource(CityId location, int amount) {
  const city_s& asker = gCities[location];
  const auto canSpare = [&](const city_s& city) {
    // The sum is made in 64 bits so that a large requirement plus the amount cannot overflow.
    return city.player == asker.player && city.resourceStore >= std::int64_t{city.resourceReq} + amount &&
           IsOnRailNetwork(city.hex());
  };
  // The present source is kept while it can still spare the amount, even if a nearer one exists.
  if (canSpare(gCities.get(asker.resource))) return asker.resource;

  const LocationList locations;
  const CityId national = NearestNationalSource(location);
  // A source farther away than the national one is not considered. Without a separate national
  // source the limit is 999.
  int limit =
      national > 0 && national != location ? MapHexSteps(asker.hex(), CityHex(national)) : kFarthestResourceSource;
  CityId nearest = asker.resource;
  for (CityId id : locations.Within(limit, asker.hex())) {
    const int distance = MapHexSteps(asker.hex(), CityHex(id));
    // The limit tightens with each find while the range being walked was fixed at the start, so
    // distance is tested again. At equal distance the later city wins.
    if (distance > limit || !canSpare(gCities[id]) || !IsCityOnMap(id)) continue;
    nearest = id;
    limit = distance;
  }
  return nearest;
}

}  // namespace qv
