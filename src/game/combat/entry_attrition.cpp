/*
 * Charges a unit for marching, in fuel and fodder, trucks, fatigue and broken-down elements.
 * ReserveActivationCheck handles a formation, first getting it off its train, and can pass the
 * effort on to the support units that travel with it; RollSupportVehicleLoss charges each of
 * those, using the spare move points of its HQ. Both roll one maintenance figure at the start and
 * weigh truck losses and breakdowns against it. All steps change the unit's record in place, so
 * their order decides which stocks the next step finds. Neither function subtracts the marched
 * points from `cur` itself.
 */
#include "game/combat/entry_attrition.h"

#include <algorithm>
#include <climits>

#include "game/combat/battle.h"
#include "game/combat/fire/element_fire.h"
#include "game/combat/participants.h"
#include "game/combat/record/losses.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

// groundType_s::productionType: from the first on an element is drawn by horses, from the second it has an engine.
constexpr int kHorseDrawnElement = 2;
constexpr int kFirstPoweredElement = 3;

constexpr Date kEndOfFirstWinter{1942, 4, 1};
constexpr int kWreckedTruckPercent = 10;
constexpr int kFuelPerTruckAndPoint = 6;
constexpr int kMostFatigue = 99;
constexpr int kBlizzardFatigue = 2;
// Added to an element's own breakdown value, so that even a value of 0 leaves it something to roll
// with.
constexpr int kBaseReliability = 30;
constexpr int kMostHqsAsked = 5;

// How well the unit's vehicles are kept, about 100 to 300: every loss on the march is rolled against it.
int RollMaintenance(UnitId id, int spareMovePoints) {
  const unit_s& unit = gUnits[id];
  // With logistics level 100 and 20 points to spare, a passed admin check gives 240, and a
  // blizzard in the first winter cuts that to 60.
  int maintenance = gGame.options.get(unit.player).logisticsLevel + spareMovePoints;
  if (LeaderAdminCheck(id)) maintenance *= 2;
  if (unit.player == kSideAxis && DateIsBefore(kEndOfFirstWinter)) {
    const hexData_s& hex = gHexes.get(GetUnitHex(id));
    // Snow of 6 brings the cut about half the time, and snow of 12 or more brings it for certain.
    if (hex.weather == kWeatherBlizzard || hex.snow > RandomBelow(12)) maintenance /= 4;
  }
  // Callers multiply this into the range of their rolls, and the spare points may be negative, so
  // it must not fall below 1.
  return std::max(1, maintenance);
}

// --- Fuel and fodder ---

// In pounds.
struct Consumption {
  std::int64_t fuel = 0;
  std::int64_t supplies = 0;
};

Consumption ConsumptionOfElements(const unit_s& unit, int points, bool allPowered) {
  Consumption use;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1) continue;
    const ground_s& element = gGroundElements[slot.u];
    const int traction = gGroundTypes.get(element.type).productionType;
    // Elements that have neither engine nor horses use nothing, unless the whole unit is reckoned
    // as powered. Ten elements with a fuel use of 5 burn 400 pounds over 8 points.
    if (allPowered || traction >= kFirstPoweredElement) {
      use.fuel += std::int64_t{element.fuelUse} * points * slot.num;
    } else if (traction == kHorseDrawnElement) {
      use.supplies += std::int64_t{element.loadCost} * points * slot.num;
    }
  }
  return use;
}

// A flat charge, whatever the distance: 50 tons of stocks cost 200 pounds of fuel in a motorized
// or partly motorized unit, otherwise 100, or 50 for a Soviet one.
std::int64_t FuelToHaulStocks(const unit_s& unit) {
  const std::int64_t tons = (std::int64_t{unit.ammo} + unit.fuel + unit.sup) / kPoundsPerTon;
  if (unit.motorized || ToeOf(unit).mtzType == kPartlyMotorizedToe) return 4 * tons;
  return unit.nat == kNationSovietUnion ? tons : 2 * tons;
}

void Consume(unit_s& unit, Consumption use) {
  // A shortage does not stop the march; the stock just ends at 0.
  unit.fuel = static_cast<std::int32_t>(std::clamp<std::int64_t>(unit.fuel - use.fuel, 0, INT_MAX));
  unit.sup = static_cast<std::int32_t>(std::clamp<std::int64_t>(unit.sup - use.supplies, 0, INT_MAX));
}

