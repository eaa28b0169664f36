/*
 * Searches for the place where a unit can enter the map and leaves the placing to the caller.
 * FindHexNearArrivalHex starts from the unit's own arrival hex and widens to its neighbours and
 * then to cities, while FindEntryHex starts from a theatre box's entry or from the cities nearest
 * the front. The searches share tests of supply, room and distance from the enemy, and a result
 * with x below 1 sends control on to the next search.
 */
#include "game/rules/lifecycle/arrival_hexes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "game/ai/hex_values.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr Hex kDefaultAxisEntry{138, 171};
constexpr Hex kDefaultSovietEntry{229, 122};
// Indexed by nation, for four nations from kNationItaly on.
constexpr Array<Hex, 4, kNationItaly> kDefaultArrivalHexes = {{{149, 213}, {203, 225}, {167, 208}, {167, 204}}};

constexpr int kWidestEntryRadius = 99;
// Hexes to the nearest enemy.
constexpr int kClearanceAtArrivalHex = 4;
constexpr int kClearanceAtBoxEntry = 11;
constexpr int kClearanceAtSovietCity = 15;

constexpr int kLeastSovietCityPopulation = 10;
constexpr int kFirstRowForSovietArrivals = 78;
constexpr int kFirstRowForSovietArrivalsInNeed = 31;

// Countries whose cities receive the units of an ally.
struct HostNation {
  NationId host;
  NationId guest;
};

// Rows work one way: Britain receives Canadian units, but Canada does not receive British ones. A
// nation's own units need no row, since Hosts accepts equal nations.
constexpr HostNation kHostNations[] = {
    {kNationAlgeria, kNationFreeFrench}, {kNationFrance, kNationFreeFrench},   {kNationTunisia, kNationPoland},
    {kNationTunisia, kNationIndia},      {kNationTunisia, kNationSouthAfrica}, {kNationTunisia, kNationBrazil},
    {kNationBritain, kNationCanada},     {kNationBritain, kNationUsa},
};

enum class Attempt { First, InNeed };

bool HasRoom(Hex hex) { return ListUnitsInHex(hex) < kStackingLimit; }

// The map test comes first because the searches around a centre pass coordinates that may lie
// outside the map.
bool IsSuppliedHexOf(Hex hex, Side side) { return IsHexOnMap(hex) && HexController(hex) == side && IsHexTraced(hex); }

bool IsClearOfEnemy(Hex hex, Side side, int clearance) {
  // An enemy exactly `clearance` hexes away is far enough: with 4, a distance of 4 passes and 3
  // fails.
  return DistanceToNearestEnemy(hex, side, clearance) >= clearance;
}

bool IsSuppliedCityOf(const city_s& city, Side side) {
  return city.player == side && IsHexTraced(city.hex()) && IsHexOnMap(city.hex());
}

// --- The unit's own arrival hex ---

Hex OwnArrivalHex(const unit_s& unit) {
  const bool useDefault = (unit.ax < 1 || unit.ay < 1) && kDefaultArrivalHexes.contains(unit.nat);
  return useDefault ? kDefaultArrivalHexes[unit.nat] : Hex{unit.ax, unit.ay};
}

Hex EmptiestNeighbour(Hex centre, Side side) {
  // Each pass accepts only hexes with exactly `units` units, so an empty neighbour wins over one
  // with a single unit, and full ones never match. Among equals the first hexside wins.
  for (int units = 0; units < kStackingLimit; ++units) {
    for (const Hexside& edge : Hexsides(centre)) {
      if (IsSuppliedHexOf(edge.to, side) && !HexIsWater(edge.to) && ListUnitsInHex(edge.to) == units &&
          IsClearOfEnemy(edge.to, side, kClearanceAtArrivalHex)) {
        return edge.to;
      }
    }
  }
  return {};
}

// Rows count twice, which keeps the unit on its own stretch of the front.
Hex NearestQuietCity(Hex wanted, Side side) {
  Hex nearest;
  int shortestDetour = INT_MAX;
  for (CityId id : CityIds()) {
    if (!IsSuppliedCityOf(gCities[id], side)) continue;
    const Hex hex = gCities[id].hex();
    // A city 10 hexes away in the same row scores 10, while one 6 hexes away and 6 rows off scores
    // 12 and loses. On a tie the city met first stays.
    const int detour = HexGridDistance(wanted, hex) + std::abs(wanted.y - hex.y);
    if (detour >= shortestDetour || !HasRoom(hex) || !IsClearOfEnemy(hex, side, kClearanceAtArrivalHex)) continue;
    nearest = hex;
    shortestDetour = detour;
  }
  return nearest;
}

// --- From a theatre box ---

Hex BoxEntryFor(const unit_s& unit, BoxId box) {
  const bool viaItaly = box == kBoxAxisReserve && unit.nat == kNationItaly;
  const Hex entry = gTheaterBoxes[viaItaly ? kBoxItaly : box].arrival;
  if (IsHexOnMap(entry)) return entry;
  return unit.player == kSideSoviet ? kDefaultSovietEntry : kDefaultAxisEntry;
}

