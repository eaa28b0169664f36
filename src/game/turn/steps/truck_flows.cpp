/*
 * Moves trucks between pools, depots, theatre boxes and units, and wears out those used for
 * deliveries. AdjustDepotTrucks sizes its changes by each depot's `trucksUsed`, which
 * ApplySupplyTruckAttrition clears as it returns the survivors, so the adjustment has to run first
 * to see it. A depot with few trucks gets more only if freight, fuel and trucks all suffice, while
 * a well-stocked one gives half away. Damaged trucks sit in a pool of their own, from which
 * RepairDamagedTrucks releases a share.
 */
#include "game/turn/steps/truck_flows.h"
#include "game/turn/freight/freight_amounts.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/supply/supply_trace.h"
#include "game/theatre/theater_box.h"
#include "game/turn/freight/depot_trucks.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

struct MobilizationStage {
  Date until;
  int trucksPerUsagePoint;
};

// The order matters, because the first stage whose date is still ahead is used. On 29 June 1941
// that is the second, so 100 usage points call up 40,000 trucks.
constexpr MobilizationStage kSovietMobilization[] = {
    {{1941, 6, 26}, 500},
    {{1941, 7, 3}, 400},
    {{1941, 7, 10}, 300},
    {{1941, 8, 28}, 200},
};

constexpr int kRailyardFuelDelivery = 10'000;
constexpr int kWellStockedTrucks = 100;

void DeliverDepotFuel(CityId payer, city_s& depot, int loads) {
  SpendFreight(payer, loads, FreightUsage::DepotFuel);
  depot.fuelStore += loads;
  AdjustFuelPool(depot.player, -loads);
}

void TopUpRailyardFuel(city_s& depot) {
  if (depot.depot != kDepotRailyard || depot.fuelStore >= depot.fuelReq) return;
  const CityId source = depot.freightSource;
  // Asking for more than twice the delivery leaves the source with over half of its freight.
  if (CityIds().contains(source) && gCities[source].freight > 2 * kRailyardFuelDelivery &&
      AdjustFuelPool(depot.player, 0) > kRailyardFuelDelivery) {
    DeliverDepotFuel(source, depot, kRailyardFuelDelivery);
  }
}

void ReinforceDepotTrucks(CityId id) {
  city_s& depot = gCities[id];
  const Side side = depot.player;
  // A depot that used 400 trucks asks for 20 and needs more than 60 freight. The pools must also
  // hold more than the fuel shortfall and the trucks asked for, or nothing moves, though `fuelReq`
  // has already been raised.
  const int trucks = depot.trucksUsed / 20;
  depot.fuelReq += trucks;
  const int fuelShort = std::max(depot.fuelReq - depot.fuelStore, 0);
  if (depot.freight <= 3 * trucks || AdjustFuelPool(side, 0) <= fuelShort || AdjustType108Pool(side, 0) <= trucks) {
    return;
  }
  SpendFreight(id, trucks, FreightUsage::DepotTrucks);
  depot.trucks += trucks;
  TakeTrucksFromPool(trucks, side);
  // Freight is tested again because the trucks' own shipment has just been paid from it.
  if (fuelShort > 0 && depot.freight >= fuelShort) DeliverDepotFuel(id, depot, fuelShort);
}

void ReleaseDepotTrucks(city_s& depot) {
  const int trucks = depot.trucks / 2;
  depot.trucks -= trucks;
  ReturnTrucksToPool(trucks, depot.player);
  // The freight credit goes only to a source that the same side holds; the trucks return to the
  // pool either way.
  const CityId source = depot.freightSource;
  if (CityIds().contains(source) && gCities[source].player == depot.player) {
    gCities[source].freight += trucks;
    AddToLocationLedger(source, trucks, LedgerColumn::Received);
  }
}

// Two in fifteen, at the normal logistics level.
int RollTrucksWornOut(int used, int logisticsLevel) {
  // With 60 used and a draw of 5, 65 are exposed, and two in fifteen of them makes 8. The draw can
  // push the loss above the number used, as 1 used and a draw of 9 may give 2, so the caller caps
  // it.
  const int exposed = RandomBelow(10) + used;
  if (RandomBelow(100) > logisticsLevel) return exposed / 5;
  return RandomBelow(logisticsLevel) > 100 ? exposed / 10 : exposed * 2 / 15;
}

void BookWornOutTrucks(Side side, int count) {
  const ElementId truck = FindElementType108();
  if (truck < 1) return;
  const int repairablePercent = side == kSideAxis && gGame.year < 1943 ? 75 : 95;
  // Multiplied in 64 bits so that a large count can't overflow before the division.
  const int repairable = static_cast<int>(std::int64_t{count} * repairablePercent / 100);
  for (int i = repairable; i < count; ++i) RecordElementLoss(0, 0, truck, side, Casualty::Disabled, true);
  for (int i = 0; i < repairable; ++i) RecordElementDestroyed(truck, side, MainNationOf(side));
}

