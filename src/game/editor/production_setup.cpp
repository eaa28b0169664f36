/*
 * Prepares a scenario's economy and forces from its data and the current date. Factories and units
 * move along the upgrade chains of their records, city needs are summed and the stores raised to
 * meet them, and transport capacities and air records are set up afresh. The public functions do
 * not call one another; they work on the global tables, so needs computed before a factory upgrade
 * reflect the old products.
 */
#include "game/air/doctrine.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/bulk_functions.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/toe_upgrades.h"

namespace qv {

namespace {

// A city of this nation has its needs set to zero and none added.
constexpr NationId kNoSupplyNation = 12;
// Elements with this id or a higher one ask for no build supply.
constexpr ElementId kFirstNonEquipment = kElementPort;
// A chain of upgrades is never longer than its table; a longer walk has met a loop in the data.
constexpr int kLongestChain = kGroundElementSlots;

bool MonthReached(int year, int month) { return !DateIsBefore(year, month, 1); }

// A factory's product: a ground element, or an aircraft model for a negative slot value.
struct Product {
  bool aircraft;
  int id;

  // Slot value -7 is aircraft 7 and 7 is ground element 7; SlotValue turns them back. An empty
  // slot would read as ground element 0, so callers skip 0 first.
  static Product OfSlot(int value) { return {value < 0, value < 0 ? -value : value}; }
  std::int16_t SlotValue() const { return static_cast<std::int16_t>(aircraft ? -id : id); }

  int Upgrade() const { return aircraft ? gAircraft.get(id).upgrade : gGroundElements.get(id).upgrade; }
  int BuildLimit() const { return aircraft ? gAircraft.get(id).buildLimit : gGroundElements.get(id).buildLimit; }
  int ExpansionRate() const { return aircraft ? gAircraft.get(id).expRate : gGroundElements.get(id).expRate; }
  int BuildCost() const { return aircraft ? gAircraft.get(id).buildCost : gGroundElements.get(id).buildCost; }
  bool Available() const {
    return aircraft ? MonthReached(gAircraft.get(id).year, gAircraft.get(id).month)
                    : MonthReached(gGroundElements.get(id).year, gGroundElements.get(id).month);
  }
  int LastYear() const { return aircraft ? gAircraft.get(id).lastYear : gGroundElements.get(id).last; }
  int LastMonth() const { return aircraft ? gAircraft.get(id).lastMonth : gGroundElements.get(id).lastMonth; }
  // Both year and month must be set; a product lacking either one never ends.
  bool HasEndDate() const { return LastYear() > 0 && LastMonth() > 0; }
  // The last day of its production has come.
  bool Ended() const { return HasEndDate() && !DateIsBefore(LastYear(), LastMonth(), -1); }
};

// Upgrades one factory slot along its chain; clears it when the chain's last product has ended.
void UpgradeFactorySlot(city_s& city, int slot) {
  Product current = Product::OfSlot(city.factory[slot]);
  for (int step = 0; step < kLongestChain; ++step) {
    const int next = current.Upgrade();
    // A chain ends at 0 or at a product that names itself. Leaving the loop here goes on to the
    // end-date test below, while the returns keep the slot as it stands.
    if (next == 0 || next == current.id) break;
    if (next < 0) return;
    const Product upgrade{current.aircraft, next};
    // A successor still to come is taken only when the current product has ended; otherwise the
    // factory keeps what it makes.
    if (!upgrade.Available() && !current.Ended()) return;
    city.factory[slot] = upgrade.SlotValue();
    // The count jumps to the new product's limit only once that product is available; until then
    // the old count stays.
    if (upgrade.BuildLimit() > 0 && upgrade.Available()) {
      city.fNum[slot] = static_cast<std::uint8_t>(upgrade.BuildLimit());
    }
    current = upgrade;
  }
  if (!current.Ended()) return;
  city.factory[slot] = 0;
  city.fNum[slot] = 0;
  city.damage[slot] = 0;
}

// What a factory that the class rules do not cover asks of supply for its growth and output.
int BuildSupply(const Product& product, int count, NationId nation) {
  if (!product.Available()) return 0;
  if (!product.aircraft && (count <= 0 || product.id >= kFirstNonEquipment)) return 0;
  // Growth is charged with output: count 4, limit 10 and rate 2 make 6. If the side level leaves 6
  // and the cost is 50, an element asks 300 / 10 = 30 supply and an aircraft 300 / 20 = 15. An
  // aircraft factory at count 0 still pays for its growth.
  int made = count;
  if (count < product.BuildLimit()) made += product.ExpansionRate();
  return ScaleBySideLevel(made, nation) * product.BuildCost() / (product.aircraft ? 20 : 10);
}

// The needs of one slot by its product's class. False when the class has no rule, or its rule does not apply.
bool AddClassNeeds(city_s& city, int elementClass, int count, bool occupied) {
  switch (elementClass) {
    case kClassHeavyIndustry:
    case kClassSyntheticFuel:
      if (occupied) return false;
      city.resourceReq += 500 * count;
      return true;
    case kClassPort:
      // Unlike the other classes here, a port keeps its needs in an occupied city.
      if (city.x <= 0) return false;
      city.supplyReq += 1000 * count;
      city.fuelReq += 1000 * count;
      return true;
    case kClassFuelPlant:
      if (occupied) return false;
      city.oilReq += 300 * count;
      return true;
    case kClassArmaments:
    case kClassTruck:
      if (occupied || count <= 0) return false;
      city.supplyReq += 50 * ScaleBySideLevel(count, city.nat);
      return true;
    case kClassManpower:
      if (occupied || count <= 0) return false;
      city.supplyReq += 100 * count;
      return true;
    default: return false;
  }
}

void SetCityRequirements(city_s& city) {
  // Needs are added slot by slot, so they must start from zero or a second run would double them.
  city.supplyReq = city.resourceReq = city.fuelReq = city.oilReq = 0;
  if (city.nat == kNoSupplyNation) return;
  // Occupied means held by the Axis or Soviet side while the city's nation belongs to a different
  // one.
  const bool occupied = (city.player == kSideAxis || city.player == kSideSoviet) && NationSide(city.nat) != city.player;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == 0) continue;
    const Product product = Product::OfSlot(city.factory[slot]);
    const int count = city.fNum[slot];
    const int elementClass = product.aircraft ? 0 : gGroundElements.get(product.id).type;
    // A class rule that applied settles the slot. Without one the general build supply is added,
    // but not in an occupied city.
    if (AddClassNeeds(city, elementClass, count, occupied) || occupied) continue;
    city.supplyReq += BuildSupply(product, count, city.nat);
  }
}

