// Evening out one resource between the cities and the pool.

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/text/number_text.h"
#include "game/turn/economy/resource_stocks.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/resource_balance.h"

namespace qv {
namespace {

// Smaller needs of supply and fuel are not worth a shipment, nor is a surplus of anything that is no larger.
constexpr int kSmallLot = 1000;
// Supply and fuel are sought in rings of 1 to 10, 11 to 20, 21 to 30 and 31 to 40 hexes, nearest
// ring first.
constexpr int kBandWidth = 10;
constexpr int kFarthestBand = 40;

// Positive is a surplus after the city's own requirement, negative a need.
int Balance(CityId city, ResourceKind kind) { return CityStoreBalance(city, kind, /*withRequirement=*/true); }

int Haul(CityId from, CityId to, int amount) {
  // The sign of the shipped amount is dropped, so callers can take it from one store and add it to
  // another.
  return std::abs(ShipFreightBetweenLocations(from, to, amount, kDepotNone, /*counted=*/false));
}

// Half of the fuel to or from the pool needs no transport.
int HaulForPool(CityId from, CityId to, ResourceKind kind, int amount) {
  // Of 1000 fuel, 500 is moved outright and only the other 500 has to find transport, so at least
  // half arrives even when nothing can be shipped.
  return kind == ResourceKind::Fuel ? amount / 2 + Haul(from, to, amount / 2) : Haul(from, to, amount);
}

bool CanTakeDeliveries(const city_s& city) {
  return city.portValue >= 1 || gHexes.get(city.hex()).railDamage < kRailOutOfUse;
}

// Draws on the surpluses whose distance from the city passes the test, and lowers the need by what arrives.
template <class Test>
void DrawSurpluses(BalanceEntry& need, const BalanceList& surpluses, ResourceKind kind, Test inReach) {
  const Hex hex = CityHex(need.city);
  for (const BalanceEntry& giver : surpluses) {
    // The list runs from the largest surplus down, so the first small one ends the search. Its
    // amounts date from when the list was built.
    if (need.amount < 1 || giver.amount <= kSmallLot) return;
    if (!inReach(MapHexSteps(hex, gCities[giver.city].hex()))) continue;
    // Earlier needs may have drained this city since the list was made, so its balance is read
    // afresh.
    const int spare = Balance(giver.city, kind);
    if (spare <= kSmallLot) continue;
    const int shipped = Haul(giver.city, need.city, std::min(need.amount, spare));
    // The giver loses only what was shipped. A need of 5000 against a spare 3000 moves at most
    // 3000 and leaves at least 2000 for the next giver.
    AddToCityStore(giver.city, kind, -shipped);
    AddToCityStore(need.city, kind, shipped);
    need.amount -= shipped;
  }
}

// The need is a copy: it shrinks from ring to ring, while the caller's list stays as it was.
void FillFromCities(BalanceEntry need, const BalanceList& surpluses, ResourceKind kind) {
  const city_s& city = gCities[need.city];
  if (city.x < 1 || !CanTakeDeliveries(city)) return;
  if (kind == ResourceKind::Oil || kind == ResourceKind::Resource) {
    // Oil and resources come from any distance, the largest surplus first, and have no minimum
    // need.
    DrawSurpluses(need, surpluses, kind, [](int) { return true; });
  } else if (need.amount >= kSmallLot) {
    for (int band = kBandWidth; band <= kFarthestBand; band += kBandWidth) {
      // For band 20 this accepts 11 to 20 steps, so no giver is tried in two rings.
      DrawSurpluses(need, surpluses, kind, [band](int steps) { return steps > band - kBandWidth && steps <= band; });
    }
  }
}

void FillFromPool(const BalanceEntry& need, ResourceKind kind, Side side) {
  // The pool is read again for each need, so cities earlier in the list, which have the larger
  // needs, are served first.
  const int pool = SideResourcePool(kind, side);
  if (pool < 1 || !CanTakeDeliveries(gCities[need.city])) return;
  const int received = HaulForPool(NearestNationalSource(need.city), need.city, kind, std::min(need.amount, pool));
  // Store and pool change by the amount received, not the amount asked for, so a failed shipment
  // costs the pool nothing.
  AddToCityStore(need.city, kind, received);
  AddToSideResourcePool(kind, -received, side);
}

void GiveToPool(CityId city, ResourceKind kind, Side side) {
  int given = Balance(city, kind);
  if (given < 1) return;
  // A city off the map gets source 0 and hands over its whole surplus without transport, as does
  // one that has no source or is its own.
  const CityId source = IsCityOnMap(city) ? NearestNationalSource(city) : 0;
  if (source > 0 && source != city) given = HaulForPool(city, source, kind, given);
  AddToCityStore(city, kind, -given);
  AddToSideResourcePool(kind, given, side);
}

}  // namespace

BalanceList BuildResourceBalanceList(ResourceKind kind, Side side, bool surplus) {
  BalanceList list;
  int tons = 0;
  const LocationList locations;
  for (CityId id : locations.All()) {
    const city_s& city = gCities[id];
    // Cities on the map need a supply trace to take part; those off the map are exempt.
    if (city.player != side || (!IsHexTraced(city.hex()) && IsHexOnMap(city.hex()))) continue;
    const int amount = surplus ? Balance(id, kind) : -Balance(id, kind);
    if (amount < 1) continue;
    list.push_back({amount, id});
    // Each city's remainder is dropped before adding, so the logged total can be a little below
    // the true sum.
    tons += amount / kLoadsPerTon;
  }
  // DrawSurpluses relies on this falling order to stop early.
  std::ranges::stable_sort(list, std::greater(), &BalanceEntry::amount);
  if (surplus) {
    AddGameEvent(LogCategory::Supply, u"TOTAL %s STORE %s (POOL %s)", ResourceKindName(kind), FormatNumberGrouped(tons),
                 FormatNumberGrouped(SideResourcePool(kind, side) / kLoadsPerTon));
  } else {
    AddGameEvent(LogCategory::Supply, u"TOTAL %s NEED %s", ResourceKindName(kind), FormatNumberGrouped(tons));
  }
  return list;
}

void BalanceResourceLists(const BalanceList* needs, const BalanceList* surpluses, ResourceKind kind, Side side) {
  if (!needs && !surpluses) return;
  // With both lists, surpluses fill needs. With needs alone the pool gives, and with surpluses
  // alone the pool receives.
  for (const BalanceEntry& entry : needs ? *needs : *surpluses) {
    gFrontend->KeepAliveIfDue();
    if (!needs) {
      GiveToPool(entry.city, kind, side);
    } else if (surpluses) {
      FillFromCities(entry, *surpluses, kind);
    } else {
      FillFromPool(entry, kind, side);
    }
  }
}

}  // namespace qv
