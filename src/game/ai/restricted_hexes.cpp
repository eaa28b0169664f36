// The parts of the map that the computer keeps its units out of: deep salients, and fronts that it gives up or leaves
// quiet until certain cities have changed hands. The columns, rows and city ids are those of the campaign map.
#include <algorithm>
#include <initializer_list>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

constexpr Hex kAlwaysFree{238, 212};
constexpr Hex kAlwaysClosed[] = {{242, 197}, {242, 198}};

// Scenarios that have rules of their own, by scenarioAiId.
constexpr int kCentralFrontScenario = 103;
constexpr int kSouthernFrontScenario = 109;

// Hexes further than this from an enemy whose influence is below that are never closed by the regional rules.
constexpr int kQuietDistance = 5;
constexpr int kQuietInfluence = 100;
constexpr int kMostEnemyNeighbours = 3;
// Above this, the Axis plan for 1942 drives on beyond the Don in the north.
constexpr int kNorthernPlan = 150;

bool Holds(Side side, CityId city) { return gCities[city].player == side; }

bool HoldsAll(Side side, std::initializer_list<CityId> cities) {
  return std::ranges::all_of(cities, [side](CityId city) { return Holds(side, city); });
}

bool AxisLacks(std::initializer_list<CityId> cities) {
  return std::ranges::none_of(cities, [](CityId city) { return Holds(kSideAxis, city); });
}

bool IsWithin(int steps, Hex centre, Hex hex) { return MapHexSteps(centre, hex) <= steps; }

bool IsOnDefensive() { return gAIPosture < 1; }

// The last months of the war: nothing is held east of a lost city but the ground around a fortress.
bool IsBeyondAxisLastLine(Hex hex) {
  if (hex.y >= 171) return hex.y > 204 && hex.x > 134 && !IsWithin(8, {144, 204}, hex) && Holds(kSideSoviet, 1000);
  return (hex.x > 143 && !IsWithin(7, {136, 163}, hex) && Holds(kSideSoviet, 117)) ||
         (hex.x >= 151 && !IsWithin(10, {150, 155}, hex) && Holds(kSideSoviet, 1336));
}

bool IsAbandonedCrimea(Hex hex, Side side) {
  if (!gCrimeaContested || !IsOnDefensive() || hex.y <= 202 || !IsCrimeaHex(hex, /*withIsthmus=*/false)) return false;
  return side == kSideAxis ? gGame.year >= 1943 : side == kSideSoviet && hex.x < 246 && gGame.year < 1943;
}

bool IsQuiet(Hex hex, Side side) {
  return gAIInfluence[hex].get(OtherSide(side)) < kQuietInfluence &&
         DistanceToNearestEnemy(hex, side, kQuietDistance + 1) > kQuietDistance;
}

bool IsOutsideSovietScenarioArea(Hex hex) {
  if (gGame.year == 1941 && hex.x < 220 && hex.y > 203) return true;
  if (gGame.scenarioAiId == kSouthernFrontScenario) return gGame.turn > 8 && hex.x < 222 && hex.y < 377 - hex.x;
  if (gGame.scenarioAiId != kCentralFrontScenario) return false;
  return IsWithin(19, {200, 132}, hex) || IsWithin(23, {222, 163}, hex) ||
         (IsWithin(14, {230, 146}, hex) && Holds(kSideAxis, 1491)) ||
         (IsWithin(5, {208, 122}, hex) && Holds(kSideAxis, 1506));
}

bool IsFarFromSupplyInSouthernItaly(Hex hex, Side side) {
  if (hex.y < 242 || !IsHexNation3OutsideBoxes(hex)) return false;
  const int entry = TerrainMoveCostForUnit(HexTerrain(hex), kMoveClassMotorized, kTruckPseudoUnit, hex);
  const int margin = gSupplyTrace[hex] / kTracePerMovePoint - entry;
  const int ownNeighbours =
      SumOverHexsides(hex, [side](const Hexside& edge) { return HexController(edge.to) == side; });
  return (ownNeighbours >= 4 ? margin / 2 : margin) >= 20;
}