// Takes one in `divisor` of the pool's damaged trucks out of the workshops, and answers how many.
int FinishTruckRepairs(Side side, PoolId pool, int divisor) {
  const ElementId damaged = FindElementType96();
  const int count = gGroundPools[pool][damaged] / divisor;
  AdjustType96Pool(side, -count, pool);
  gGroundBuilt[pool][damaged] += count;
  return count;
}

}  // namespace

void AdjustDepotTrucks(Side side) {
  for (CityId id : CityIds()) {
    city_s& depot = gCities[id];
    if (depot.player != side || depot.depot == kDepotNone || depot.trucksUsed == 0) continue;
    depot.fuelReq += depot.trucksUsed;
    TopUpRailyardFuel(depot);
    if (depot.trucks < kWellStockedTrucks) {
      ReinforceDepotTrucks(id);
    } else {
      ReleaseDepotTrucks(depot);
    }
  }
}

void ApplySupplyTruckAttrition(Side side) {
  AddGameEvent(LogCategory::Supply, u" ");
  RedistributeDepotTrucks(side);
  int wornOut = 0;
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    // This turn's count is rolled over for every city, whichever side holds it, so it has to come
    // before the skip below.
    city.commitCount = std::exchange(city.commitCountThisTurn, 0);
    if (city.player != side || city.trucksUsed <= 0) continue;
    const int used = std::exchange(city.trucksUsed, 0);
    const int lost = std::min(RollTrucksWornOut(used, gGame.options[side].logisticsLevel), used);
    city.trucks += used - lost;
    wornOut += lost;
  }
  BookWornOutTrucks(side, wornOut);
}

void ReturnUsedTrucksToBoxes(Side side) {
  for (thBox_s& box : gTheaterBoxes) {
    if (box.player == side) box.trucks += std::exchange(box.trucksUsed, 0);
  }
}

void ReturnBoxTrucksToPool(Side side) {
  for (thBox_s& box : gTheaterBoxes) {
    if (box.player != side) continue;
    // Trucks still booked as used aren't counted, so ReturnUsedTrucksToBoxes has to run first for
    // the quarter to include them.
    const int leaving = box.trucks / 4;
    box.trucks -= leaving;
    AdjustType108Pool(side, leaving);
  }
}

void MobilizeSovietTrucks() {
  for (const MobilizationStage& stage : kSovietMobilization) {
    if (!DateIsBefore(stage.until)) continue;
    const int trucks = gGame.productionUsage[kSideSoviet] * stage.trucksPerUsagePoint;
    AdjustType108Pool(kSideSoviet, trucks);
    AddGameEvent(LogCategory::Production, u"%d trucks were mobilized", trucks);
    return;
  }
}

void GatherWesternAlliedTrucks() {
  const ElementId truck = FindElementType108();
  for (PoolId pool : IdRange(kNationUsa, kPoolCount)) {
    if (pool != kNationBritain) gGroundPools[kNationBritain][truck] += std::exchange(gGroundPools[pool][truck], 0);
  }
}

void ReturnIdleTrucksToPool(Side side) {
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.player == side && city.trucks != 0 && city.depot == kDepotNone && city.x > 0 && IsHexTraced(city.hex())) {
      AdjustType108Pool(side, std::exchange(city.trucks, 0));
    }
  }
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (gGame.unitStatus[id] != UnitStatus::Static || unit.player != side) continue;
    if (unit.type > 0 && unit.delay < 1 && unit.truck > 0) AdjustType108Pool(side, std::exchange(unit.truck, 0));
  }
}

void RepairDamagedTrucks(Side side) {
  int repaired = 0;
  if (side == kSideAxis) {
    for (NationId nation = kNationGermany; nation <= kNationSlovakia; ++nation) {
      // Of 200 damaged trucks, 10 return in 1942 and 20 from 1943; a pool smaller than the divisor
      // repairs none. Each nation here gets its own trucks back.
      const int count = FinishTruckRepairs(side, nation, gGame.year < 1943 ? 20 : 10);
      gGroundPools[nation][FindElementType108()] += count;
      repaired += count;
    }
  } else {
    // Any side but the Axis draws on the Soviet pool, at one in four.
    repaired = FinishTruckRepairs(side, kNationSovietUnion, 4);
    AdjustType108Pool(side, repaired);
  }
  AddGameEvent(LogCategory::Supply, u"%d trucks were repaired and returned to the logistics pool", repaired);
}

}  // namespace qv
