/*
 * Answers questions about cities and hexes by reading the global tables, and changes nothing. The
 * three island checks share one box scan, and the test for winter shelter builds on the one for
 * town terrain.
 */
#include "game/turn/units/city_queries.h"

#include <algorithm>

#include "game/ai/hex_values.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/supply/side_forces.h"

namespace qv {
namespace {

constexpr int kNotAxisCity = -2;
constexpr int kNotKeyCity = -1;
// What a security unit adds to the strength of a key city.
constexpr int kSecurityUnitStrength = 20;
constexpr int kShelteringFortPoints = 2 * kFortPointsPerLevel;

// Below 20 each point is worth 5 percent, so 10 gives 50. From 20 on, a contested area or one with
// Allied presence counts as 100. Elsewhere whole twenties drop out and each point left is worth 10
// percent: 25 gives 50, and exactly 20 gives 0.
int GarrisonPercent(const garrisonArea_s& area, int strength) {
  if (strength < kSecurityUnitStrength) return strength * 10 / 2;
  return area.contested || area.alliedPresence ? 100 : strength % kSecurityUnitStrength * 10;
}

// Whether the Axis holds no land in the box, both corners included. Sea that it holds does not count.
bool IsClearOfAxis(Hex northWest, Hex southEast, bool ignoreIslets = false) {
  for (int x = northWest.x; x <= southEast.x; ++x) {
    for (int y = northWest.y; y <= southEast.y; ++y) {
      const Hex hex{x, y};
      // Skipping water first is what keeps a sea hex in Axis hands from failing the test.
      if (HexIsWater(hex) || HexController(hex) != kSideAxis) continue;
      if (ignoreIslets && IsIsolatedLandHex(hex)) continue;
      return false;
    }
  }
  return true;
}

}  // namespace

CityId NearestOwnDepotCity(UnitId unit) { return NearestCityOf(DepotsOfSide(gUnits[unit].player), unit); }

// A slot holding 0 is empty.
int FirstFreeFactorySlot(CityId city) {
  const auto& factories = gCities[city].factory;
  const auto free = std::ranges::find(factories, 0);
  return free != factories.end() ? static_cast<int>(free - factories.begin()) : -1;
}

int CountFactoriesOfImportSource(AircraftId aircraft) {
  // Factory slots carry the model with the opposite sign to importFrom: 12 is sought as -12. An
  // importFrom of 0 would match empty slots, so the aircraft must have a source. Cities of every
  // owner are counted.
  const int product = -gAircraft[aircraft].importFrom;
  int count = 0;
  for (CityId city : CityIds()) count += static_cast<int>(std::ranges::count(gCities[city].factory, product));
  return count;
}

int WesternRegionCityGarrisonPct(CityId city) {
  if (gCities[city].player != kSideAxis) return kNotAxisCity;
  // Garrison areas are numbered from 1, but the key cities within an area from 0.
  for (int index = 1; index <= kGarrisonAreaCount; ++index) {
    const garrisonArea_s& area = gGarrisonAreas[index];
    for (int key = 0; key < kGarrisonCitiesPerArea; ++key) {
      if (area.city[key] == city) return GarrisonPercent(area, area.cityStrength[key]);
    }
  }
  return kNotKeyCity;
}

bool AxisClearedFromBoxA() { return IsClearOfAxis({116, 246}, {122, 259}); }
bool AxisClearedFromBoxB() { return IsClearOfAxis({114, 260}, {123, 279}, /*ignoreIslets=*/true); }
bool AxisClearedFromBoxC() { return IsClearOfAxis({137, 283}, {155, 296}); }

bool IsTownHex(Hex hex) {
  const int terrain = HexTerrain(hex);
  return terrain == kTerrainCity || terrain == kTerrainUrban || terrain == kTerrainHeavyUrban;
}

// Winter attrition uses this to hold the severity at its lowest value, even in a blizzard.
bool HexGivesWinterShelter(Hex hex) {
  return gHexControl.get(hex).fortPoints >= kShelteringFortPoints || IsTownHex(hex);
}

}  // namespace qv