bool IsUntenable(Hex hex, Side side) {
  if (HexTerrain(hex) == kTerrainImpassable || IsInnerSandHex(hex)) return true;
  return IsOnDefensive() &&
         (IsFarFromSupplyInSouthernItaly(hex, side) || CountAdjacentEnemyUnitHexes(hex, side) > kMostEnemyNeighbours);
}

// The Ukraine is given up from west to east, as the cities behind it fall.
bool IsAbandonedUkraine(Hex hex) {
  const auto [x, y] = hex;
  if (gGame.scenarioAiId == kSouthernFrontScenario && y < 181 && x < 229 &&
      !HoldsAll(kSideSoviet, {1542, 1518, 2418, 2410, 2792, 1908})) {
    return true;
  }
  if (IsCrimeaHex(hex)) return false;
  return (y >= 180 && x <= 246 && !Holds(kSideSoviet, 1533)) || (y >= 165 && x < 211 && gGame.turn > 3) ||
         (y >= 181 && x <= 218 && !Holds(kSideSoviet, 2753)) || (y >= 183 && x <= 232 && !Holds(kSideSoviet, 2560)) ||
         (y >= 184 && x < 225 && !Holds(kSideSoviet, 1554)) ||
         (y >= 186 && x <= 237 && !HoldsAll(kSideSoviet, {1532, 2607}));
}

// The coast is about to be cut off west of the furthest city that the Axis has taken.
bool IsOutflankedOnAzovCoast(Hex hex) {
  constexpr std::pair<CityId, int> kColumnOfCity[] = {{2607, 242}, {2608, 244}, {2612, 246}, {2336, 246}, {2575, 247},
                                                      {2614, 247}, {1584, 248}, {2578, 248}, {1530, 250}, {1728, 249}};
  if (IsCrimeaHex(hex) || IsCaucasusRegionHex(hex)) return false;
  int column = 0;
  for (const auto& [city, reached] : kColumnOfCity) {
    if (Holds(kSideAxis, city)) column = std::max(column, reached);
  }
  return hex.x < column && hex.y > (250 - column) / 2 + 180;
}

// The Baltic states are given up but for a bridgehead, which shrinks as the cities fall.
bool IsBalticNoGoHexForSoviet(Hex hex) {
  constexpr std::pair<CityId, int> kBridgeheads[] = {{2411, 8}, {1888, 8}, {1880, 8}, {1640, 7}, {1634, 7}, {1465, 5}};
  return IsBalticRegionHex(hex) && std::ranges::any_of(kBridgeheads, [hex](const auto& bridgehead) {
           return !Holds(kSideSoviet, bridgehead.first) && !IsWithin(bridgehead.second, {187, 108}, hex);
         });
}

bool IsClosedToSoviets(Hex hex) {
  const bool invasionYear = gGame.year == 1941;
  if (invasionYear && IsAbandonedUkraine(hex)) return true;
  if (!IsOnDefensive()) return false;
  if (invasionYear && (IsOutflankedOnAzovCoast(hex) || IsWithin(29, {176, 154}, hex))) return true;
  return IsBalticNoGoHexForSoviet(hex);
}

bool IsLostWithRumania(Hex hex) {
  return gGame.nationSurrendered[kNationRumania] &&
         (hex.x > 190 || HexNationIs(kNationRumania, hex) || (gGame.turn > 20 && HexNationIs(kNationSovietUnion, hex)));
}

bool IsBeyondAxisReach(Hex hex) {
  const auto [x, y] = hex;
  if (y <= 87 || (x >= 242 && y <= 147 && AxisLacks({kCityMoscow}))) return true;
  if (x >= 252 && y <= 157 && AxisLacks({kCityStalingrad}) && gGame.aiPlans[0] <= kNorthernPlan) return true;
  if (gGame.year < 1942 && y > 182 && IsCaucasusRegionHex(hex) && AxisLacks({1533})) return true;
  return gAIPosture <= 1 && HexBordersUnusableHex(hex) && HexAdjacentToEnemyHex(hex, kSideAxis);
}