// The first HQ up the chain whose dumps hold the whole amount gives it, if the pool has a truck for each ton.
void DrawFromHqDumps(UnitId id, int dumpClass, std::int64_t pounds, std::int32_t& stock) {
  // Rounded up, so that a part of a ton still gets a whole one; an exact number of tons asks for
  // one more.
  const std::int64_t tons = pounds / kPoundsPerTon + 1;
  if (gGame.truckPoolValue < tons) return;
  UnitId hq = HigherHq(id);
  for (int asked = 0; asked < kMostHqsAsked && hq > 0; ++asked) {
    for (elementSlot_s& slot : gUnits[hq].sqd) {
      // A single slot must hold the full amount, as nothing is pieced together from several slots
      // or HQs.
      if (slot.u < 1 || gGroundElements[slot.u].type != dumpClass || slot.num < tons) continue;
      slot.num -= tons;
      gGame.truckPoolValue -= tons;
      stock += tons * kPoundsPerTon;
      return;
    }
    hq = HigherHq(hq);
    // The first HQ is asked whatever its level, but the climb ends before any later one at high
    // command level is asked.
    if (gUnits[hq].hq <= kHqHighCommand) return;
  }
}

// --- Trucks ---

void LoseTruckWithItsLoad(unit_s& unit) {
  --unit.truck;
  const auto wasAboard = [](std::int32_t& stock, int rollBelow) {
    if (RandomFromOne(100) >= rollBelow || stock < kPoundsPerTon) return false;
    stock -= kPoundsPerTon;
    return true;
  };
  // One ton at most goes with the truck, since each stock is tried only if the one before gave
  // nothing. With ample stocks, supplies, ammunition, fuel and an empty truck each come up about a
  // quarter of the time.
  if (!wasAboard(unit.sup, 25) && !wasAboard(unit.ammo, 37)) wasAboard(unit.fuel, 50);
}

void BookWreckedTruck(UnitId id) {
  RecordElementLoss(id, 0, FindElementType108(), gUnits[id].player, Casualty::Killed, /*countMen=*/true);
}

void WearFormationTrucks(UnitId id, int points, int maintenance) {
  unit_s& unit = gUnits[id];
  for (int left = unit.truck; left > 0; --left) {
    // Each truck has `points` chances in 100 times the maintenance: 10 points at maintenance 100
    // make 10 in 10,000.
    if (RandomBelow(100 * maintenance) >= points) continue;
    if (RandomBelow(100) < kWreckedTruckPercent) {
      BookWreckedTruck(id);
    } else {
      RecordElementDestroyed(FindElementType108(), unit.player, unit.nat);
    }
    LoseTruckWithItsLoad(unit);
  }
}

void WearSupportTrucks(UnitId id, int distance, int maintenance) {
  unit_s& unit = gUnits[id];
  const int fuel = kFuelPerTruckAndPoint * distance;
  for (int left = unit.truck; left > 0; --left) {
    if (StreamRandom1(id, 100 * maintenance) < distance) {
      BookWreckedTruck(id);
      LoseTruckWithItsLoad(unit);
    } else if (unit.fuel >= fuel) {
      unit.fuel -= fuel;
    }
  }
}

// --- Fatigue and breakdowns ---

void Tire(unit_s& unit, int fatigue) {
  for (elementSlot_s& slot : unit.sqd) {
    // An addition that would reach the cap is left out altogether: with 10 to add, 88 becomes 98
    // but 89 stays 89.
    if (slot.u > 0 && slot.num > 0 && slot.fat < kMostFatigue - fatigue) slot.fat += fatigue;
  }
}

// Every condition adds the full points again, so 10 points on foot in a hex the unit's side does
// not control make 30.
void TireOnTheMarch(UnitId id, int points, bool onFoot) {
  unit_s& unit = gUnits[id];
  Tire(unit, points);
  if (onFoot) Tire(unit, points);
  if (HexController(GetUnitHex(id)) != unit.player) Tire(unit, points);
}

int TerrainFatigue(UnitId id) {
  const Hex hex = GetUnitHex(id);
  const int moveClass = UnitMoveClass(id);
  const int going = TerrainMoveCostForUnit(HexTerrain(hex), moveClass, id, hex) + WeatherMoveCost(moveClass, hex);
  return going + (HexByte52(hex) == kWeatherBlizzard ? kBlizzardFatigue : 0);
}

// A vehicle's reliability is rolled against the wear of a move point; a captured one's a second time, against more.
struct Wear {
  int reliabilityFactor;
  int perPoint;
  int perPointIfCaptured;
};
constexpr Wear kFormationWear{1, 120, 240};
constexpr Wear kSupportWear{2, 100, 200};

int CountStragglers(UnitId id, const elementSlot_s& slot, int maintenance) {
  int count = 0;
  for (int left = slot.num; left > 0; --left) count += StreamRollsAbove(id, slot.fat, 100 * maintenance);
  return count;
}

