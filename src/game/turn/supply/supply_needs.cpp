/*
 * Works out how many pounds of supplies, ammunition and fuel and how many vehicles a unit needs,
 * and takes away the trucks that movement wears out. ComputeNeeds sums a Needs record from the
 * unit's elements, then its air groups, then the trucks that carry its stocks, and StoreNeeds
 * writes the result to the unit. The trucks come last because they can depend on the sums before
 * them. SetAllUnitsSupplyRequirement does this for a whole side and can book the movement losses
 * as it goes. AddElementSupplyNeeds instead adds to the stored needs, and the next full
 * computation replaces its result.
 */
#include "game/turn/supply/supply_needs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/air/air_group.h"
#include "game/air/performance.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

// oblist_s::mtzType
constexpr int kToeWithoutVehicles = 0;
constexpr int kToeMotorized = 2;
constexpr int kRepairableAfterMovingPercent = 90;

// What an element's fuel use, or the load that its horses draw, is multiplied by.
constexpr int kMotorizedFuelFactor = 50;
constexpr int kMarchingFuelFactor = 16;
constexpr int kNewElementFuelFactor = 15;

// In pounds.
constexpr int kLeastSupplyNeed = 2000;
constexpr int kLeastAmmoAndFuelNeed = 10;
constexpr int kFuelPerTruck = 300;
constexpr int kSuppliesPerAirman = 25;

constexpr int kFullAmmoLoads = 5;
constexpr int kRoundsPerAmmoLoad = 6;
constexpr int kSortiesStocked = 8;
constexpr int kAssaultChainLength = 6;

// The guns whose ammunition the Soviet Union is short of from October 1941 to the end of 1943.
constexpr int kLeastRationedSupplyUse = 100;

// The classes that carry a fifth of the usual ammunition.
constexpr int kLightlyStockedClasses[] = {31, 56, 84};

template <int N>
bool IsOneOf(int elementClass, const int (&classes)[N]) {
  return std::ranges::find(classes, elementClass) != std::end(classes);
}

struct Needs {
  std::int64_t supplies = 0;
  std::int64_t ammo = 0;
  std::int64_t fuel = 0;
  std::int64_t vehicles = 0;
};

// The sums run in 64 bits and are clamped here, so a huge need stops at the 32-bit limit instead
// of wrapping round.
void StoreNeeds(unit_s& unit, const Needs& needs) {
  const auto fitted = [](std::int64_t need) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(need, Limits::min(), Limits::max()));
  };
  unit.sNeed = fitted(needs.supplies);
  unit.aNeed = fitted(needs.ammo);
  unit.fNeed = fitted(needs.fuel);
  unit.vNeed = fitted(needs.vehicles);
}

bool IsAttachedSupport(UnitId id) { return gUnits[id].x < 1 && IsSupportUnit(id); }

bool IsStatic(UnitId id) { return gGame.unitStatus[id] == UnitStatus::Static; }

// How a unit's elements get about.
struct Mobility {
  bool onTrucks;      // it is motorised, or attached to a formation that is
  bool toeMotorized;  // its template gives the heavy weapons trucks in any case
  bool burnsFuel;     // at the motorised rate

  explicit Mobility(UnitId id) {
    const unit_s& unit = gUnits[id];
    const unit_s& parent = gUnits.get(unit.hhq);
    onTrucks = unit.motorized > 0 || (parent.motorized > 0 && parent.hq <= kHqNone && IsAttachedSupport(id));
    toeMotorized = ToeOf(unit).mtzType == kToeMotorized;
    // An air base burns fuel at the motorised rate without counting as being on trucks.
    burnsFuel = onTrucks || unit.hq == kHqAirBase;
  }

  bool NeedsVehicleFor(int category) const {
    return onTrucks || (toeMotorized && category > kCategoryInfantry && category != kCategoryInfantryWeapon);
  }
};

// Relies on the order of the category constants: everything from kCategoryArmoredCar upwards
// counts as self-propelled.
bool IsSelfPropelled(int category) {
  return category == kCategorySpWeapon || category == kCategoryMechInfantry || category >= kCategoryArmoredCar;
}

bool IsHauled(int category) {
  return category == kCategoryArtillery || category == kCategorySupport || category == kCategoryInfantryWeapon;
}

// Pounds for each man. Nations are compared by the order of their ids, so where a new id is placed
// decides its rate.
int SuppliesPerMan(NationId nation) {
  if (nation == kNationSovietUnion) return 18;
  return nation <= kNationBulgaria ? 21 : 40;
}

