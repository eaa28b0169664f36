#pragma once

#include <string_view>

#include "game/data/ids.h"
#include "game/turn/economy/resource_kind.h"

// The four resources in cities and side pools, by kind.

namespace qv {

// "SUPPLY", "OIL", "RESOURCE" or "FUEL".
std::u16string_view ResourceKindName(ResourceKind kind);
// Adds to the city's store, without limits.
void AddToCityStore(CityId city, ResourceKind kind, int amount);
// The city's store; `withRequirement` takes off what it requires, so that a shortage is negative.
int CityStoreBalance(CityId city, ResourceKind kind, bool withRequirement);
// Adds to the side's pool.
void AddToSideResourcePool(ResourceKind kind, int amount, Side side);
// What the side's pool holds.
int SideResourcePool(ResourceKind kind, Side side);
// Adds to a pool's stock of an element, or of a negated aircraft id, keeping it within 0..100,000,000.
void AddToElementPool(int product, int amount, PoolId pool);

}  // namespace qv
