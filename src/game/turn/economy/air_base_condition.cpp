/*
 * Rates each air base on the map by its crews against its load and its supplies against its need,
 * and lets the ratings decide what gets mended. ReviewAirBases rates one side's bases and draws
 * off idle stocks, while RepairAirBases covers both sides and goes on to runways and planes. Loads
 * are worked out once for all bases, and a base that is skipped keeps a rating of zero. Runways
 * must come before planes, because runway damage lowers the support rating that the plane repairs
 * read.
 */
#include "game/turn/economy/air_base_condition.h"

#include <algorithm>

#include "engine/random.h"
#include "game/air/air_base.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/air_base_load.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/units/nation_changes.h"

namespace qv {
namespace {

constexpr int kBestSupport = 150;
constexpr int kLowestLogisticsLevel = 10;
constexpr int kConditionPerRepairPoint = 20;
// A plane with this much damage is beyond the means of a base.
constexpr int kBeyondFieldRepair = 25;

bool IsAirBaseOnMap(UnitId id) { return ToeOf(id).type == kToeTypeAirBase && IsUnitOnMap(id); }

// Counts in whole loads, and the 1 added to the need keeps the divisor above zero. A need of 9
// loads that is fully met rates 9 * 100 / 10 = 90, and a base that needs nothing rates 0.
int SupplyRatio(const unit_s& base) {
  const int loadsHeld = std::min(base.sup, base.sNeed) / kPoundsPerLoad;
  return std::min(loadsHeld * 100 / (std::max(base.sNeed, 1) / kPoundsPerLoad + 1), 100);
}

// Crews are scaled by the player's logistics level and cut again when the base is overcrowded. 60
// weighted crews at level 100 and 120 percent usage count as 50, which for a load of 40 rates 125.
int SupportRatio(UnitId id, int load) {
  if (load < 1) return 100;
  std::int64_t support = CountUnitAircraftElements(id, /*weighted=*/true, /*withDamaged=*/false);
  const int level = gGame.options.get(gUnits[id].player).logisticsLevel;
  if (level >= kLowestLogisticsLevel) support = support * level / 100;
  if (const int usage = AirBaseUsagePercent(id); usage > 100) support = support * 100 / usage;
  return static_cast<int>(std::min<std::int64_t>(support * 100 / load, kBestSupport));
}

AirBaseCondition RateAirBase(UnitId id, int load) {
  ResizeAutomaticAirBase(id, load);
  return {SupportRatio(id, load), SupplyRatio(gUnits[id])};
}

// Also forgets what has been flown in to the units.
AirBaseConditions StartAirBaseRound() {
  for (UnitId id : CountedUnitIds()) gUnits[id].airSupplyTons = 0;
  AirBaseConditions conditions(kUnitSlots);
  conditions[0] = {100, 100};
  return conditions;
}

// Only part of the loads that leave a base is still of use to the pool.
int SalvagedLoads(int loads) { return RandomBelow(loads / 3) + loads / 2; }

bool IsRepairReported() { return gGame.mapMode != MapMode::Move; }

// What damage remains hampers the crews.
void RepairRunways(UnitId id, AirBaseCondition& condition) {
  unit_s& base = gUnits[id];
  if (gCities.get(base.atCity).abSize == 0 || base.dam == 0) return;
  city_s& city = gCities[base.atCity];
  // The worse of the two damage figures counts, and each 20 points of the combined rating mend one
  // point. With damage 30, support 100 and supply 80, 180 / 20 = 9 points go and 21 remain.
  const int damage = std::max(std::max(base.dam, city.abDamage) - condition.Total() / kConditionPerRepairPoint, 0);
  if (IsRepairReported()) {
    AddGameEvent(LogCategory::Debug, u"%s air base (%d) damage repaired. %d -> %d.", base.name, city.abSize, base.dam,
                 damage);
  }
  base.dam = city.abDamage = static_cast<std::uint8_t>(damage);
  // Remaining damage is applied twice: 21 left turns a support of 100 into 79 and then 62.
  condition.support = (100 - damage) * condition.support / 100 * (100 - damage) / 100;
}

void WorkOnPlane(plane_s& plane, AirBaseCondition base) {
  // Support has to pass twice and supply once, so support 80 and supply 50 give a chance of about
  // 0.8 * 0.8 * 0.5, or 32 percent.
  if (plane.damage < kBeyondFieldRepair && RandomBelow(100) < base.support && RandomBelow(100) < base.support &&
      RandomBelow(100) < base.supply) {
    // Rounding down takes off at least one point, so small damage does reach zero: 24 becomes 22
    // and 1 becomes 0.
    plane.damage = static_cast<std::uint8_t>(plane.damage * 95 / 100);
  }
}

void ReturnToService(plane_s& plane) {
  airGroup_s& group = gAirGroups[plane.group];
  if (group.damaged > 0) --group.damaged;
  if (group.ready < AuthorisedPlanes(plane.group)) {
    ++group.ready;
    plane.state = kPlaneReady;
    GainAirGroupExperience(plane.group, 1);
  } else {
    ++group.reserve;
    plane.state = kPlaneReserve;
  }
}

void RepairPlanes(const AirBaseConditions& conditions) {
  BySide<int> repaired{};
  int undamaged = 0;
  for (PlaneId id : CountedPlaneIds()) {
    plane_s& plane = gPlanes[id];
    if (plane.state != kPlaneDamaged || !AirGroupIds().contains(plane.group)) continue;
    airGroup_s& group = gAirGroups[plane.group];
    if (!IsUnitOnMap(group.base)) continue;
    // Applied once per damaged plane, so three of them cost the group about 3 percent.
    if (gGame.mapMode == MapMode::Move) group.traveled = static_cast<int>(std::int64_t{group.traveled} * 99 / 100);
    if (plane.damage == 0) ++undamaged;
    WorkOnPlane(plane, conditions[group.base]);
    if (plane.damage > 0) continue;
    ReturnToService(plane);
    ++repaired[group.player];
  }
  if (!IsRepairReported()) return;
  AddGameEvent(LogCategory::AirExecution, u"Axis planes repaired: %d", repaired[kSideAxis]);
  AddGameEvent(LogCategory::AirExecution, u"Soviet planes repaired: %d", repaired[kSideSoviet]);
  AddGameEvent(LogCategory::AirExecution, u"Planes in repair with 0 damage: %d", undamaged);
}

}  // namespace

AirBaseConditions ReviewAirBases(Side side) {
  AirBaseConditions conditions = StartAirBaseRound();
  const Vector<int> loads = AirBaseSupportLoads(kBasedAirGroups);
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player != side || gUnits[id].delay > 0 || !IsAirBaseOnMap(id)) continue;
    // Only an empty airfield changes hands.
    if (ServesAirHqOfOtherNation(id) && AirBaseUsagePercent(id) < 1) RebaseAirBaseToHqNation(id);
    conditions[id] = RateAirBase(id, loads[id]);
    if (loads[id] < 1) ReturnIdleAirBaseStocks(id);
  }
  return conditions;
}

