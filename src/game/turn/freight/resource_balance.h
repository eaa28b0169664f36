// Evening out one resource between the cities that have too much, those that have too little, and the pool.
#pragma once

#include <vector>

#include "game/data/ids.h"
#include "game/turn/economy/resource_kind.h"

namespace qv {

struct BalanceEntry {
  int amount = 0;  // the size of the surplus or the need
  CityId city = 0;
};

// The largest amount first; equal ones by id.
using BalanceList = std::vector<BalanceEntry>;

// The side's connected cities with a surplus of the resource, or with a need. Logs their total.
BalanceList BuildResourceBalanceList(ResourceKind kind, Side side, bool surplus);

// Ships from the surpluses to the needs. The side's pool stands in for the list that is null.
void BalanceResourceLists(const BalanceList* needs, const BalanceList* surpluses, ResourceKind kind, Side side);

}  // namespace qv
