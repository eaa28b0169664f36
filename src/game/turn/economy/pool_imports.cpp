// Pooled equipment that is rebuilt into another type: upgraded, exported or taken over from the enemy.

#include <algorithm>

#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {
namespace {

// Elements with a design year outside these two, both included, are left out of the element
// conversions.
constexpr int kNewestDesignYear = 1946;
constexpr int kOldestDesignYear = 1935;
// A day beyond the end of every month, which keeps a product open through the whole of its last
// month.
constexpr int kAfterLastDay = 32;

// A product and the one that it is made from.
struct Import {
  explicit Import(int into)
      : product(into), target(DescribeProduct(into)), source(DescribeProduct(target.importFrom)) {}

  int Built() const { return ProductBuilt(product, target.nation); }
  // Refers to the live stock in the source nation's pool, so a later job sees what earlier ones
  // have left. Ask for it only once IsOpen has confirmed that there is a source.
  std::int32_t& SourceStock() const { return ProductStock(target.importFrom, source.nation); }
  int Divisor() const { return UsageDivisor(MovingUsageIndex(target.nation > kNationGermany)); }

  int product;
  // Must stay declared before the source, since members are initialised in this order and the
  // source is looked up through the target.
  ProductInfo target;
  ProductInfo source;
};

bool IsOpen(const Import& job) {
  const ProductInfo& target = job.target;
  if (target.importFrom == 0 || gGame.nationSurrendered.get(target.nation)) return false;
  if (!target.IsIntroduced() || !DateIsBefore(target.lastYear, target.lastMonth, kAfterLastDay)) return false;
  // The quota is scaled down but stays at 1 or more: a maximum of 100 with a divisor of 4 closes
  // after 25 built, and a maximum of 3 still lets one through.
  return target.maxImport > 0 && job.Built() < std::max(target.maxImport / job.Divisor(), 1);
}

void LogImport(const Import& job, int count) {
  const ProductInfo& from = job.source;
  const ProductInfo& to = job.target;
  if (from.nation == to.nation) {
    AddGameEvent(LogCategory::Upgrade, u"%d x %s (%s %d) upgraded to %s (%s %d) in pool (%s)", count, from.name,
                 gMonthNames[from.month], from.year, to.name, gMonthNames[to.month], to.year,
                 gNationAbbrevs[to.nation]);
    return;
  }
  AddGameEvent(LogCategory::Replacement,
               NationSide(from.nation) == NationSide(to.nation) ? u"%d x %s exported from %s to %s as %s"
                                                                : u"%d x %s captured from %s goes to pool for %s as %s",
               count, from.name, gNationNames[from.nation], gNationNames[to.nation], to.name);
}

// The nation must be able to pay for the whole batch, even when its quota lets it take only a part.
void Convert(const Import& job, int batch) {
  const ProductInfo& target = job.target;
  // Only the difference in cost is paid. From 100 to 120 each one costs 20, and a cheaper target
  // costs nothing and refunds nothing.
  const int costEach = std::max(target.buildCost - job.source.buildCost, 0);
  std::int32_t& armaments = ArmamentsOf(target.nation);
  // The product is widened to 64 bits, as cost times batch may not fit in 32. A free conversion
  // passes whatever the nation's points.
  if (batch < 1 || (costEach > 0 && armaments < std::int64_t{costEach} * batch)) return;

  const int count = std::min(batch, target.maxImport - job.Built());
  // At most the sum just checked, so it fits without widening. A batch of 10 at 20 each needs 200
  // points in hand, but pays 80 when the quota leaves 4.
  armaments -= costEach * count;
  job.SourceStock() -= count;
  ProductStock(job.product, target.nation) += count;
  // Feeds the count that Built reads, and so uses up the quota.
  CountBuilt(job.product, target.nation, count);
  LogImport(job, count);
}

void ImportElementIntoPool(const Import& job) {
  if (job.target.buildLimit < 0 || !IsOpen(job) || job.SourceStock() < 1) return;
  // At least 1, because std::clamp requires an upper bound no lower than the lower one. A limit of
  // 0 therefore means one at a time.
  const int weeklyCap = std::max(job.target.buildLimit / UsageDivisor(gGame.side), 1);
  Convert(job, std::clamp(job.SourceStock() / job.Divisor(), 1, weeklyCap));
}

void ImportAircraftIntoPool(const Import& job) {
  const int limit = job.target.buildLimit;
  if (!IsOpen(job) || job.SourceStock() < limit) return;
  const int half = job.SourceStock() / 2;
  // At least half of the stock stays behind. With a limit of 20, a stock of 30 gives 15 and one of
  // 50 gives 20. A limit of 0 leaves the half uncapped, and a single aircraft is not converted.
  const int batch = limit > 0 ? std::min(half, limit) : half;
  if (batch > 0) Convert(job, std::max(batch / job.Divisor(), 1));
}

// Rests on the numbering of the nations, with the Axis ones up to Bulgaria.
bool IsAxisNationId(NationId nation) { return nation <= kNationBulgaria; }

}  // namespace

// The newest designs have first call on a stock. Those of one year take turns.
void RunElementPoolImports(Side side) {
  std::vector<ElementId> importers;
  for (ElementId id : ElementIds()) {
    const ground_s& element = gGroundElements[id];
    if (element.importFrom < 1 || IsAxisNationId(element.nat) != (side == kSideAxis)) continue;
    if (element.year >= kOldestDesignYear && element.year <= kNewestDesignYear) importers.push_back(id);
  }
  // The sort below is stable, so reversing first flips the order within a year: of elements 12 and
  // 40 from 1942, 12 goes first on even turns and 40 on odd ones.
  if (gGame.turn % 2 != 0) std::ranges::reverse(importers);
  std::ranges::stable_sort(importers, std::greater{}, [](ElementId id) { return gGroundElements[id].year; });
  for (ElementId id : importers) ImportElementIntoPool(Import(id));
}

void RunAircraftPoolImports(Side side) {
  for (AircraftId id : AircraftIds()) {
    const Import job(-id);
    const NationId nation = job.target.nation;
    const bool ours = side == kSideAxis ? IsAxisNationId(nation) : nation == kNationSovietUnion;
    // Source and target must be on one side, so captured aircraft are not converted here, unlike
    // captured elements.
    if (ours && NationSide(nation) == NationSide(job.source.nation)) ImportAircraftIntoPool(job);
  }
}

}  // namespace qv
