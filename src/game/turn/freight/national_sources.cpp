// The national sources, where freight enters a side's network.
#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

// Ties a location to a national source and merges their supply trace zones. LinkNationalSource
// tries the sources by id and stops at the first that shares a network with the location or, if
// the location is itself a national source, that a rail path joins to it. It answers false and
// changes nothing when none fits.
constexpr int kUnlimitedRailBudget = 900'000;

bool SharesNetwork(CityId location, CityId source) {
  if (source == location || gCities[source].player != gCities[location].player) return false;
  const CityId zone = gTraceSource.get(gCities[source].hex());
  // Zones below 1 do not count, nor does network 0 below; otherwise two unconnected locations
  // would match each other.
  if (zone >= 1 && zone == gTraceSource.get(gCities[location].hex())) return true;
  return gCitySupply[location].network != 0 && gCitySupply[location].network == gCitySupply[source].network;
}

bool IsJoinedByRail(CityId location, CityId source) {
  return gCities[location].depot == kDepotNationalSource &&
         FindRailPath(gCities[source].hex(), gCities[location].hex(), nullptr, kUnlimitedRailBudget) >= 1;
}

void UniteZones(Hex location, Hex source) {
  if (!gTraceSource.contains(location) || !gTraceSource.contains(source)) return;
  // The source's zone wins if it has one: source 3 and location 7 both end as 3, but source 0 and
  // location 7 both end as 7.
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
    // The path search runs just when the cheaper comparison has failed.
    if (!SharesNetwork(location, source) && !IsJoinedByRail(location, source)) continue;
    UniteZones(gCities[location].hex(), gCities[source].hex());
    return true;
  }
  return false;
}

}  // namespace qv
