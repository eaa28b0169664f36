/*
 * Routes the four resources to their city fields and side pools through one table indexed by
 * ResourceKind, so the order of its rows must match the enum. City stores are reached through
 * member pointers, side pools through adjust functions, for which a delta of 0 serves as a query.
 * Element stocks bypass the table and are found by product and pool.
 */
#include "game/turn/economy/resource_stocks.h"

#include <algorithm>

#include "engine/saturate.h"
#include "game/data/city.h"
#include "game/turn/economy/product.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr std::int64_t kMaxPooledElements = 100'000'000;

struct Resource {
  std::u16string_view name;
  std::int32_t city_s::*store;
  std::int32_t city_s::*requirement;
  int (*adjustPool)(Side side, int delta);
};

// By ResourceKind.
constexpr Array<Resource, 4> kResources = {{
    {u"SUPPLY", &city_s::supplyStore, &city_s::supplyReq, AdjustSupplyPool},
    {u"OIL", &city_s::oilStore, &city_s::oilReq, AdjustOilPool},
    {u"RESOURCE", &city_s::resourceStore, &city_s::resourceReq, AdjustResourcePool},
    {u"FUEL", &city_s::fuelStore, &city_s::fuelReq, AdjustFuelPool},
}};

}  // namespace

std::u16string_view ResourceKindName(ResourceKind kind) { return kResources[kind].name; }

void AddToCityStore(CityId city, ResourceKind kind, int amount) {
  std::int32_t& store = gCities[city].*kResources[kind].store;
  // Summed in 64 bits and pinned to the int32 range, so that a large amount cannot wrap. A
  // negative amount may take the store below zero.
  store = Saturate<std::int32_t>(std::int64_t{store} + amount);
}

int CityStoreBalance(CityId id, ResourceKind kind, bool withRequirement) {
  const city_s& city = gCities[id];
  const std::int64_t required = withRequirement ? city.*kResources[kind].requirement : 0;
  return Saturate<int>(city.*kResources[kind].store - required);
}

void AddToSideResourcePool(ResourceKind kind, int amount, Side side) { kResources[kind].adjustPool(side, amount); }

int SideResourcePool(ResourceKind kind, Side side) { return kResources[kind].adjustPool(side, 0); }

void AddToElementPool(int product, int amount, PoolId pool) {
  std::int32_t& stock = ProductStock(product, pool);
  stock = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{stock} + amount, 0, kMaxPooledElements));
}

}  // namespace qv