void ReturnIdleAirBaseStocks(UnitId id) {
  constexpr int kFarthestTrace = 10 * kTracePerMovePoint - 1;
  constexpr int kSpread = 5000;
  constexpr int kFifth = 5 * kPoundsPerLoad;
  unit_s& base = gUnits[id];
  const int trace = gSupplyTrace.get(gCities.get(base.atCity).hex());
  if (base.atCity < 1 || trace < 1 || trace > kFarthestTrace) return;

  // A fifth leaves each week, and off the rail network a fifth of that.
  const int poundsPerLoadLeaving = trace < kTracePerMovePoint ? kFifth : 5 * kFifth;
  // Dividing the pounds by the weight of five loads yields a fifth of the stock in loads: 100
  // loads held send about 20, or about 4 off the rail network. The random pounds let a small stock
  // give up a whole load now and then.
  const int ammoLoads = (RandomBelow(kSpread) + base.ammo) / poundsPerLoadLeaving;
  const int fuelLoads = (RandomBelow(kSpread) + base.fuel) / poundsPerLoadLeaving;
  if (ammoLoads + fuelLoads < 1) return;
  Withdraw(base.ammo, ammoLoads * kPoundsPerLoad);
  Withdraw(base.fuel, fuelLoads * kPoundsPerLoad);
  AdjustSupplyPool(base.player, SalvagedLoads(ammoLoads));
  AdjustFuelPool(base.player, SalvagedLoads(fuelLoads));
}

void RepairAirBases() {
  if (gGame.turn == 0) return;
  gGame.newPilotsOfTurn.clear();
  AirBaseConditions conditions = StartAirBaseRound();
  const Vector<int> loads = AirBaseSupportLoads(kBasedAirGroups);
  for (UnitId id : CountedUnitIds()) {
    if (!IsAirBaseOnMap(id)) continue;
    conditions[id] = RateAirBase(id, loads[id]);
    RepairRunways(id, conditions[id]);
  }
  RepairPlanes(conditions);
}

}  // namespace qv
