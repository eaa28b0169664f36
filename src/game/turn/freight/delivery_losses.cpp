// The loads and replacements that are lost between a depot and a unit.

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/unit_deliveries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_distribution.h"

namespace qv {
namespace {

constexpr int kLongestSafeRoute = 4;
constexpr int kMostSaneLostFreight = 100'000'000;

void CountTruckLost(Side side) {
  const ElementId truck = FindElementType108();
  ++gGame.elementLosses.lastAction[side][truck];
  AddStatCounter(StatKind::TrucksLostInLogistics, truck, 1, side);
}

void TakeFromPool(PoolId pool, ElementId element, int count) {
  std::int32_t& stock = gGroundPools[pool][element];
  stock = std::max(stock - count, 0);
}

void TakeMenFromPool(PoolId pool, int men) { TakeFromPool(pool, FindGroundElementKindOfType(kClassManpower), men); }

// The load turns out to be one of those that never reached the depot.
bool RollLostEarlier(const city_s& depot) {
  // One load in five is spared before the depot's figures are looked at.
  if (RandomFromOne(5) == 1) return false;
  const int lost = RandomBelow(depot.freightLost);
  // With 300 freight and 100 lost, a roll below 400 must come in under a roll below 100, which
  // happens about one time in eight.
  return RandomBelow(depot.freight + depot.freightLost) < lost;
}

// Interdiction has to beat a roll below 250, so the risk grows with it. A value of 1 can roll only
// 0 and never wins.
bool RollStrafed(UnitId unit) {
  const int attack = RandomBelow(UnitDeliveryRoute(unit).interdiction);
  return attack > RandomBelow(250);
}

bool RollGoneAstray(UnitId unit) {
  const int staffWork = UnitAdminRoll(unit, /*withPreparation=*/false);
  // Staff work of 2 or more always earns the long reach, 1 earns it half the time, and 0 never
  // does.
  int reach = staffWork > RandomBelow(2) ? 25 : 5;
  const int level = gGame.options[gUnits[unit].player].logisticsLevel;
  // A low logistics level tends to halve the reach, 25 to 12, and a level above normal may double
  // it. From 99 up the halving cannot happen.
  if (RandomBelow(100) > level) {
    reach /= 2;
  } else if (RandomBelow(level) > kNormalLevel) {
    reach *= 2;
  }
  const int cost = UnitDeliveryRoute(unit).pathCost;
  if (cost <= kLongestSafeRoute) return false;
  // The truck is lost when its roll falls short of the route's roll. On a path cost of 10, a
  // managed roll of 9 or more always gets through.
  const int managed = RandomBelow(reach);
  return managed < RandomBelow(cost);
}

// Charges lost loads once to the supply pool and once to the fuel pool, where they can pay. Answers the loads charged.
int WriteOffLostFreight(city_s& depot, Side side, int loads) {
  int charged = 0;
  for (auto adjustPool : {AdjustSupplyPool, AdjustFuelPool}) {
    // Tested anew for each pool, because the first charge has already lowered freight and
    // freightLost. One load that both pools can pay takes 2 off each of these counts and answers
    // 2.
    if (depot.freight < loads || depot.freightLost < loads || adjustPool(side, 0) < loads) continue;
    adjustPool(side, -loads);
    depot.freight -= loads;
    depot.freightLost -= loads;
    charged += loads;
  }
  return charged;
}

// Two tests must go wrong: a chance of one in three, then a roll over twice all the freight that
// falls below one over the lost part. With 300 freight and 100 lost, the second fails about 6
// times in 100.
bool RollReplacementLost(const city_s& depot) {
  if (RandomFromOne(3) != 1) return false;
  const int handled = RandomBelow(2 * (depot.freight + depot.freightLost));
  return handled < RandomBelow(depot.freightLost);
}

void LoseReplacement(CityId location, ElementId id, UnitId unitId) {
  const ground_s& element = gGroundElements[id];
  const unit_s& unit = gUnits[unitId];
  city_s& depot = gCities[location];
  depot.freightLost = std::max(depot.freightLost - element.loadCost, 0);
  TakeFromPool(element.nat, id, 1);
  // The men are lost with the equipment one time in three. They come from the unit's nation,
  // except that generic Axis elements draw on their own pool.
  if (RandomFromOne(3) == 1) TakeMenFromPool(element.nat == kNationAxisGeneric ? element.nat : unit.nat, element.men);
  if (unit.nat != kNationAlliedItaly) {
    gGame.replacementMenLost[unit.player] += element.men;
    if (unit.nat > kNationUsa) gGame.otherNationsReplacementMenLost += element.men;
  }
  AddToLocationLedger(location, element.loadCost, LedgerColumn::Lost);
  RecordFreightStat(unitId, element.loadCost, FreightStat::SupplyLost);
  CountElementInLossTables(id, unit.player);
  // Comes after freightLost was reduced above, so the pools are charged only if what is left still
  // covers the load cost.
  WriteOffLostFreight(depot, unit.player, element.loadCost);
}

}  // namespace

// The three dangers are tried in order and the first that strikes ends the roll. `apply` governs
// the truck pool and the return of strays; freightLost and the losses from strafing change either
// way.
bool RollTruckLoss(UnitId unit, CityId location, bool apply) {
  city_s& depot = gCities[location];
  const Side side = gUnits[unit].player;
  if (RollLostEarlier(depot)) {
    --depot.freightLost;
    if (apply) {
      AdjustType108Pool(side, -1);
      CountTruckLost(side);
    }
    return true;
  }
  if (RollStrafed(unit)) {
    TakeMenFromPool(gUnits[unit].nat, 1);
    // A strafing costs a man in any case, but a truck only if the depot has one in use.
    if (depot.trucksUsed != 0) {
      --depot.trucksUsed;
      CountTruckLost(side);
    }
    return true;
  }
  if (!RollGoneAstray(unit)) return false;
  if (apply) {
    // A truck that goes astray is not destroyed: it returns to the pool and its four loads go back
    // to the depot.
    ReturnTrucksToPool(1, side);
    depot.freight += kLoadsPerTruck;
  }
  return true;
}

bool RollReplacementFreightLoss(CityId location, ElementId element, UnitId unit) {
  city_s& depot = gCities[location];
  // The count sets the range of the rolls below, so a senseless value is cleared before they are
  // made.
  if (depot.freightLost < 0 || depot.freightLost > kMostSaneLostFreight) depot.freightLost = 0;
  if (RollReplacementLost(depot)) {
    LoseReplacement(location, element, unit);
    return true;
  }
  // A replacement that arrives still writes off one load per pool that can pay, so the ledger gets
  // up to 2.
  if (const int charged = WriteOffLostFreight(depot, gUnits[unit].player, 1); charged > 0) {
    AddToLocationLedger(location, charged, LedgerColumn::Lost);
  }
  return false;
}

}  // namespace qv
