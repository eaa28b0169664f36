// What each kind of factory is called, takes and gives.

#include "engine/text/unicode.h"
#include "game/factory/factory.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/production.h"

namespace qv {
namespace {

using enum ResourceKind;

// Both constants are empty optionals and compare equal. The two names only tell the reader of the
// table why a field is empty, so no code can tell them apart.
constexpr std::optional<ResourceKind> kPool;
constexpr std::optional<ResourceKind> kNothing;
// Loads to thousands of tons.
constexpr int kKilotons = 4000;

constexpr FactoryKindRow NotProducing(int kind) { return {kind, false, kPool, kNothing, 1.0, 1.0, 1, u" "}; }
// Rows built here differ in nothing but their kind, so a new figure changes all four equipment
// kinds at once.
constexpr FactoryKindRow Equipment(int kind) { return {kind, true, kPool, Supply, 1.0, 0.25, 1, u" "}; }

// The resource made stands before the one used up, and the amounts follow in the same order: fuel
// factories pair 1000 of fuel with 2000 of oil, synthetic ones 2000 of fuel with 8000 of
// resources. Rows that use kKilotons carry the suffix K, so divisor and suffix should change
// together.
constexpr FactoryKindRow kFactoryKinds[kFactoryKindCount] = {
    {kFactoryNone, false, kPool, kNothing, 1.0, 0.0, 1, u" "},
    Equipment(kFactoryGround),
    Equipment(kFactoryChassis),
    Equipment(kFactoryAircraft),
    Equipment(kFactoryAirframe),
    {kFactoryHeavyIndustry, true, Supply, Resource, 1000.0, 7000.0, kKilotons, u"K"},
    {kFactoryArmaments, true, kPool, Supply, 200.0, 200.0, 1, u" "},
    {kFactoryVehicles, true, kPool, Supply, 10.0, 200.0, 1, u" "},
    {kFactoryResources, true, Resource, kNothing, 10000.0, 1.0, kKilotons, u"K"},
    {kFactoryOil, true, Oil, kNothing, 4000.0, 1.0, kKilotons, u"K"},
    {kFactoryFuel, true, Fuel, Oil, 1000.0, 2000.0, kKilotons, u"K"},
    {kFactorySyntheticFuel, true, Fuel, Resource, 2000.0, 8000.0, kKilotons, u"K"},
    {kFactoryManpower, true, kPool, kNothing, 1.0, 1.0, 1, u" "},
    NotProducing(kFactoryPort),
    NotProducing(kFactoryRailyard),
    NotProducing(kFactoryVWeaponLaunch),
    NotProducing(kFactoryVWeapon),
    NotProducing(kFactoryUBoat),
    NotProducing(kFactoryUBoatPen),
};

// Looked up by kind, so the names must follow the numbering of the kinds. Nothing here would catch
// two names that were swapped, as the entries carry no kind of their own.
constexpr Array<std::u16string_view, kFactoryKindCount> kFactoryKindNames = {u"NONE",           u"GROUND",
                                                                             u"GROUND CHASSIS", u"AIRCRAFT",
                                                                             u"AIRFRAME",       u"HEAVY INDUSTRY",
                                                                             u"ARMAMENTS",      u"VEHICLES",
                                                                             u"RESOURCES",      u"OIL",
                                                                             u"FUEL",           u"SYNTHETIC FUEL",
                                                                             u"MANPOWER",       u"PORT",
                                                                             u"RAILYARD",       u"V-WEAPON LAUNCH",
                                                                             u"V-WEAPON",       u"U-BOAT",
                                                                             u"U-BOAT PEN"};

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const FactoryKindRow> BuildFactoryKindTable() { return kFactoryKinds; }

std::u16string_view FactoryKindName(int kind) { return kFactoryKindNames.get(kind); }

// A generic product has no name worth showing, so the name of the factory's kind takes its place.
std::u16string FactoryProductName(const factory_s& factory) {
  if (IsGenericProduct(factory.product)) return std::u16string(FactoryKindName(factory.kind));
  return ToWide(ProductName(factory.product));
}

}  // namespace qv
