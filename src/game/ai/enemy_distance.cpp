/*
 * Measures how near the enemy is to a hex, unit or city, and whether he could reach it. The unit
 * distances share one scan over all counted units and differ only in which units they accept,
 * while the distance to enemy territory scans the map itself. The threat question goes from cheap
 * tests to dear ones and ends in a search that spreads outward from the start hex on a budget of
 * move points, using a grid kept between calls.
 */
#include "game/ai/enemy_distance.h"

#include <algorithm>

#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/open_list.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kNoEnemy = 999;
constexpr int kFurthestTerritory = 20;
constexpr int kNoTerritory = 99;

// No enemy at this distance threatens a hex; a nearer one does if it can come with so many move points.
constexpr int kSafeDistance = 11;
constexpr int kThreatMovePoints = 50;
constexpr int kLongestThreatList = 995;
constexpr int kOwnZoneSurcharge = 15;
constexpr int kForeignGroundSurcharge = 2;

// The dear test is put only to units that are nearer than the best so far.
template <class Counts>
int DistanceToNearestUnit(Hex from, Side side, Counts counts) {
  int nearest = kNoEnemy;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player != side) continue;
    const Hex hex = GetUnitHex(id);
    if (MapHexSteps(from, hex) < nearest && counts(id, hex)) nearest = MapHexSteps(from, hex);
  }
  return nearest;
}

bool IsSuppliedFighter(UnitId id) {
  return gUnits[id].hq <= kHqNone && gUnits[id].inSupply != 0 && IsUnitOnMap(id) && IsCombatUnit(id);
}

// The test works in one direction only, so callers must ask it both ways round.
bool FacesAcrossTheChannel(Hex british, Hex other) {
  const NationId shore = gHexes.get(other).nation;
  return HexNationIs(kNationBritain, british) &&
         (shore == kNationBelgium || shore == kNationNetherlands || shore == kNationFrance);
}

CityId EnemyTargetCityAt(Hex hex, Side side) {
  const CityId city = HexCityId(hex);
  return city > 0 && gCities[city].player != side && gCities[city].targeted != 0 ? city : 0;
}

// What the step would cost an enemy who came the other way.
int ThreatStepCost(const Hexside& step, Hex start, Side side) {
  if (!gGame.mapLimits.Contains(step.to.x, step.to.y)) return kImpassableCost;
  if (HexHasSideCombatUnit(step.to, side) || HexHasSideCombatUnit(step.from, side)) return kImpassableCost;
  // Terrain is taken from the hex being entered, but weather from the start hex for the whole
  // search.
  const int cost = TerrainMoveCost(side, kMoveClassMotorized, step.to) + WeatherMoveCost(kMoveClassMotorized, start);
  // The two surcharges never add up. With terrain and weather at 4, a step costs 19 inside the
  // side's own zone of control, 6 on other ground the enemy does not control and 4 on his own. Two
  // steps at 19 use 38 of the 50 points. Steps out of the start hex are spared the zone surcharge.
  if (step.from != start && HexInEnemyZoc(step.to, OtherSide(side))) return cost + kOwnZoneSurcharge;
  return HexController(step.to) != OtherSide(side) ? cost + kForeignGroundSurcharge : cost;
}

// A result of 1 means an uncontested enemy zone of control without naming a unit; otherwise the
// first enemy combat unit listed on the hex is returned, or 0.
int ThreatIn(Hex hex, Side side) {
  if (HexInEnemyZoc(hex, side) && !HexInEnemyZoc(hex, OtherSide(side))) return 1;
  hexUnitList_s enemies;
  return ListSideCombatUnitsInHex(hex, OtherSide(side), &enemies) > 0 ? enemies.ids[0] : 0;
}

