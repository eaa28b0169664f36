#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/ids.h"

// Ground elements and aircraft as industry sees them. A product is an element id, or an aircraft id negated.

namespace qv {

struct ProductInfo {
  std::string_view name;
  int typeCode = 0;  // 0 for aircraft
  NationId nation = 0;
  int year = 0;  // first available
  int month = 0;
  int lastYear = 0;
  int lastMonth = 0;
  int upgrade = 0;     // the product that succeeds it; 0 none
  int importFrom = 0;  // the product converted into it; 0 none
  int buildCost = 0;
  int buildLimit = 0;
  int maxImport = 0;
  int expRate = 0;

  bool IsIntroduced() const;
  // Whether the last day of its production has come. Never, for a product without a last month.
  bool IsDiscontinued() const;
};

// Whether the id lies within the element or the aircraft table.
bool IsProduct(int product);
// Blank for an id that is no product.
ProductInfo DescribeProduct(int product);
// Whether the product is one of the elements that stand for a kind of industry, such as oil or manpower.
constexpr bool IsGenericProduct(int product) { return product >= 1480 && product <= 1530; }

// The pool's stock of the product.
std::int32_t& ProductStock(int product, PoolId pool);
// How many the pool has been built so far.
int ProductBuilt(int product, PoolId pool);
// Adds to the pool's built counts, of the game and of this turn.
void CountBuilt(int product, PoolId pool, int amount);

}  // namespace qv
