/*
 * Changes a side's pooled stocks through one shared helper, which finds the element kind for a
 * class and clamps its entry in the main nation's pool; trucks go through AdjustType108Pool
 * instead.
 */
#include "game/turn/supply/side_pools.h"

#include <algorithm>
#include <cstdint>

#include "game/data/pools.h"
#include "game/rules/city/element_pools.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr std::int64_t kMaxPoolStock = 300'000'000;
constexpr int kMaxTruckTransfer = 99'999;

// The sum is made in 64 bits so that it cannot overflow before the clamp. A stock of 50 with a
// delta of -80 becomes 0, and the missing 30 is not reported. Without an element of the class,
// nothing changes and the answer is 0.
int AdjustPoolOfClass(int elementClass, Side side, int delta) {
  const ElementId element = FindGroundElementKindOfType(elementClass);
  if (element == 0) return 0;
  std::int32_t& stock = gGroundPools[MainNationOf(side)][element];
  stock = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{stock} + delta, 0, kMaxPoolStock));
  return stock;
}

bool IsTruckTransfer(int count) { return count >= 0 && count <= kMaxTruckTransfer; }

}  // namespace

int AdjustSupplyPool(Side side, int delta) { return AdjustPoolOfClass(kClassSupply, side, delta); }
int AdjustFuelPool(Side side, int delta) { return AdjustPoolOfClass(kClassFuel, side, delta); }
int AdjustOilPool(Side side, int delta) { return AdjustPoolOfClass(kClassOil, side, delta); }
int AdjustResourcePool(Side side, int delta) { return AdjustPoolOfClass(kClassResources, side, delta); }

void ReturnTrucksToPool(int count, Side side) {
  if (IsTruckTransfer(count)) AdjustType108Pool(side, count);
}

bool TakeTrucksFromPool(int count, Side side) {
  if (!IsTruckTransfer(count) || AdjustType108Pool(side, 0) < count) return false;
  AdjustType108Pool(side, -count);
  return true;
}

}  // namespace qv
