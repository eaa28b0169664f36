/*
 * Keeps the factory records in step with the city slots they mirror. LoadFromCity and StoreToCity
 * copy between the two, and RefreshProduct then derives what follows from the product and the
 * city. FindFactory answers from an index that is rebuilt when it no longer fits the list, so code
 * that appends, moves or removes records has to keep to the index's rules.
 */
#include "game/factory/factory.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/log/game_log.h"
#include "game/turn/economy/production.h"

namespace qv {

Vector<factory_s> gFactories;

namespace {

bool IsCitySlot(CityId city, int slot) { return gCities.contains(city) && slot >= 0 && slot < kFactorySlots; }

// The first record of each city slot. The list is open to everybody, so the index also notices by itself that records
// have come, gone or shifted.
class FactoryIndex {
 public:
  int Find(CityId city, int slot) {
    if (!IsCitySlot(city, slot)) return -1;
    if (!IsCurrent(city, slot)) Rebuild();
    return firstPlusOne_[city][slot] - 1;
  }

  // No list has -1 records, so the next Find for a valid slot rebuilds.
  void Invalidate() { count_ = -1; }

  // Extends an index that covered all but the new record, which spares a rebuild for each append.
  // An index further behind is left alone, since Find will see that the counts differ.
  void NoteAppended() {
    if (count_ == gFactories.size() - 1) Enter(count_++);
  }

  // The record may have been given another slot.
  void NoteChanged(const factory_s& factory) {
    // Compares addresses: a record that is not the one listed for its slot has either moved there
    // or is a second one, and only a rebuild can tell which comes first.
    if (!IsCitySlot(factory.city, factory.slot) || &Listed(factory.city, factory.slot) != &factory) Invalidate();
  }

 private:
  const factory_s& Listed(CityId city, int slot) const { return gFactories.get(firstPlusOne_[city][slot] - 1); }

  // An entry of 0 is believed as long as the count fits. A record moved into that slot would go
  // unseen here, which is why RefreshProduct reports to NoteChanged.
  bool IsCurrent(CityId city, int slot) const {
    if (count_ != gFactories.size()) return false;
    return firstPlusOne_[city][slot] == 0 || (Listed(city, slot).city == city && Listed(city, slot).slot == slot);
  }

  void Enter(int index) {
    const factory_s& factory = gFactories[index];
    if (!IsCitySlot(factory.city, factory.slot)) return;
    int& first = firstPlusOne_[factory.city][factory.slot];
    // Keeps the earliest record when several share a slot.
    if (first == 0) first = index + 1;
  }

  void Rebuild() {
    firstPlusOne_.clear();
    for (count_ = 0; count_ < gFactories.size(); ++count_) Enter(count_);
  }