// How many of the elements are allowed their ammunition, fuel and vehicles.
int RationedCount(UnitId unit, const ground_s& element, int count) {
  // A single element is exempt, since 60 percent of 1 would round down to nothing. At 60 percent,
  // 10 elements count as 6 and 2 count as 1.
  return count > 1 ? count * AmmoRationPercent(unit, element) / 100 : count;
}

// Soviet guns and vehicles get fuller loads year by year, the heaviest last.
int AmmoLoads(const ground_s& element, int category) {
  const bool smallArms = category == kCategoryInfantry || category == kCategoryMechInfantry ||
                         category == kCategorySupport || category == kCategoryInfantryWeapon;
  if (element.nat != kNationSovietUnion || smallArms) return kFullAmmoLoads;
  // With a supplyUse of 200 or more the loads are 1 in 1941, 2 in 1942, 3 in 1943 and 4 from 1944;
  // lighter weapons get one more each year, which brings them to the full 5 in 1944.
  return std::min(kFullAmmoLoads, std::min(3, gGame.year - 1941) + (element.supplyUse < 200 ? 1 : 0) + 1);
}

std::int64_t AmmoNeed(const ground_s& element, int category, std::int64_t count) {
  const std::int64_t need = count * element.supplyUse * AmmoLoads(element, category) * kRoundsPerAmmoLoad;
  return IsLightlyStocked(element) ? need / 5 : need;
}

void AddTransportNeeds(Needs& needs, const Mobility& mobility, const ground_s& element, int category,
                       std::int64_t count) {
  const int fuelFactor = mobility.burnsFuel ? kMotorizedFuelFactor : kMarchingFuelFactor;
  if (IsSelfPropelled(category)) {
    needs.fuel += count * element.fuelUse * fuelFactor;
    return;
  }
  // Elements that walk, in a unit that does not burn fuel at the motorised rate, add nothing here.
  if (!IsHauled(category) && !mobility.burnsFuel) return;

  if (mobility.NeedsVehicleFor(category)) needs.vehicles += count;
  if (mobility.burnsFuel || mobility.toeMotorized) {
    // This comes on top of the line above: 4 support elements of a motorised unit ask for 8
    // vehicles.
    if (category == kCategorySupport) needs.vehicles += count;
    needs.fuel += count * element.fuelUse * fuelFactor;
  } else {
    needs.supplies += count * element.loadCost * kMarchingFuelFactor;  // fodder
  }
}

void AddElementNeeds(Needs& needs, UnitId id, const Mobility& mobility) {
  for (elementSlot_s& slot : gUnits[id].sqd) {
    // Damaged elements count half, rounded down: 10 ready and 5 damaged make 12. Men are fed for
    // all of these, while ammunition and transport go by the rationed count. A negative total also
    // resets the slot's stored number to 0.
    const int present = slot.num + slot.dam / 2;
    if (present < 0) slot.num = 0;
    if (present <= 0) continue;

    const ground_s& element = gGroundElements.get(slot.u);
    const int category = GroundElementCategory(slot.u);
    const int supplied = RationedCount(id, element, present);
    needs.supplies += std::int64_t{present} * element.men * SuppliesPerMan(element.nat);
    needs.ammo += AmmoNeed(element, category, supplied);
    AddTransportNeeds(needs, mobility, element, category, supplied);
  }
}

void AddAirGroupNeeds(Needs& needs, UnitId base, AirGroupId filter) {
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    const bool stationed = group.base == base && group.delay < 1 && group.renameGroup < 1;
    // A group named by the filter is counted wherever it is based, so its needs can be tried on
    // another base. The special filter value adds groups that are on their way here.
    const bool served = stationed || id == filter || (filter == kBasedAndIncomingAirGroups && group.transferTo == base);
    if (!served) continue;

    const aircraft_s& model = gAircraft.get(group.airType);
    const int toeSize = GetAirGroupToeSize(id);
    // Aircraft beyond the TOE size earn no stocks: 20 ready and 4 damaged with a TOE size of 20
    // give 20 * 8 = 160 sorties.
    const std::int64_t sorties = std::min(toeSize, group.ready + group.damaged) * kSortiesStocked;
    const int engines = std::max<int>(1, model.engineNum);
    needs.fuel += sorties * AirGroupSortieFuel(id) / engines;
    needs.ammo += sorties * AirGroupSortieAmmo(id) / engines;
    needs.supplies += std::int64_t{model.crew} * std::min<int>(toeSize, group.pilotNum) * kSuppliesPerAirman;
  }
}

