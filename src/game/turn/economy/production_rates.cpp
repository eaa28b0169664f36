// What scales a factory's output: its nation, the year, who holds it, and the scenario's share of the war.

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/nation.h"
#include "game/data/sides.h"
#include "game/rules/hex/sides.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/production.h"

namespace qv {
namespace {

// The percentage that leaves an amount as it is, and the answer for types and nations that have no
// rates of their own.
constexpr int kUnchanged = 100;

// Percentages for 1941 to 1945.
using YearlyRates = Array<int, 5, 1941>;

struct ClassRates {
  int typeCode;
  YearlyRates rates;
};

constexpr YearlyRates kAxisManpower = {100, 1000, 1000, 1000, 800};
constexpr YearlyRates kSovietManpower = {3500, 5000, 3700, 1000, 800};
constexpr YearlyRates kOtherManpower = {100, 300, 300, 200, 200};

constexpr ClassRates kReichIndustry[] = {
    {kClassHeavyIndustry, {100, 220, 220, 270, 220}},
    {kClassArmaments, {500, 700, 700, 1000, 1000}},
    {kClassTruck, {50, 70, 60, 60, 50}},
    {kClassSyntheticFuel, {100, 150, 150, 150, 150}},
};
constexpr ClassRates kSovietIndustry[] = {
    {kClassHeavyIndustry, {100, 135, 155, 170, 180}},
    {kClassArmaments, {400, 400, 400, 400, 400}},
    {kClassTruck, {100, 55, 55, 55, 55}},
    {kClassOil, {200, 200, 200, 200, 200}},
    {kClassFuelPlant, {200, 200, 200, 200, 200}},
};
constexpr ClassRates kWesternIndustry[] = {
    {kClassHeavyIndustry, {100, 300, 300, 400, 450}}, {kClassResources, {100, 300, 300, 400, 450}},
    {kClassTruck, {100, 100, 100, 100, 100}},         {kClassOil, {100, 200, 200, 350, 300}},
    {kClassFuelPlant, {100, 200, 200, 350, 300}},     {kClassArmaments, {120, 200, 200, 300, 300}},
};

// The year indexes the row directly, so callers must have clamped it to 1941..1945. A class
// without a row counts as 100.
int RateOf(std::span<const ClassRates> industry, int typeCode, int year) {
  const auto row = std::ranges::find(industry, typeCode, &ClassRates::typeCode);
  return row == industry.end() ? kUnchanged : row->rates[year];
}

// Outside the Axis the nation alone picks the table. In the Axis an annexed nation gets a tenth of
// the rate, so 1000 in 1942 becomes 100. That test comes before the id range, so the tenth holds
// even for an annexed id inside the range.
int DefaultManpowerModifier(Side side, NationId nation, int year) {
  if (side != kSideAxis) return (nation == kNationSovietUnion ? kSovietManpower : kOtherManpower)[year];
  if (IsAnnexedByGermany(nation)) return kAxisManpower[year] / 10;
  return nation >= kNationGermany && nation <= kNationBulgaria ? kAxisManpower[year] : kUnchanged;
}

bool IsRawMaterial(int typeCode) { return typeCode == kClassOil || typeCode == kClassResources; }

// Belonging to another side is not enough to be hostile: Italy never counts, France does not count
// against a non-Axis side, and against the Axis only ids up to Bulgaria and the Soviet Union do.
bool IsHostileTo(NationId nation, Side side) {
  if (!IsPlayingSide(side) || NationSide(nation) == side || nation == kNationItaly) return false;
  if (side == kSideAxis) return nation <= kNationBulgaria || nation == kNationSovietUnion;
  return nation != kNationFrance;
}

// The sign of the amount is dropped. A result that rounds down to 0 is rolled for instead: 3 at 20
// percent is 0.6, so the whole 3 is paid on a roll of 20 or less and nothing otherwise, which
// comes to about 0.6 on average.
int ScaleByUsage(int amount, bool forAlly) {
  gGame.scalingApplied = 1;
  const int index = MovingUsageIndex(forAlly);
  std::uint8_t& percent = gGame.productionUsage[index];
  // A side's own entry of 0 counts as not set and is stored as 100 for later calls. The entry of
  // the Axis allies may stay at 0, which stops their output.
  if (percent == 0 && index != kAxisAlliesUsage) percent = kUnchanged;
  const std::int64_t whole = std::abs(std::int64_t{amount});
  if (const std::int64_t scaled = whole * percent / 100; scaled > 0) return Saturate<int>(scaled);
  return RandomFromOne(100) > percent ? 0 : Saturate<int>(whole);
}

}  // namespace

bool IsAnnexedByGermany(NationId nation) {
  return nation == kNationCzech || nation == kNationPoland || nation == kNationLuxembourg;
}

int ProductionModifier(CityId id, int typeCode) {
  // A type that is not in the list gives the index past the last row, which the next line turns
  // into 100.
  const int row = static_cast<int>(std::ranges::find(kClassOfProductionRow, typeCode) - kClassOfProductionRow);
  if (row == kProductionRowCount) return kUnchanged;
  const city_s& city = gCities.get(id);
  const nation_s& nation = gNations.get(city.nat);
  const int year = std::clamp<int>(gGame.year, kFirstWarYear, kLastWarYear);
  // The modifier may be negative, so the sum is floored at 0. A multiplier of 200 with a modifier
  // of -50 gives 150, or 75 for oil and resources in a Soviet city held by the Axis.
  const int percent = std::max(nation.prodMultiplier[year][row] + nation.prodModifier[row], 0);
  const bool conquered = city.player == kSideAxis && city.nat == kNationSovietUnion;
  return conquered && IsRawMaterial(typeCode) ? percent / 2 : percent;
}

// The cases run from special to general: manpower has tables of its own, then come the works that
// the Axis holds, then the nation's own table. The last test relies on the order of the nation
// ids.
int DefaultProductionModifier(Side side, NationId nation, Side owner, int typeCode, int year) {
  year = std::clamp(year, 1941, 1945);
  if (typeCode == kClassManpower) return DefaultManpowerModifier(side, nation, year);
  if (side == kSideAxis && owner == kSideAxis) {
    if (nation == kNationGermany || nation == kNationCzech || nation == kNationPoland) {
      return RateOf(kReichIndustry, typeCode, year);
    }
    if (nation == kNationFrance && typeCode == kClassArmaments) return kUnchanged;
  }
  if (nation == kNationSovietUnion) return RateOf(kSovietIndustry, typeCode, year);
  return nation > kNationSovietUnion ? RateOf(kWesternIndustry, typeCode, year) : kUnchanged;
}

// For the Axis two rules go before the general test of hostility: men are refused in unannexed
// nations beyond the Czech id, and a specific German design is accepted whatever the host.
bool IsFactoryIdleForSide(int product, CityId city, Side side) {
  const NationId host = gCities.get(city).nat;
  const ProductInfo info = DescribeProduct(product);
  if (side == kSideAxis) {
    if (info.typeCode == kClassManpower && host > kNationCzech && !IsAnnexedByGermany(host)) return true;
    // German designs are built wherever the Germans have set up the works.
    if (info.nation == kNationGermany && !IsGenericProduct(product)) return false;
  }
  return IsHostileTo(host, side);
}

int MovingUsageIndex(bool forAlly) { return gGame.side == kSideAxis && forAlly ? kAxisAlliesUsage : gGame.side; }

// The division truncates: 50 percent gives 2, 40 also gives 2, and 150 gives 0, which is raised to
// 1. An entry of 0 must be caught first, as it would divide by zero.
int UsageDivisor(int index) {
  const int percent = gGame.productionUsage[index];
  return percent == 0 ? 1 : std::max(100 / percent, 1);
}

int ApplyProductionUsage(int amount, int product) {
  const ProductInfo info = DescribeProduct(product);
  if (IsRawMaterial(info.typeCode)) {
    gGame.scalingApplied = 1;
    return amount;
  }
  // A positive product is foreign when its nation's id is above Germany's, while a negated
  // aircraft id is foreign for any nation but Germany.
  return ScaleByUsage(amount, product > 0 ? info.nation > kNationGermany : info.nation != kNationGermany);
}

int ScaleBySideLevel(int amount, NationId nation) { return ScaleByUsage(amount, nation > kNationGermany); }

}  // namespace qv