  // Holds index + 1, so that a zeroed table means no records: the record at index 0 is entered as
  // 1.
  Array<Array<int, kFactorySlots>, kCitySlots> firstPlusOne_{};
  int count_ = 0;
};

constinit FactoryIndex gFactoryIndex;

// The slot is set before NoteAppended, which files the record under it. The reference lasts only
// until the list next changes size.
factory_s& AppendFactory(CityId city, int slot) {
  FactoryVectorResize(gFactories.size() + 1);
  factory_s& factory = gFactories.back();
  factory.city = city;
  factory.slot = slot;
  gFactoryIndex.NoteAppended();
  return factory;
}

// Each is blank for a product of the other sort, and for one that does not exist.
const aircraft_s& ModelOf(int product) { return gAircraft.get(product < 0 ? -std::int64_t{product} : -1); }
const ground_s& ElementOf(int product) { return gGroundElements.get(product > 0 ? product : -1); }

int Truncated(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamped first, because converting a double outside the range of int is undefined.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

// The sign picks the table: -5 is aircraft model 5, while 5 is ground element 5. An element of a
// class not listed here counts as ground equipment.
FactoryKind FactoryKindOfProduct(int product) {
  if (product == 0) return kFactoryNone;
  if (product < 0) return ModelOf(product).type == kAircraftAirframe ? kFactoryAirframe : kFactoryAircraft;
  switch (ElementOf(product).type) {
    case kClassChassis: return kFactoryChassis;
    case kClassManpower: return kFactoryManpower;
    case kClassHeavyIndustry: return kFactoryHeavyIndustry;
    case kClassOil: return kFactoryOil;
    case kClassFuelPlant: return kFactoryFuel;
    case kClassSyntheticFuel: return kFactorySyntheticFuel;
    case kClassResources: return kFactoryResources;
    case kClassArmaments: return kFactoryArmaments;
    case kClassTruck: return kFactoryVehicles;
    case kClassRailyard: return kFactoryRailyard;
    case kClassPort: return kFactoryPort;
    case kClassVWeapon: return kFactoryVWeapon;
    case kClassVWeaponLaunch: return kFactoryVWeaponLaunch;
    case kClassUBoat: return kFactoryUBoat;
    case kClassUBoatPen: return kFactoryUBoatPen;
    default: return kFactoryGround;
  }
}

std::u16string FactoryKindShortName(int kind) {
  // In the order of FactoryKind from kFactoryGround on; a new kind needs its name at the same
  // place.
  static constexpr Array<std::u16string_view, kFactoryKindCount - 1, kFactoryGround> kNames = {
      u"GROUND",  u"CHASSIS",  u"AIRCRAFT", u"AIRFRAME", u"HEAVY IND",  u"ARMAMENT",
      u"VEHICLE", u"RESOURCE", u"OIL",      u"FUEL",     u"SYNTH FUEL", u"MANPOWER",
      u"PORT",    u"RAILYARD", u"V-W L",    u"V-WPN",    u"U-BOAT",     u"U-BPEN"};
  return std::u16string(kNames.get(kind));
}

std::string_view ProductName(int product) { return product < 0 ? ModelOf(product).name : ElementOf(product).name; }

int ProductBuildCost(int product) { return product < 0 ? ModelOf(product).buildCost : ElementOf(product).buildCost; }

bool factory_s::HasCitySlot() const { return IsCitySlot(city, slot); }

void factory_s::LoadFromCity() {
  if (HasCitySlot()) {
    const city_s& site = gCities[city];
    product = site.factory[slot];
    size = site.fNum[slot];
    damage = site.damage[slot];
    delay = site.delay[slot];
    visibleDamage = site.facDamageVis[slot];
  }
  // Also run for a record without a valid slot, which keeps its own product and size.
  RefreshProduct();
}

// The city's columns are narrower than the record: size, damage, delay and visible damage must fit
// in 0 to 255, and the product in 16 bits.
void factory_s::StoreToCity() const {
  if (!HasCitySlot()) return;
  city_s& site = gCities[city];
  site.factory[slot] = static_cast<std::int16_t>(product);
  site.fNum[slot] = static_cast<std::uint8_t>(size);
  site.damage[slot] = static_cast<std::uint8_t>(damage);
  site.delay[slot] = static_cast<std::uint8_t>(delay);
  site.facDamageVis[slot] = static_cast<std::uint8_t>(visibleDamage);
}

void factory_s::RefreshProduct() {
  const city_s& site = gCities.get(city);
  kind = FactoryKindOfProduct(product);
  nation = product < 0 ? ModelOf(product).nat : ElementOf(product).nat;
  // A product without a nation of its own takes the city's.
  if (nation < 1) nation = site.nat;
  ownerSide = site.player;
  cityHex = site.hex();
  // Needs the kind set above, which decides which table is searched.
  RebuildImportList();
  gFactoryIndex.NoteChanged(*this);
}

void factory_s::RebuildImportList() {
  imports.clear();
  if (kind == kFactoryChassis) {
    for (ElementId element : ElementIds()) {
      if (gGroundElements[element].importFrom == product) imports.push_back(element);
    }
  } else if (kind == kFactoryAirframe) {
    for (AircraftId model : AircraftIds()) {
      // An airframe's product is negative but importFrom is not: product -12 lists the models with
      // importFrom 12.
      if (gAircraft[model].importFrom == std::abs(product)) imports.push_back(model);
    }
  }
}

bool factory_s::CanProduce() const {
  if (delay > 0) return false;
  if (product < 0) return !DateIsBefore(ModelOf(product).year, ModelOf(product).month, 1);
  return !DateIsBefore(ElementOf(product).year, ElementOf(product).month, 1);
}

// Size 10 at 80 percent with damage 25 has 10 * 80 / 100 = 8, less 2, so 6 working. With
// multiplier 2, equipment of build cost 40 and input factor 0.5 weighs 20 and gives 6 * 20 * 2 =
// 240. For other kinds an input factor of 6 is divided by the multiplier, giving 6 * 3 * 2 = 36.
int factory_s::ComputeOutput(double outputMultiplier, double inputFactor) const {
  if (size < 1) return 0;
  if (IsFactoryIdleForSide(product, city, ownerSide) && kind != kFactoryOil && kind != kFactoryResources) return 0;

  const std::int64_t percent = product > 0 ? ProductionModifier(city, ElementOf(product).type) : 100;
  std::int64_t working = size * percent / 100;
  // The loss is rounded down: 3 working at damage 25 lose nothing.
  working -= working * damage / 100;

  // Relies on the four equipment kinds standing together in FactoryKind.
  const bool makesEquipment = kind >= kFactoryGround && kind <= kFactoryAirframe;
  const int weight = Truncated(makesEquipment ? ProductBuildCost(product) * inputFactor
                                              : inputFactor / std::max(1.0, outputMultiplier));
  return Truncated(static_cast<double>(working) * std::max(weight, 1) * outputMultiplier);
}

int FindFactory(CityId city, int slot) { return gFactoryIndex.Find(city, slot); }

void InvalidateFactoryIndex() { gFactoryIndex.Invalidate(); }

void RebuildCityFactories(CityId city) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (gCities[city].factory[slot] == 0) continue;
    const int index = FindFactory(city, slot);
    (index < 0 ? AppendFactory(city, slot) : gFactories[index]).LoadFromCity();
  }
}

int AddMissingFactory(CityId city, int slot) {
  AddGameEvent(LogCategory::Debug, u"Missing factory in %s: %d slot %d", gCities[city].name,
               gCities[city].factory[slot], slot);
  AppendFactory(city, slot).LoadFromCity();
  return gFactories.size() - 1;
}

// The size stays 0, so ComputeOutput gives 0 until it is set, and the city's slot is not written.
void SetFactoryProduct(CityId city, int slot, int product) {
  factory_s& factory = AppendFactory(city, slot);
  factory.id = gFactories.size() - 1;
  factory.product = product;
  factory.RefreshProduct();
}

void EraseFactoryEntry(int index) {
  if (gFactories.contains(index)) gFactories.erase(gFactories.begin() + index);
  // An erasure followed by an append leaves the count as it was, so the index could not rely on
  // the count to notice.
  InvalidateFactoryIndex();
}

void FactoryVectorResize(int count) {
  count = std::max(count, 0);
  // Records that are added are noticed by the index itself; blank, they belong to no slot yet.
  if (count < gFactories.size()) InvalidateFactoryIndex();
  gFactories.resize(count);
}

void WriteFactoriesToCities() {
  for (city_s& city : gCities.cities) {
    // Emptied first, so a slot without a record ends up empty. Each factory that is to survive
    // needs its record by now.
    city.factory.clear();
    for (auto* column : {&city.fNum, &city.damage, &city.delay, &city.facDamageVis}) column->clear();
    // A city on the map without a nation takes that of its hex.
    if (city.nat < 1 && city.x > 0) city.nat = gHexes.get(city.hex()).nation;
  }
  for (const factory_s& factory : gFactories) factory.StoreToCity();
}

}  // namespace qv