void RaiseStore(std::int32_t& store, std::int32_t need) {
  // Stores are only lifted: with a need of 500, a store of 300 becomes 500 and one of 900 stays.
  if (store < need) store = need;
}

// The latest template of the unit's chain whose first month has come.
ToeId LatestAvailableToe(ToeId toe) {
  for (int step = 0; step < gObList.size(); ++step) {
    const int next = gObList.get(toe).upgrade;
    if (next <= 0 || next == toe) break;
    const oblist_s& upgrade = gObList.get(next);
    // The walk stops at the first template still to come, even if a later one in the chain has an
    // earlier date. The step limit ends a chain that loops.
    if (!MonthReached(upgrade.firstYear, upgrade.firstMonth)) break;
    toe = next;
  }
  return toe;
}

}  // namespace

void UpgradeAllFactories() {
  for (const CityId id : CityIds()) {
    city_s& city = gCities[id];
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (city.factory[slot] != 0) UpgradeFactorySlot(city, slot);
    }
  }
}

void SetAllCitySupplyRequirements() {
  for (city_s& city : gCities.cities) SetCityRequirements(city);
  // Needs are reset for all cities, but only those with a nation have their stores raised.
  for (city_s& city : gCities.cities) {
    if (city.nat < 1) continue;
    RaiseStore(city.supplyStore, city.supplyReq);
    RaiseStore(city.fuelStore, city.fuelReq);
    RaiseStore(city.oilStore, city.oilReq);
    RaiseStore(city.resourceStore, city.resourceReq);
  }
}

void UpdateAllUnitObs() {
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.delay >= 1 || unit.type <= 0 || unit.player <= 0) continue;
    const ToeId latest = LatestAvailableToe(unit.type);
    if (latest == unit.type) continue;
    UpgradeUnitOb(id, latest, false);
    // These settings are global, so they are written again for each unit before it is filled;
    // experience comes from the unit's own morale, read after the template change.
    gFillSettings.experience = gUnits[id].morale;
    gFillSettings.strength = 100;
    gFillSettings.ready = 100;
    FillUnitFromToe(id, false);
  }
  RebuildHexStacks();
}

void InitRailAndPortValues(Side side) {
  RunCityPortsAndRailYards(side);
  for (city_s& city : gCities.cities) {
    // Trucks in use go back to the city's stock: 30 with 20 used become 50 with none used.
    city.trucks += city.trucksUsed;
    city.trucksUsed = 0;
  }
  // The first set starts with its full capacity at hand, the second with none left, under the same
  // maximum.
  for (TransportCapacity& entry : gGame.transportCapacities[0]) entry = {.current = 99999, .maximum = 99999};
  for (TransportCapacity& entry : gGame.transportCapacities[1]) entry = {.current = 0, .maximum = 99999};
}

void InitializeAirUnits() {
  // Only pilots of status 0 are blanked here, whereas the planes below are all dropped. Both
  // counts are zeroed before the tables are rebuilt.
  for (pilot_s& pilot : gPilots) {
    if (pilot.status == 0) pilot = {};
  }
  gPlanes = {};
  gPlaneCount = 0;
  gPilotCount = 0;
  RebuildPlaneTable();
  UpdatePilotCount();
  InitializeAllAirGroups();
  CompactPlaneRecords();
  CompactPilotRecords();
  SetDefaultSideAirParams(kSideAxis);
  SetDefaultSideAirParams(kSideSoviet);
}

}  // namespace qv
