/*
 * Rates a hex for defence from its fort points, its terrain and its city, each read afresh from
 * the map data on every call.
 */
#include "game/rules/hex/defensive_ground.h"

#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr int kFortifiedPortPoints = 100;

}  // namespace

// Rounds down, so a partly built level does not count.
int HexFortLevel(Hex hex) { return gHexControl.get(hex).fortPoints / kFortPointsPerLevel; }

int BuiltUpBonus(Hex hex) {
  // Urban terrain without a city entry earns nothing.
  if (HexCityId(hex) < 1) return 0;
  // clang-format off
  switch (HexTerrain(hex)) {
    case kTerrainHeavyUrban: return 4;
    case kTerrainUrban:      return 3;
    case kTerrainCity:       return 2;
    default:                 return 0;
  }
  // clang-format on
}

int CountryBonus(Hex hex) {
  switch (HexTerrain(hex)) {
    case kTerrainMountain:
    case kTerrainRough: return 3;
    case kTerrainForest:
    case kTerrainSwamp:
    case kTerrainTundra:
    case kTerrainBocage: return 2;
    case kTerrainWoods: return 1;
    default: return 0;
  }
}

bool IsFortifiedPort(Hex hex) {
  const CityId city = HexCityId(hex);
  // Exactly 100 points are not enough.
  return city > 0 && gCities[city].portValue > 0 && gHexControl.get(hex).fortPoints > kFortifiedPortPoints;
}

}  // namespace qv