// What a defensive Axis gives up from 1943, once the cities behind it are lost.
bool IsAbandonedInRetreat(Hex hex) {
  if (!IsOnDefensive() || gGame.year < 1943) return false;
  const auto [x, y] = hex;
  return (y < 120 && IsHexInRegion(hex, "Kalinin") && AxisLacks({1511})) ||
         (IsHexInRegion(hex, "Donets") && AxisLacks({1517, 1530})) ||
         (x > 239 && y > 185 && !IsCrimeaHex(hex) && AxisLacks({1526})) ||
         (x > 250 && IsHexInRegion(hex, "Rostov") && AxisLacks({1533, 2646})) ||
         (IsHexInRegion(hex, "Tauria") && AxisLacks({2559, 2558})) || (IsEstoniaHex(hex) && AxisLacks({1511, 1739}));
}

bool IsAbandonedNorth(Hex hex) {
  if (gGame.turn <= 20 || gGame.year < 1943) return false;
  if (IsLatviaHex(hex)) return AxisLacks({1561, 2304});
  if (gGame.year >= 1944 && IsKurlandHex(hex) && AxisLacks({1474, 1673}) && Holds(kSideAxis, 13)) {
    return true;
  }
  return hex.y <= 120 && !IsEstoniaHex(hex) && AxisLacks({1787, 1803});
}

bool IsCutOffFromTheReich(Hex hex) {
  return (hex.y <= 163 && hex.x > 143 && Holds(kSideSoviet, 1344)) ||
         (hex.y >= 195 && hex.x > 165 && AxisLacks({880})) ||
         (gGame.year >= 1943 && IsCrimeaHex(hex) && AxisLacks({2605}));
}

bool IsClosedToAxis(Hex hex) {
  return IsBeyondAxisReach(hex) || IsLostWithRumania(hex) || IsAbandonedInRetreat(hex) || IsAbandonedNorth(hex) ||
         IsCutOffFromTheReich(hex);
}

bool IsClosedByRegion(Hex hex, Side side) {
  if ((side == kSideSoviet && IsOutsideSovietScenarioArea(hex)) || IsUntenable(hex, side)) return true;
  return side == kSideAxis ? IsClosedToAxis(hex) : side == kSideSoviet && IsClosedToSoviets(hex);
}

// A quiet hex is never closed by the regional rules. Quiet is the dearer question, so it is asked last.
bool IsClosed(Hex hex, Side side) {
  if ((side == kSideAxis && IsBeyondAxisLastLine(hex)) || IsAbandonedCrimea(hex, side)) return true;
  return IsClosedByRegion(hex, side) && !IsQuiet(hex, side);
}

bool IsKnownOrFoundRestricted(Hex hex) { return gAINoGoCache.get(hex) || IsAIRestrictedHexIfEnabled(hex); }

}  // namespace

bool IsAIRestrictedHex(Hex hex) {
  if (!gAINoGoCache.contains(hex) || HexIsWater(hex) || HexController(hex) != gGame.side) return false;
  if (IsInAIExcludedBox(hex) || hex == kAlwaysFree) return false;
  if (std::ranges::count(kAlwaysClosed, hex) > 0) return true;
  if (!gAINoGoCache[hex]) gAINoGoCache[hex] = IsClosed(hex, gGame.side);
  return gAINoGoCache[hex];
}

// The rules are always in force in this game.
bool IsAIRestrictedHexIfEnabled(Hex hex) { return IsAIRestrictedHex(hex); }

bool BordersAIRestrictedHex(Hex hex) {
  if (IsAIRestrictedHex(hex)) return false;
  return AnyHexside(hex,
                    [](const Hexside& edge) { return gAINoGoCache.contains(edge.to) && IsAIRestrictedHex(edge.to); });
}

bool IsNearAIRestrictedHex(Hex hex) {
  return IsKnownOrFoundRestricted(hex) ||
         AnyHexside(hex, [](const Hexside& edge) { return !IsHexOnMap(edge.to) || IsKnownOrFoundRestricted(edge.to); });
}

bool IsInAIExcludedBox(Hex hex) { return hex.x >= 166 && hex.x <= 172 && hex.y >= 115 && hex.y <= 125; }

}  // namespace qv