int SearchForThreat(Hex start, Side side) {
  // The grid is static and so holds the budgets of the previous search until it is cleared; two
  // searches cannot run at the same time.
  static SearchGrid budgets;
  budgets.Clear();
  budgets.SetBudget(start, kThreatMovePoints);
  OpenList open;
  open.Push(start, kThreatMovePoints);
  // A search whose list grows to 995 entries is broken off and reports no threat.
  while (!open.Empty() && open.Size() < kLongestThreatList) {
    const OpenHex from = open.Pop();
    for (const Hexside& step : Hexsides(from.hex)) {
      if (!SearchGrid::Contains(step.to)) continue;
      const int left = from.budget - ThreatStepCost(step, start, side);
      // A hex is entered again only with more points left than before, which keeps the search from
      // going in circles. The threat test comes after this, so an enemy counts only when the
      // points suffice, and the first one found is returned, not necessarily the nearest.
      if (left <= budgets.Budget(step.to)) continue;
      if (const int threat = ThreatIn(step.to, side); threat > 0) return threat;
      budgets.SetBudget(step.to, left);
      open.Push(step.to, left);
    }
  }
  return 0;
}

}  // namespace

int UnitEnemyDistance(UnitId unit, int limit) {
  return DistanceToNearestEnemy(GetUnitHex(unit), gUnits.get(unit).player, limit);
}

int NearestEnemyUnitDistance(Hex hex, Side side) {
  return DistanceToNearestUnit(hex, OtherSide(side), [](UnitId id, Hex) {
    return gUnits[id].inSupply <= kLongestNetworkSupply && IsSuppliedFighter(id);
  });
}

int UnitNearestEnemyUnitDistance(UnitId unit) {
  return DistanceToNearestUnit(GetUnitHex(unit), OtherSide(gUnits[unit].player),
                               [](UnitId id, Hex) { return IsUnitOnMap(id); });
}

int NearestEnemyCombatUnitDistance(int unitOrCity) {
  const bool isCity = IsCityLocation(unitOrCity);
  const city_s& city = gCities.get(CityOfLocation(unitOrCity));
  const Hex from = isCity ? city.hex() : GetUnitHex(unitOrCity);
  const Side side = isCity ? city.player : gUnits[unitOrCity].player;
  return DistanceToNearestUnit(from, OtherSide(side), [from](UnitId id, Hex hex) {
    // Units in Britain and units in Belgium, the Netherlands or France do not count as near each
    // other, whichever side asks.
    return gUnits[id].frozen == 0 && IsSuppliedFighter(id) && !FacesAcrossTheChannel(from, hex) &&
           !FacesAcrossTheChannel(hex, from);
  });
}

int EnemyTerritoryDistance(Hex centre, Side side) {
  int nearest = kNoTerritory;
  for (int x = centre.x - kFurthestTerritory; x <= centre.x + kFurthestTerritory; ++x) {
    for (int y = centre.y - kFurthestTerritory; y <= centre.y + kFurthestTerritory; ++y) {
      const Hex hex{x, y};
      if (HexController(hex) != OtherSide(side) || !IsHexTraced(hex) || HexIsWater(hex)) continue;
      nearest = std::min(nearest, MapHexSteps(centre, hex));
    }
  }
  // The scan covers a square whose corners can lie more than 20 steps away, so those are sorted
  // out here. A centre on enemy ground gives 1, never 0.
  return nearest <= kFurthestTerritory ? std::max(nearest, 1) : kNoTerritory;
}

CityId FindEnemyCityAtOrNext(Hex hex, Side side) {
  CityId city = EnemyTargetCityAt(hex, side);
  for (const Hexside& edge : Hexsides(hex)) {
    // The hex itself takes precedence, then the first neighbour with a target city; later
    // neighbours cannot replace it.
    if (city == 0 && !HexIsWater(edge.to)) city = EnemyTargetCityAt(edge.to, side);
  }
  return city;
}

int IsHexThreatened(UnitId unit, Hex hex) {
  const Side side = gGame.side;
  if (HexInEnemyZoc(hex, side) || IsNearAIRestrictedHex(hex)) return 1;
  if (DistanceToNearestEnemy(hex, side, kSafeDistance) >= kSafeDistance) return 0;
  // With a unit given, the search starts from where the unit stands now, while the tests above
  // looked at the hex passed in. The side is the one whose turn it is, not the unit's.
  const Hex start = unit > 0 ? GetUnitHex(unit) : hex;
  return SearchGrid::Contains(start) ? SearchForThreat(start, side) : 0;
}

}  // namespace qv
