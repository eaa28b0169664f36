/*
 * Gives ground elements and aircraft one common face, so that callers can handle both through a
 * single signed id. The sign picks the table: positive for elements, negative for aircraft.
 * Descriptions are copies, while the stock is handed out as a reference into the live pool.
 */
#include "game/turn/economy/product.h"

#include "engine/saturate.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"

namespace qv {
namespace {

template <class Model>
ProductInfo DescribeModel(const Model& model, IdRange ids, int sign) {
  // Ids in the tables are plain, so they get the sign here: aircraft 57 becomes -57. One outside
  // its table becomes 0, for none.
  const auto product = [&](int id) { return ids.contains(id) ? sign * id : 0; };
  return {.name = model.name,
          .nation = model.nat,
          .year = model.year,
          .month = model.month,
          .lastMonth = model.lastMonth,
          .upgrade = product(model.upgrade),
          .importFrom = product(model.importFrom),
          .buildCost = model.buildCost,
          .buildLimit = model.buildLimit,
          .maxImport = model.maxImport,
          .expRate = model.expRate};
}

// Does no range check, so the caller must pass a valid product. A 0 would land in slot 0 of the
// aircraft.
std::int32_t& EntryOf(GroundPoolTable& ground, AircraftPoolTable& air, int product, PoolId pool) {
  return product > 0 ? ground[pool][product] : air[pool][-product];
}

}  // namespace

bool ProductInfo::IsIntroduced() const { return !DateIsBefore(year, month, 1); }

bool ProductInfo::IsDiscontinued() const {
  // With a last month of June 1943, true from the 30th on.
  return lastYear > 0 && lastMonth > 0 && !DateIsBefore(lastYear, lastMonth, DaysInMonth(lastYear, lastMonth));
}

bool IsProduct(int product) { return product != 0 && product > -kAircraftSlots && product < kGroundElementSlots; }

ProductInfo DescribeProduct(int product) {
  if (!IsProduct(product)) return {};
  if (product < 0) {
    ProductInfo info = DescribeModel(gAircraft[-product], AircraftIds(), -1);
    info.lastYear = gAircraft[-product].lastYear;
    return info;
  }
  ProductInfo info = DescribeModel(gGroundElements[product], ElementIds(), 1);
  info.typeCode = gGroundElements[product].type;
  // The two tables name their last year differently, so each branch fills it in after the shared
  // part.
  info.lastYear = gGroundElements[product].last;
  return info;
}

std::int32_t& ProductStock(int product, PoolId pool) { return EntryOf(gGroundPools, gAircraftPools, product, pool); }

int ProductBuilt(int product, PoolId pool) { return EntryOf(gGroundBuilt, gAircraftBuilt, product, pool); }

void CountBuilt(int product, PoolId pool, int amount) {
  // Anything that is no product is ignored, which lets callers pass an id unchecked.
  if (!IsProduct(product)) return;
  // A long war digs more resources than the counts can hold.
  const auto add = [=](std::int32_t& count) { count = Saturate<std::int32_t>(std::int64_t{count} + amount); };
  add(EntryOf(gGroundBuilt, gAircraftBuilt, product, pool));
  add(EntryOf(gGroundBuiltTurn, gAircraftBuiltTurn, product, pool));
}

}  // namespace qv
