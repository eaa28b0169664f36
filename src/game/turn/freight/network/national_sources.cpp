// The national sources, where freight enters a side's network.

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/supplier_search.h"

namespace qv {
namespace {

// Ties a location to a national source of the same supply network and tells how much freight a
// source may give. LinkNationalSource goes through the cities in id order and stops at the first
// source that shares a traced zone or network number with the location, or else is joined to it by
// rail. It then makes the gTraceSource entries of the two hexes agree, which is the same table
// SharesNetwork reads.
bool SharesNetwork(CityId location, CityId source) {
  if (source == location || gCities[source].player != gCities[location].player) return false;
  const CityId zone = gTraceSource.get(gCities[source].hex());
  if (zone >= 1 && zone == gTraceSource.get(gCities[location].hex())) return true;
  return gCitySupply[location].network != 0 && gCitySupply[location].network == gCitySupply[source].network;
}

bool IsJoinedByRail(CityId location, CityId source) {
  // Rail is searched only for a location that is itself a national source; for others
  // SharesNetwork decides alone.
  if (gCities[location].depot != kDepotNationalSource) return false;
  // The waiting side is traced too, and its sources are joined by its own rail.
  const ScopedValue asOwner(gGame.side, gCities[location].player);
  return FindRailPath(gCities[source].hex(), gCities[location].hex(), nullptr, kUnlimitedRailBudget) >= 1;
}

void UniteZones(Hex location, Hex source) {
  if (!gTraceSource.contains(location) || !gTraceSource.contains(source)) return;
  // A positive zone wins over none: source 0 and location 3 both become 3, while source 2 and
  // location 3 both become 2. Only these two hexes change.
  if (gTraceSource[source] < 1 && gTraceSource[location] > 0) {
    gTraceSource[source] = gTraceSource[location];
  } else {
    gTraceSource[location] = gTraceSource[source];
  }
}

}  // namespace

bool LinkNationalSource(CityId location) {
  for (CityId source : CityIds()) {
    if (gCities[source].depot != kDepotNationalSource) continue;
    if (!SharesNetwork(location, source) && !IsJoinedByRail(location, source)) continue;
    UniteZones(gCities[location].hex(), gCities[source].hex());
    return true;
  }
  return false;
}

CityId NearestNationalSource(CityId location) {
  const city_s& asker = gCities[location];
  if (asker.depot == kDepotNationalSource) return location;
  const LocationList locations;
  return locations.Nearest(asker.hex(), [&](CityId id) {
    return gCities[id].depot == kDepotNationalSource && gCities[id].player == asker.player;
  });
}

int WeeklyNationalFreight(CityId source) {
  constexpr int kUnlimitedFreight = 10'000'000;
  // Zero stands for no limit here, not for no freight.
  return gCities[source].freightTurn == 0 ? kUnlimitedFreight : gCities[source].freightTurn;
}

}  // namespace qv