// The trucks that carry the unit's stocks, and what those in turn consume.
void AddSupplyTrainNeeds(Needs& needs, UnitId id, const Mobility& mobility) {
  // Must run after the other sums: for a unit held off the map the load is taken from them. Other
  // units go by the stocks they hold, so a fuller unit needs more trucks.
  const unit_s& unit = gUnits[id];
  // A unit that is held off the map has no stocks to go by, and counts as half full.
  const std::int64_t pounds = unit.delay == kDelayEastFront ? (needs.supplies + needs.ammo + needs.fuel) / 2
                                                            : std::int64_t{unit.sup} + unit.ammo + unit.fuel;
  const std::int64_t tons = pounds / kPoundsPerTon;

  if (unit.hq == kHqAirBase) {
    needs.vehicles += tons / 1000;
  } else if (unit.hq > kHqNone) {
    // An assignment, not an addition: the vehicles counted for the elements are dropped in favour
    // of slot 0.
    needs.vehicles = unit.sqd[0].num;
  } else if (IsStatic(id) || (unit.motorized <= 0 && ToeOf(unit).mtzType == kToeWithoutVehicles)) {
    needs.vehicles = 0;
  } else if (!mobility.onTrucks && !mobility.toeMotorized) {
    // For 60 tons this gives 10 trucks to a Soviet unit and 20 to others. The elements of such a
    // unit have asked for no vehicles, so the fuel below covers just these trucks.
    const std::int64_t trucks = tons / (unit.nat == kNationSovietUnion ? 6 : 3);
    needs.vehicles += trucks;
    needs.supplies += trucks;
    needs.fuel += kFuelPerTruck * needs.vehicles;
  } else {
    // Three trucks for 4 tons, so 60 tons take 45. Only these are charged fuel here, as
    // AddTransportNeeds has already charged it for the elements.
    const std::int64_t trucks = tons * 3 / 4;
    needs.vehicles += trucks;
    needs.supplies += trucks;
    needs.fuel += kFuelPerTruck * trucks;
  }
}

Needs ComputeNeeds(UnitId id, AirGroupId airGroupFilter) {
  const Mobility mobility(id);
  Needs needs;
  AddElementNeeds(needs, id, mobility);
  if (ToeOf(id).type == kToeTypeAirBase) AddAirGroupNeeds(needs, id, airGroupFilter);
  // Supplies have a floor, while ammunition and fuel get a small amount on top. Both steps precede
  // the supply train, whose own share is therefore added above the floor.
  needs.supplies = std::max<std::int64_t>(needs.supplies, kLeastSupplyNeed);
  needs.ammo += kLeastAmmoAndFuelNeed;
  needs.fuel += kLeastAmmoAndFuelNeed;
  AddSupplyTrainNeeds(needs, id, mobility);
  return needs;
}

void ClearNeedsAndStocks(unit_s& unit) {
  StoreNeeds(unit, {});
  unit.support = unit.sptNeed = 0;
  unit.sup = unit.ammo = unit.fuel = 0;
}

// A fifth of the share of its allowance that the unit used; a support unit travels as far as its HQ.
int MovementLossPercent(const unit_s& unit) {
  // Having moved 30 of 50 points is 60 percent, which gives a loss of 12 percent; using the full
  // allowance gives 20.
  const auto ofMovesUsed = [](const unit_s& mover) { return mover.moved * 100 / mover.move / 5; };
  if (unit.x > 0) return unit.move > 0 ? ofMovesUsed(unit) : 0;
  const unit_s& hq = gUnits.get(unit.hhq);
  if (hq.x < 1) return 0;
  // An HQ on the map without any move points cannot be divided by, so its support units take a
  // flat 10 percent.
  return hq.move > 0 ? ofMovesUsed(hq) : 10;
}

}  // namespace

int AmmoRationPercent(UnitId unit, const ground_s& element) {
  const bool rationed = gUnits[unit].player == kSideSoviet && element.supplyUse >= kLeastRationedSupplyUse &&
                        IsListedWeaponKind(element) && !DateIsBefore(1941, 10, 1) && gGame.year <= 1943;
  if (!rationed) return 100;
  return IsUnitInTopCommandList(unit) ? 90 : 60;
}

bool IsLightlyStocked(const ground_s& element) { return IsOneOf(element.type, kLightlyStockedClasses); }

void SetUnitSupplyRequirement(UnitId id, AirGroupId airGroupFilter) {
  unit_s& unit = gUnits[id];
  if (UnitIds().contains(unit.hhq) && IsAttachedSupport(id)) unit.inSupply = gUnits[unit.hhq].inSupply;
  if (ToeOf(unit).type != kToeTypeNone) StoreNeeds(unit, ComputeNeeds(id, airGroupFilter));
  // On turn 0 units start with all the trucks they need, which is why this follows the storing of
  // vNeed.
  if (gGame.turn == 0 && !IsStatic(id)) unit.truck = unit.vNeed;
}

