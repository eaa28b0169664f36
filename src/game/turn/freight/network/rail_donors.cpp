// The lending of rolling stock between locations.

#include <utility>

#include "game/data/city.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/supplier_search.h"

namespace qv {
namespace {

// The search widens by rounds, each of which looks farther and settles for half as much.
constexpr int kRounds = 6;
// Halved each round by the shift: 2000, 1000, 500, 250, 125, then 62. A donor must hold more than
// the figure, not just match it.
constexpr int kFirstRoundPoints = 2000;
constexpr int ReachOfRound(int round) { return 50 + 10 * round; }

// kRounds when none would take it.
int FirstRoundTaking(int railPoints, int distance) {
  // With 600 points at distance 55, rounds 0 and 1 ask for more than 2000 and 1000, and round 2
  // takes it, since 600 > 500 and 55 < 70.
  int round = 0;
  while (round < kRounds && (railPoints <= kFirstRoundPoints >> round || distance >= ReachOfRound(round))) ++round;
  return round;
}

}  // namespace

bool LocationsInDifferentRegions(CityId a, CityId b) {
  if ((gCities[a].nat == kNationBritain) != (gCities[b].nat == kNationBritain)) return true;
  for (auto lies :
       {IsHexInBox115to123x261to279, IsHexInBox117to122x247to259, IsHexInBox137to155x284to296, IsHexSouthernLand}) {
    // The pair is split when exactly one of the two lies in the area.
    if (lies(CityHex(a)) != lies(CityHex(b))) return true;
  }
  return false;
}

CityId FindRailPointsDonor(CityId location) {
  const LocationList locations;
  const city_s& asker = gCities[location];
  CityId donor = 0;
  // No real round reaches kRounds, so a location that none would take can't beat this start value.
  std::pair best{kRounds, 0};
  for (CityId id : locations.Within(ReachOfRound(kRounds - 1), asker.hex())) {
    const city_s& city = gCities[id];
    if (city.railPoints < 1 || city.player != asker.player || id == location) continue;
    const int distance = MapHexSteps(asker.hex(), city.hex());
    // Pairs compare by round first, so a rich donor farther off beats a poor one close by;
    // distance only settles equal rounds.
    const std::pair rank{FirstRoundTaking(city.railPoints, distance), distance};
    if (rank >= best || !IsOnRailNetwork(city.hex()) || !IsCityOnMap(id)) continue;
    if (LocationsInDifferentRegions(location, id)) continue;
    donor = id;
    best = rank;
  }
  return donor;
}

void BorrowRailPoints(CityId location) {
  if (gCities[location].railPoints >= kFewRailPoints) return;
  if (const CityId donor = FindRailPointsDonor(location); donor > 0) {
    // The donor is left with zero and the total stays the same.
    gCities[location].railPoints += std::exchange(gCities[donor].railPoints, 0);
  }
}

}  // namespace qv