int CountBreakdowns(UnitId id, const elementSlot_s& slot, int points, int maintenance, Wear wear) {
  const int reliability = (ElementBreakdownValue(slot.u) + kBaseReliability) * maintenance;
  const bool captured = NationSide(gGroundElements[slot.u].nat) == OtherSide(gUnits[id].player);
  int count = 0;
  for (int left = slot.num; left > 0; --left) {
    // With a breakdown value of 20, maintenance 100 and 10 points, a formation rolls 5,000 against
    // 1,200 and a support unit 10,000 against 1,000. The second roll for a captured vehicle leaves
    // out the reliability factor, and a vehicle is counted once even if it would fail both.
    count += StreamRollsBelow(id, wear.reliabilityFactor * reliability, wear.perPoint * points) ||
             (captured && StreamRollsBelow(id, reliability, wear.perPointIfCaptured * points));
  }
  return count;
}

void RollBreakdowns(UnitId id, int points, int maintenance, Wear wear) {
  unit_s& unit = gUnits[id];
  for (elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1 || slot.num < 1) continue;
    const int count = gGroundElements[slot.u].relib < 1 ? CountStragglers(id, slot, maintenance)
                                                        : CountBreakdowns(id, slot, points, maintenance, wear);
    // Broken-down elements move from the ready to the damaged count, so the slot's total is kept;
    // the disrupted count must then be capped again.
    slot.num -= count;
    slot.dam += count;
    slot.dis = std::min(slot.dis, slot.num);
    for (int i = 0; i < count; ++i) RecordElementDestroyed(slot.u, unit.player, unit.nat);
  }
}

// False when the unit is still aboard, or has too few points left once it is off its train.
bool Disembark(UnitId id, int pointsNeeded) {
  unit_s& unit = gUnits[id];
  if (unit.loaded != kLoadedRail) return unit.loaded != kLoadedSea;
  const int unloading = UnitHexLoadingPercent(id);
  if (unloading > unit.curStrat) return false;
  unit.curStrat -= unloading;
  SyncStrategicMove(id);
  unit.loaded = kLoadedNone;
  // By now the unit is off its train and has paid for unloading, even when the answer is false.
  return unit.cur >= pointsNeeded;
}

}  // namespace

bool ReserveActivationCheck(UnitId id, int movePoints, bool withAttached) {
  if (!Disembark(id, movePoints)) return false;
  unit_s& unit = gUnits[id];
  // Rolled after Disembark, because leaving the train can change the points that are left.
  const int maintenance = RollMaintenance(id, unit.cur - movePoints);

  Consumption use = ConsumptionOfElements(unit, movePoints, unit.motorized || unit.hq == kHqAirBase);
  use.fuel += FuelToHaulStocks(unit);
  if (unit.inSupply && unit.fuel < use.fuel) DrawFuelForUnit(id);
  if (unit.inSupply && unit.sup < use.supplies) TopUpSupplyForUnit(id);
  Consume(unit, use);
  WearFormationTrucks(id, movePoints, maintenance);

  // The extra random point counts for fatigue, breakdowns and attached units, but not for the fuel
  // and truck losses already charged.
  const int effort = movePoints + RandomBelow(2);
  TireOnTheMarch(id, effort, /*onFoot=*/!unit.motorized);
  RollBreakdowns(id, effort, maintenance, kFormationWear);
  if (!withAttached) return true;
  for (UnitId attached : UnitsUnder(id)) {
    if (TravelsWithItsHq(attached)) RollSupportVehicleLoss(attached, effort);
  }
  return true;
}

void RollSupportVehicleLoss(UnitId id, int distance) {
  unit_s& unit = gUnits[id];
  const unit_s& hq = gUnits[HigherHq(id)];
  const int maintenance = RollMaintenance(id, hq.cur - distance);

  const Consumption use = ConsumptionOfElements(unit, distance, unit.motorized == kMotorizedPermanent);
  // The trucks burn fuel before the stocks are checked, so their use can be what sends the unit to
  // its HQ's dumps.
  WearSupportTrucks(id, distance, maintenance);
  if (unit.inSupply && (unit.fuel < use.fuel || unit.sup < use.supplies)) {
    DrawFromHqDumps(id, kClassFuel, use.fuel, unit.fuel);
    DrawFromHqDumps(id, kClassSupply, use.supplies, unit.sup);
  }
  Consume(unit, use);

  // Whether a support unit marches on foot depends on its HQ, not on the unit itself.
  TireOnTheMarch(id, distance, /*onFoot=*/!hq.motorized);
  Tire(unit, TerrainFatigue(id));
  RollBreakdowns(id, distance, maintenance, kSupportWear);
}

}  // namespace qv
