/*
 * Boils a hex's fort, terrain, rivers and position down to small numbers and yes or no answers for
 * the computer's planning. The defence value is a sum of independent parts, while the zone code
 * comes from the first test that fits, so the order of those tests is part of the result. Nothing
 * here changes the game state. The river part is worked out for the side to move, so the same hex
 * can rate differently in the other side's turn.
 */
#include "game/ai/hex_values.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// A smaller place does not count as a built-up hex.
constexpr int kSmallestDefensibleCity = 5;

int TerrainDefenceBonus(Hex hex) {
  const int terrain = HexTerrain(hex);
  // A city of size 5 or more is rated by its urban terrain alone and never reaches the switch: on
  // rough ground it gets 0, where a smaller place gets 3.
  if (const CityId city = HexCityId(hex); city > 0 && gCities[city].pop >= kSmallestDefensibleCity) {
    return terrain == kTerrainHeavyUrban ? 4 : terrain == kTerrainUrban ? 3 : terrain == kTerrainCity ? 2 : 0;
  }
  switch (terrain) {
    case kTerrainRough:
    case kTerrainMountain:
    case kTerrainBocage: return 3;
    case kTerrainSwamp:
    case kTerrainForest:
    case kTerrainTundra: return 2;
    case kTerrainWoods: return 1;
    default: return 0;
  }
}

// A river counts for most on the side of the hex that faces the enemy: east for the Axis, west for the Soviets.
int HexRiverDefenceBonus(Hex hex, Side side) {
  // Indexed by direction for the Axis and by the opposite direction for the Soviets, so direction
  // 0 weighs 3 for the one and 0 for the other.
  constexpr Array<int, kDirectionCount> kWeightFacingEast = {{3, 2, 1, 0, 1, 2}};
  const int sum = SumOverHexsides(hex, [&](const Hexside& edge) {
    if (!IsHexOnMap(edge.to) || HexController(edge.to) != side) return 0;
    const RiverClass river = HexsideRiverClass(edge.direction, edge.from, edge.to);
    if (river != RiverClass::Minor && river != RiverClass::Major) return 0;
    return static_cast<int>(river) +
           kWeightFacingEast[side == kSideAxis ? edge.direction : OppositeDirection(edge.direction)];
  });
  // Doubling comes before the division, which drops the remainder: a sum of 5 gives 1, or 3 beside
  // an enemy hex.
  return sum * (HexAdjacentToEnemyHex(hex, side) ? 2 : 1) / 3;
}

struct WesternZone {
  std::string_view garrisonArea;
  int code;
};

// Where areas overlap, the first holds.
constexpr WesternZone kWesternZones[] = {{"NE France", 7}, {"NW France", 6},   {"SW France", 8}, {"SE France", 9},
                                         {"Denmark", 3},   {"Netherlands", 4}, {"Belgium", 5}};

bool IsInGarrisonArea(Hex hex, std::string_view name) {
  return std::ranges::any_of(gGarrisonAreas, [&](const garrisonArea_s& area) {
    // West and north edges belong to the area, east and south edges do not, so adjoining boxes
    // share no hex.
    return area.name == name && hex.x >= area.west && hex.x < area.east && hex.y >= area.north && hex.y < area.south;
  });
}

// The peninsula in four belts, from the north.
int ItalianZone(Hex hex) { return hex.y < 244 ? 10 : hex.y < 404 - hex.x ? 11 : hex.y <= 270 ? 12 : 13; }

}  // namespace

int HexDefenceValue(Hex hex, bool withRiver) {
  // Only x is checked here; a hex beyond the east or west limit is worth 0.
  if (hex.x < 0 || hex.x > gGame.mapLimits.east) return 0;
  return HexFortLevel(hex) + 1 + TerrainDefenceBonus(hex) + (withRiver ? HexRiverDefenceBonus(hex, gGame.side) : 0);
}

int UnitHexFortLevel(UnitId unit) { return HexFortLevel(GetUnitHex(unit)); }

bool IsIsolatedLandHex(Hex hex) {
  // Neighbours off the map do not count as land, so a lone hex at the map's edge is isolated too.
  return !HexIsWater(hex) &&
         !AnyHexside(hex, [](const Hexside& edge) { return !HexIsWater(edge.to) && IsHexOnMap(edge.to); });
}

int HexZoneCode(Hex hex) {
  if (HexIsWater(hex)) return 0;
  if (HexNationIs(kNationGermany, hex)) return 1;
  for (const WesternZone& zone : kWesternZones) {
    if (IsInGarrisonArea(hex, zone.garrisonArea)) return zone.code;
  }
  // The three island boxes must come before the test for Italy, or an Italian hex in them would
  // get one of the peninsula's codes, 10 to 13, instead of 14 to 16.
  if (IsHexInBox137to155x284to296(hex)) return 14;  // Sicily
  if (IsHexInBox115to123x261to279(hex)) return 15;  // Sardinia
  if (IsHexInBox117to122x247to259(hex)) return 16;  // Corsica
  if (HexNationIs(kNationItaly, hex)) return ItalianZone(hex);
  if (IsLandHexOfNation15(hex)) return 2;
  return IsHexSouthernLand(hex) ? 17 : 0;
}

bool MapRegionNameEquals(RegionId region, std::string_view name) { return gMapRegions.get(region).name == name; }

bool IsHexInRegion(Hex hex, std::string_view name) { return MapRegionNameEquals(gHexes.get(hex).region, name); }

}  // namespace qv
