#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/ground_element.h"
#include "game/data/ids.h"
#include "game/turn/economy/resource_kind.h"

// What the factories make each week. A product is an element id, or an aircraft id negated.

namespace qv {

struct factory_s;

// How a kind of factory turns its input into output.
struct FactoryKindRow {
  int kind = 0;
  bool producing = false;
  std::optional<ResourceKind> output;  // none when it goes to an element pool
  std::optional<ResourceKind> input;
  double outputMultiplier = 1.0;
  double inputFactor = 0.0;
  int displayDivisor = 1;
  std::u16string_view displaySuffix;
};

// The element class that each row of a nation's production tables is for.
inline constexpr int kClassOfProductionRow[] = {kClassManpower,  kClassArmaments, kClassTruck, kClassHeavyIndustry,
                                                kClassResources, kClassFuelPlant, kClassOil,   kClassSyntheticFuel};

// The rows of all kinds, indexed by kind.
std::span<const FactoryKindRow> BuildFactoryKindTable();
// "HEAVY INDUSTRY" and the like.
std::u16string_view FactoryKindName(int kind);
// The name of what the factory makes; the kind's name for a generic product.
std::u16string FactoryProductName(const factory_s& factory);

// Runs all of the side's factories and logs the report.
void RunProduction(Side side);
// Whether Germany drafts the nation's men as its own.
bool IsAnnexedByGermany(NationId nation);
// The percentage at which the city's nation makes products of the type this year.
int ProductionModifier(CityId city, int typeCode);
// The built-in percentage for saves that carry none, for a city of `nation` held by `owner`.
int DefaultProductionModifier(Side side, NationId nation, Side owner, int typeCode, int year);
// Whether the side gets nothing from a factory of the product in the city.
bool IsFactoryIdleForSide(int product, CityId city, Side side);

// The entry of game_s::productionUsage that holds for the Axis allies. The sides have theirs under their own number.
inline constexpr int kAxisAlliesUsage = 3;
// The entry that applies to the moving side's goods, or to those of an ally of Germany.
int MovingUsageIndex(bool forAlly);
// The entry's percentage as a whole divisor, at least 1.
int UsageDivisor(int index);
// `amount` scaled by the moving side's production usage; a fraction of one is rolled for.
int ApplyProductionUsage(int amount, int product);
// The same for an amount meant for the nation's pool.
int ScaleBySideLevel(int amount, NationId nation);

}  // namespace qv
