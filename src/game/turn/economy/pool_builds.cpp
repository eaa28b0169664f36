/*
 * Fills the pools with ground elements that no factory makes, paid from armament points or from
 * another pooled element. The weekly builds go round all eligible elements in ten batches, so that
 * the elements of a nation share its points. Builds on demand serve a caller who needs a given
 * number at once and are all or nothing. The rest answers questions about production dates and
 * rescales the built counts.
 */
#include "game/turn/economy/pool_builds.h"

#include <algorithm>

#include "engine/random.h"
#include "game/data/dates.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/text/nation_codes.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

// A week's limit is built in this many batches, each of which wants more armament points left than the last.
constexpr int kBatchesPerWeek = 10;
constexpr int kArmamentsPerBatch = 999;
constexpr int kHighestBuildLimit = 9999;
constexpr int kWeeksOfStock = 10;
constexpr int kFactoryBuiltCategories[] = {kCategorySpWeapon, kCategoryArmoredCar, kCategorySpArtillery, kCategoryAfv};

struct GenericBuild {
  ElementId element;
  int built = 0;
};

bool IsGenericBuild(ElementId id, Side side) {
  const ground_s& element = gGroundElements[id];
  if (element.importFrom > 0 || element.buildLimit < 1 || element.buildLimit > kHighestBuildLimit) return false;
  if (std::ranges::count(kFactoryBuiltCategories, GroundElementCategory(id)) > 0) return false;
  // Today must have reached the first month and not yet the last one. With a last month of June
  // 1943, building ends as June begins, earlier than in IsElementTypeAvailable.
  return !DateIsBefore(element.year, element.month, 1) && DateIsBefore(element.last, element.lastMonth, 1) &&
         NationSide(element.nat) == side;
}

// Answers how many were built.
int BuildBatch(ElementId id, int armamentsToKeep) {
  const ground_s& element = gGroundElements[id];
  std::int32_t& armaments = ArmamentsOf(element.nat);
  // Pool and returns both count as stock, so what earlier batches added to the returns counts here
  // too. A limit of 25 stops at 250.
  if (armaments <= armamentsToKeep || PoolOf(id) + ReturnsOf(id) >= kWeeksOfStock * element.buildLimit) return 0;
  // The random part rounds the tenth up or down by chance: a limit of 25 gives 2 or 3 before usage
  // is applied, and a limit of 4 gives 0 or 1.
  const int count = ApplyProductionUsage((RandomBelow(kBatchesPerWeek) + element.buildLimit) / kBatchesPerWeek, id);
  Withdraw(armaments, count * element.buildCost / 10);
  ReturnsOf(id) += count;
  CountBuilt(id, element.nat, count);
  return count;
}

void LogGenericBuilds(std::span<const GenericBuild> builds) {
  AddGameEvent(LogCategory::Production, u"");
  AddGameEvent(LogCategory::Production, u"BUILDING GENERIC GROUND ELEMENTS");
  for (const auto [id, built] : builds) {
    if (built < 1) continue;
    const ground_s& element = gGroundElements[id];
    AddGameEvent(LogCategory::Production, u"%d x %s [%s] built (%s)", built, element.name,
                 gDevices.get(element.wpn[0]).name, kNationCodes.get(element.nat));
  }
  AddGameEvent(LogCategory::Production, u"");
}

void DivideCounts(std::span<std::int32_t> counts, int divisor) {
  // Entry 0 is skipped, so the span must not be empty. Division rounds down: 1 divided by 2 leaves
  // 0.
  for (std::int32_t& count : counts.subspan(1)) {
    if (count > 0) count /= divisor;
  }
}

}  // namespace

void BuildGenericGroundElements(Side side) {
  std::vector<GenericBuild> builds;
  for (ElementId id : ElementIds()) {
    if (IsGenericBuild(id, side)) builds.push_back({id});
  }
  for (int batch = 1; batch <= kBatchesPerWeek; ++batch) {
    // Every element gets its batch before the next round asks for more points. A nation with 5000
    // points passes 4995 in the fifth round at best, and 5994 in the sixth is out of reach.
    for (GenericBuild& build : builds) build.built += BuildBatch(build.element, batch * kArmamentsPerBatch);
  }
  LogGenericBuilds(builds);
}

int BuildElementsForReplacement(ElementId id, PoolId pool, ElementId payment, int count) {
  if (!ElementIds().contains(id)) return 0;
  const ground_s& element = gGroundElements[id];
  // Also answers 0 when the pool already holds the wanted number, so 0 does not always mean a
  // failure.
  if (element.buildLimit != 0 || !IsBuiltOnDemand(id) || PoolOf(id) >= count) return 0;
  std::int32_t& funds = gGroundPools[pool][payment];
  const int cost = count * element.buildCost;
  // The funds must exceed the cost: 10 elements at 50 need at least 501.
  if (funds <= cost || !IsElementTypeAvailable(element)) return 0;

  funds -= cost;
  PoolOf(id) += count;
  CountBuilt(id, element.nat, count);
  AddGameEvent(LogCategory::Debug, u"Build %d x %s (%d). Pool - %d", count, element.name, id, PoolOf(id));
  return count;
}

bool IsElementTypeAvailable(const ground_s& element) {
  if (element.year > 0 && DateIsBefore(element.year, element.month, 1)) return false;
  // Without a last year, production stays open. Otherwise it ends on the last day of the last
  // month: for June 1943, the 29th still counts and the 30th does not.
  return element.last <= 0 ||
         DateIsBefore(element.last, element.lastMonth, DaysInMonth(element.last, element.lastMonth));
}

int ElementKindMonthsAvailable(ElementId id) {
  constexpr int kTurnsPerMonth = 4;
  const ground_s& element = gGroundElements[id];
  const int months = (gGame.year - element.year) * 12 + gGame.month - element.month;
  // For an element of June 1941 in February 1942 the dates give 12 + 2 - 6 = 8 months, but on turn
  // 20 the answer is 20 / 4 = 5.
  return std::min(std::max(months, 0), gGame.turn / kTurnsPerMonth);
}

// Divides the counts in place, so a second call on the same game would shrink them again.
void ScaleBuiltCountersAfterLoad() {
  for (NationId nation = kNationGermany; nation <= kNationSovietUnion; ++nation) {
    const int divisor = UsageDivisor(NationSide(nation));
    DivideCounts(gAircraftBuilt.rows[nation].items, divisor);
    DivideCounts(gGroundBuilt.rows[nation].items, divisor);
  }
}

}  // namespace qv