bool CanDetrainAt(const unit_s& unit, Hex hex) {
  const Side side = unit.player;
  if (!IsSuppliedHexOf(hex, side) || !HexHasRail(hex) || HexIsWater(hex) || HexTerrain(hex) == kTerrainImpassable)
    return false;
  // Axis nations numbered above kNationItaly may detrain only on their own soil.
  if (side == kSideAxis && unit.nat > kNationItaly && gHexes[hex].nation != unit.nat) return false;
  return !IsIsolatedLandHex(hex) && ListSideUnitsInHex(hex, side) < kStackingLimit && !IsNearAIRestrictedHex(hex) &&
         !HexInEnemyZoc(hex, side) && IsClearOfEnemy(hex, side, kClearanceAtBoxEntry);
}

Hex NearestRailhead(const unit_s& unit, Hex centre) {
  // The radius grows from 0, so the first hit is the nearest. The loops walk a square and keep
  // only the hexes at exactly that radius; within a ring the lowest column, then the lowest row,
  // wins.
  for (int radius = 0; radius <= kWidestEntryRadius; ++radius) {
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
      for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        if (HexGridDistance(centre, {x, y}) == radius && CanDetrainAt(unit, {x, y})) return {x, y};
      }
    }
  }
  return {};
}

// --- In a city ---

bool Hosts(NationId host, NationId guest) {
  return host == guest ||
         std::ranges::any_of(kHostNations, [=](HostNation row) { return row.host == host && row.guest == guest; });
}

bool ReceivesSovietUnit(const city_s& city, const unit_s& unit, Attempt attempt) {
  // A city in row 50 is passed over on the first attempt and can be accepted only in need.
  const int firstRow = attempt == Attempt::First ? kFirstRowForSovietArrivals : kFirstRowForSovietArrivalsInNeed;
  if (!Hosts(city.nat, unit.nat) || city.pop < kLeastSovietCityPopulation || city.y < firstRow) return false;
  if (unit.hq == kHqNavalTaskForce && city.portValue == 0) return false;
  return !HexInEnemyZoc(city.hex(), kSideSoviet) && IsClearOfEnemy(city.hex(), kSideSoviet, kClearanceAtSovietCity);
}

bool ReceivesAxisUnit(const city_s& city, const unit_s& unit) {
  return (!gGame.arriveInOwnNation || city.nat == unit.nat) && HexHasRail(city.hex()) &&
         !HexAdjacentToEnemyHex(city.hex(), kSideAxis);
}

// The side's supplied cities, those nearest to its enemy's edge of the map first.
std::vector<CityId> CitiesFromTheFront(Side side) {
  std::vector<CityId> cities;
  for (CityId id : CityIds()) {
    if (IsSuppliedCityOf(gCities[id], side)) cities.push_back(id);
  }
  // Columns 140 and 180 give 140 first for the Soviets and 180 first for the Axis. The stable sort
  // keeps cities of one column in the order of CityIds.
  std::ranges::stable_sort(cities, {},
                           [side](CityId id) { return side == kSideSoviet ? gCities[id].x : -gCities[id].x; });
  return cities;
}

Hex ForemostSafeCity(const unit_s& unit, Attempt attempt) {
  const Side side = unit.player;
  for (CityId id : CitiesFromTheFront(side)) {
    const city_s& city = gCities[id];
    if (side == kSideSoviet ? !ReceivesSovietUnit(city, unit, attempt) : !ReceivesAxisUnit(city, unit)) continue;
    if (HasRoom(city.hex())) return city.hex();
    // On the first attempt a full city is simply skipped; in need, a hex near it is tried before
    // the next city, so being near the front counts for more than being inside a city.
    if (attempt == Attempt::First) continue;
    if (const Hex nearby = FindPlacementHexNear(city.hex(), side, kStackingLimit, 1, 0); nearby.x > 0) return nearby;
  }
  return {};
}

}  // namespace

Hex FindHexNearArrivalHex(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Side side = unit.player;
  const Hex wanted = OwnArrivalHex(unit);
  if (IsSuppliedHexOf(wanted, side) && HasRoom(wanted) && !HexAdjacentToEnemyHex(wanted, side)) return wanted;
  // A naval task force gets a port or nothing and never reaches the land searches.
  if (unit.hq == kHqNavalTaskForce) {
    const CityId port = PickDestinationCity(wanted);
    return port > 0 ? CityHex(port) : Hex{};
  }
  const Hex neighbour = EmptiestNeighbour(wanted, side);
  return neighbour.x > 0 ? neighbour : NearestQuietCity(wanted, side);
}

Hex FindEntryHex(UnitId id, BoxId box) {
  const unit_s& unit = gUnits[id];
  const bool fromBox = box > kBoxMap && gTheaterBoxes.contains(box);
  const Hex hex = fromBox ? NearestRailhead(unit, BoxEntryFor(unit, box)) : ForemostSafeCity(unit, Attempt::First);
  // This is also the fallback for a unit from a box that found no railhead; it goes straight to
  // the looser attempt.
  return hex.x > 0 ? hex : ForemostSafeCity(unit, Attempt::InNeed);
}

}  // namespace qv