void SetAllUnitsSupplyRequirement(Side side, bool withMovementLosses) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side) continue;
    if (ToeOf(unit).type == kToeTypeNone) {
      ClearNeedsAndStocks(unit);
      continue;
    }
    SetUnitSupplyRequirement(id, kBasedAndIncomingAirGroups);
    if (withMovementLosses) RollMovementVehicleLosses(id);
  }
  if (!withMovementLosses) return;
  const TurnAndTotal& lost = gGame.trucksLostInMovement[side];
  AddGameEvent(LogCategory::Supply, u"%d trucks were lost this turn during unit movement", lost.turn);
  AddGameEvent(LogCategory::Supply, u"%d trucks have been lost during the campaign due to unit movement", lost.total);
}

void BookTrucksLostInMovement(UnitId id, int count, int repairablePercent) {
  const unit_s& unit = gUnits[id];
  const ElementId truck = FindGroundElementKindOfType(kClassTruck);
  // Rounded down, with the rest counted as destroyed: 25 trucks at 90 percent split into 22 and 3.
  // Only the 3 enter the side's totals, and they do so even when no truck element is found.
  const int damaged = static_cast<int>(std::int64_t{count} * repairablePercent / 100);
  const int destroyed = count - damaged;
  gGame.trucksLostInMovement[unit.player].turn += destroyed;
  gGame.trucksLostInMovement[unit.player].total += destroyed;
  if (truck == 0) return;
  for (int i = 0; i < damaged; ++i) RecordElementDestroyed(truck, unit.player, unit.nat);
  for (int i = 0; i < destroyed; ++i) RecordElementLoss(id, 0, truck, unit.player, Casualty::Disabled, true);
}

void RollMovementVehicleLosses(UnitId id) {
  unit_s& unit = gUnits[id];
  if (gGame.turn <= 0 || unit.delay > 0 || unit.type <= 0) return;
  if (!IsUnitOnMap(id)) unit.moved = 0;
  if (unit.moved <= 0 || unit.truck <= 0 || ToeOf(unit).type <= kToeTypeNone) return;

  // Nothing is random here. At 12 percent, 200 trucks lose 24, while 8 trucks lose none because
  // the share rounds down to 0.
  const std::int64_t share = std::int64_t{MovementLossPercent(unit)} * unit.truck / 100;
  if (share < 1) return;
  const int lost = static_cast<int>(std::min<std::int64_t>(share, unit.truck));
  unit.truck -= lost;
  gUnitSupply[id].vehicleAttrition = lost;
  BookTrucksLostInMovement(id, lost, kRepairableAfterMovingPercent);
}

// A quicker estimate for newly added elements, with one fuel factor for every unit and the full
// ammunition loads whatever the year. Elements that count as horse-drawn add fodder in place of
// their men's rations.
void AddElementSupplyNeeds(UnitId id, ElementId elementId, int count) {
  unit_s& unit = gUnits[id];
  const ground_s& element = gGroundElements[elementId];
  const int category = GroundElementCategory(elementId);
  const Mobility mobility(id);
  const std::int64_t supplied = RationedCount(id, element, count);
  const bool horseDrawn = IsHauled(category) && !mobility.toeMotorized;

  Needs needs{unit.sNeed, unit.aNeed, unit.fNeed, unit.vNeed};
  needs.supplies += horseDrawn ? supplied * element.loadCost * kNewElementFuelFactor
                               : std::int64_t{count} * element.men * SuppliesPerMan(element.nat);
  needs.ammo += supplied * element.supplyUse * kFullAmmoLoads;
  if (IsSelfPropelled(category) || (IsHauled(category) && !horseDrawn)) {
    needs.fuel += supplied * element.fuelUse * kNewElementFuelFactor;
  }
  if (IsHauled(category) && mobility.NeedsVehicleFor(category)) needs.vehicles += supplied;
  if (category == kCategorySupport && mobility.toeMotorized) needs.vehicles += supplied;
  StoreNeeds(unit, needs);
}

bool IsUnitInTopCommandList(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (unit.hq > kHqNone && IsAssaultHq(id, unit.player)) return true;
  UnitId hq = unit.hhq;
  // Climbs at most six superiors and stops at the first id that is not a unit, so the search ends
  // even if the hhq links form a circle.
  for (int level = 0; level < kAssaultChainLength && UnitIds().contains(hq); ++level) {
    if (IsAssaultHq(hq, unit.player)) return true;
    hq = gUnits[hq].hhq;
  }
  return false;
}

}  // namespace qv
