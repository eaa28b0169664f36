#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

enum FactoryKind : std::int32_t {
  kFactoryNone,
  kFactoryGround,
  kFactoryChassis,
  kFactoryAircraft,
  kFactoryAirframe,
  kFactoryHeavyIndustry,
  kFactoryArmaments,
  kFactoryVehicles,
  kFactoryResources,
  kFactoryOil,
  kFactoryFuel,
  kFactorySyntheticFuel,
  kFactoryManpower,
  kFactoryPort,
  kFactoryRailyard,
  kFactoryVWeaponLaunch,
  kFactoryVWeapon,
  kFactoryUBoat,
  kFactoryUBoatPen,
};
inline constexpr int kFactoryKindCount = 19;

enum class FactoryChangeKind : std::uint8_t { Move, Type, Size };

// A scheduled evacuation, conversion or resizing.
struct factoryChange_s {
  std::u16string text;
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t newSize = 0;
  std::int32_t addDamage = 0;
  std::int32_t newDelay = 0;  // weeks
  std::int32_t newProduct = 0;
  CityId targetCity = 0;
  std::int32_t sizeWhenOrdered = 0;
  FactoryChangeKind kind = FactoryChangeKind::Move;
  bool done = false;  // carried out or dropped
  std::array<std::uint8_t, 16> reserved{};

  friend bool operator==(const factoryChange_s&, const factoryChange_s&) = default;
};

// Mirrors one factory slot of a city and holds what the slot cannot. Whoever changes one of the two updates the other.
struct factory_s {
  std::int32_t id = 0;
  std::u16string name;
  FactoryKind kind = kFactoryNone;
  std::int32_t product = 0;  // a ground element, or minus an aircraft model
  CityId city = 0;
  std::int32_t slot = 0;
  std::int32_t size = 0;
  std::int32_t damage = 0;  // percent
  std::int32_t delay = 0;   // weeks
  std::int32_t visibleDamage = 0;
  std::int32_t reserved1 = 0;
  std::int32_t reserved2 = 0;
  std::vector<factoryChange_s> changes;
  std::int32_t produced = 0;  // in the last production phase
  std::int32_t used = 0;      // input consumed by it
  std::int32_t supplyReceived = 0;
  std::int32_t fuelReceived = 0;
  std::int32_t spareCounter = 0;

  // Derived by RefreshProduct.
  Side ownerSide = 0;
  NationId nation = 0;
  Hex cityHex;
  std::vector<int> imports;  // the elements or aircraft built from this chassis or airframe

  // Whether `city` and `slot` lie within their tables.
  bool HasCitySlot() const;
  // Copies the city's slot into the record, then RefreshProduct.
  void LoadFromCity();
  // Copies the record into the city's slot.
  void StoreToCity() const;
  // Derives kind, nation, owner, position and imports from the product and the city.
  void RefreshProduct();
  // Lists what is built from its chassis or airframe.
  void RebuildImportList();
  // Whether its delay is over and its product has entered production.
  bool CanProduce() const;
  // The input it needs for a week's full output, given its kind's output multiplier and input factor.
  int ComputeOutput(double outputMultiplier, double inputFactor) const;
  // The index of the pending change of a kind that is due first; -1 when none.
  int FindEarliestChange(FactoryChangeKind changeKind) const;

  // One element of the save block, its spare bytes included. After reading, the caller runs RefreshProduct.
  void WriteSaveBytes(ByteWriter& out) const;
  void ReadSaveBytes(ByteReader& in);

  friend bool operator==(const factory_s&, const factory_s&) = default;
};

// Indexes change as records are removed; other data name a factory by city and slot. Whoever sets a record's `city`
// or `slot` then calls its RefreshProduct, so that FindFactory sees it.
extern Vector<factory_s> gFactories;

// The kind of factory that makes a product.
FactoryKind FactoryKindOfProduct(int product);
// Those of the product's ground element or aircraft model; empty and 0 when there is none.
std::string_view ProductName(int product);
int ProductBuildCost(int product);
// "CHASSIS", "HEAVY IND" and so on.
std::u16string FactoryKindShortName(int kind);

// The index of the first record of a city's slot; -1 when none.
int FindFactory(CityId city, int slot);
// Makes FindFactory go through the records again.
void InvalidateFactoryIndex();
// Reloads the records of a city's occupied slots, adding those that are missing.
void RebuildCityFactories(CityId city);
// Appends the record of an occupied slot that has none, loaded from the city, noting in the log that it was missing;
// gives its index.
int AddMissingFactory(CityId city, int slot);
// Appends an empty factory of a product for a slot that has no record.
void SetFactoryProduct(CityId city, int slot, int product);
// Removes a record; the later ones move down.
void EraseFactoryEntry(int index);
// Cuts the list, or grows it with empty records.
void FactoryVectorResize(int count);
// Rewrites every city's slots from the records.
void WriteFactoriesToCities();

}  // namespace qv
