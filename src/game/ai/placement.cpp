/*
 * Finds a hex near a given centre where a unit can be placed, and a friendly port that can be
 * reached by sea from a given hex. The hex search widens ring by ring and stops at the first ring
 * where some hex passes the tests for ground, room and safety, taking the one furthest from the
 * enemy. The port search filters the cities and keeps the lowest score. Both rely on the supply
 * trace, and the hex search also on the influence grid, so these must be up to date before a call.
 */
#include "game/ai/placement.h"

#include <algorithm>

#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

// A radius code above this carries two facts: 108 starts the search at ring 8 and accepts only
// ground that the side owns. 100 itself is still a plain radius.
constexpr int kHomeGroundOnly = 100;
// A search that starts this far out wants a hex on the railway.
constexpr int kRailOnlyRadius = 8;
// The last ring of a search that starts next to its centre.
constexpr int kWidestRing = 15;
// No unit is sent from the main front to the far north, which begins at this row.
constexpr int kLastNorthernRow = 100;

// A harbour that scores above this is refused even if it is the only one.
constexpr int kWorstPortScore = 9950;
constexpr int kSafePortDistance = 4;

struct PlacementRequest {
  Hex centre;
  Side side;
  int mode;
  int firstRing;
  bool homeGroundOnly;
  int leastInfluence;

  int EnemyInfluence(Hex hex) const { return gAIInfluence.get(hex).get(OtherSide(side)); }

  bool IsSuitableGround(Hex hex) const {
    if (HexController(hex) != side || (homeGroundOnly && HexOwner(hex) != side)) return false;
    // A hex of the front line is the line builders' to fill.
    if (FrontPointAt(hex) > 0) return false;
    // The first ring decides, not the current one: a search that starts at 3 and has grown to 9
    // still asks only for traced supply.
    if (!(firstRing >= kRailOnlyRadius ? IsOnRailNetwork(hex) : IsHexTraced(hex))) return false;
    if (hex.y <= kLastNorthernRow && centre.y > kLastNorthernRow) return false;
    return IsHexOnMap(hex) && !HexIsWater(hex) && HexTerrain(hex) != kTerrainImpassable && !IsIsolatedLandHex(hex) &&
           !IsHexOfRestrictedNation(hex);
  }

  bool HasRoom(Hex hex) const {
    if (ListSideUnitsInHex(hex, side) >= kStackingLimit) return false;
    const int fighters = ListSideCombatUnitsInHex(hex, side);
    // With mode 2, a hex with one combat unit will do and one with two will not. With mode 0 the
    // hex must hold none and lie outside enemy zones of control.
    return mode > 0 ? fighters < mode : fighters == 0 && !HexInEnemyZoc(hex, OtherSide(side));
  }

  bool IsSafe(Hex hex) const {
    const int influence = EnemyInfluence(hex);
    return influence <= EnemyInfluence(centre) && influence >= leastInfluence && !IsNearAIRestrictedHex(hex) &&
           !HexAdjacentToEnemyHex(hex, side);
  }

  // The hex within the ring that is furthest from the enemy; (0, 0) when none will do.
  Hex BestWithin(int ring) const {
    Hex best;
    int bestDistance = 0;
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
      for (int y = centre.y - ring; y < centre.y + ring; ++y) {
        const Hex hex{x, y};
        if (hex == centre || MapHexSteps(centre, hex) > ring) continue;
        if (!IsSuitableGround(hex) || !HasRoom(hex) || !IsSafe(hex)) continue;
        const int distance = DistanceToNearestEnemy(hex, side, ring + 1);
        // On a tie the hex met first stays, which has the lowest column and then the lowest row. A
        // hex at distance 0 is never chosen.
        if (distance <= bestDistance) continue;
        best = hex;
        bestDistance = distance;
      }
    }
    return best;
  }
};

int PortLevels(CityId city) { return gCities[city].portValue > 0 ? CityCapacityType110(city, false) / 100 : 0; }

bool IsLandingPort(CityId city) {
  return std::ranges::any_of(gGame.landingOps,
                             [city](const LandingOperation& landing) { return landing.port == city; });
}

bool IsSafeHarbour(CityId id, int seaZone) {
  const city_s& city = gCities[id];
  const Side side = gGame.side;
  if (city.player != side || city.temporaryPort != 0 || city.x < gGame.mapLimits.west) return false;
  if (PortLevels(id) < 2 || !IsHexTraced(city.hex()) || IsLandingPort(id)) return false;
  const int zone = GetHexSeaZone(city.hex());
  return (zone == seaZone || AreZonesLinked(seaZone, zone)) &&
         DistanceToNearestEnemy(city.hex(), side, kSafePortDistance) >= kSafePortDistance &&
         ListSideUnitsInHex(city.hex(), side) < kStackingLimit;
}

// Lower is better: the distance, weighed heavily in favour of large ports.
int HarbourScore(CityId city, Hex from) {
  // Size counts squared. With a port value of 600, size is 3, so 30 hexes score 30 * 16 / 9 = 53
  // at four port levels or more, and 533 below that.
  const int size = gCities[city].portValue / 300 + 1;
  return MapHexSteps(from, gCities[city].hex()) * (PortLevels(city) < 4 ? 10 : 1) * 16 / (size * size);
}

}  // namespace

Hex FindPlacementHexNear(Hex centre, Side side, int mode, int radiusCode, int leastInfluence) {
  const bool homeGroundOnly = radiusCode > kHomeGroundOnly;
  const int firstRing = homeGroundOnly ? radiusCode - kHomeGroundOnly : radiusCode;
  const PlacementRequest request{centre, side, mode, firstRing, homeGroundOnly, leastInfluence};
  // A search from ring 1 runs to 15, from 4 to 12 and from 8 to 24.
  const int lastRing = firstRing == 1 ? kWidestRing : 3 * firstRing;
  for (int ring = firstRing; ring <= lastRing; ++ring) {
    if (const Hex hex = request.BestWithin(ring); hex.x > 0) return hex;
  }
  return {};
}

CityId PickDestinationCity(Hex from) {
  const int seaZone = GetHexSeaZone(from);
  CityId best = 0;
  int bestScore = kWorstPortScore;
  for (CityId city : CityIds()) {
    // Only a higher score is passed over, so among equal harbours the last one looked at wins.
    if (!IsSafeHarbour(city, seaZone) || HarbourScore(city, from) > bestScore) continue;
    best = city;
    bestScore = HarbourScore(city, from);
  }
  return best;
}

}  // namespace qv
