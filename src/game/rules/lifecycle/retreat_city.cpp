// The city to which an evicted unit falls back.

#include <vector>

#include "engine/random.h"
#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kRadiusStep = 4;
constexpr int kBeachheadRadius = 4;
// North of this row lies the Finnish front.
constexpr int kFirstRowOfMainFront = 14;

struct Refuge {
  Hex hex;
  int distance;
  bool beachhead;
};

bool IsOnUnitsFront(const unit_s& unit, Hex hex) {
  // A unit that is not an HQ and stands in the southern land may not fall back out of it. HQs may.
  if (unit.hq <= kHqNone && IsHexSouthernLand(unit.hex()) && !IsHexSouthernLand(hex)) return false;
  const bool cityInNorth = hex.y < kFirstRowOfMainFront;
  if (unit.player != kSideAxis || cityInNorth == (unit.y < kFirstRowOfMainFront)) return true;
  // Reached only by an Axis unit that would cross the row between the fronts. A Finnish unit may
  // cross only northward and any other only southward: a German at row 10 may go to a city at row
  // 30, a Finn may not.
  return cityInNorth == (unit.nat == kNationFinland);
}

bool IsNearerToSupply(Hex hex, Hex than) {
  // A lower trace value is nearer. Equal values do not count, so the city on the unit's own hex is
  // ruled out; from an untraced hex, every traced one is nearer.
  return IsHexTraced(hex) && (!IsHexTraced(than) || gSupplyTrace[hex] < gSupplyTrace[than]);
}

// A beachhead may lie in the enemy's reach, as long as it is defended.
bool IsSafe(const city_s& city, Side side) {
  return !HexInEnemyZoc(city.hex(), side) || (city.temporaryPort != 0 && HexHasSideCombatUnit(city.hex(), side));
}

bool CanShelter(CityId cityId, UnitId id) {
  const city_s& city = gCities[cityId];
  const unit_s& unit = gUnits[id];
  const Hex hex = city.hex();
  if (city.player != unit.player || !IsNearerToSupply(hex, unit.hex()) || HexCityId(hex) != cityId) return false;
  if (IsInAIExcludedBox(hex) || !IsHexOnMap(hex) || !IsOnUnitsFront(unit, hex)) return false;
  if (city.nat == kNationHungary && DateIsBefore(1941, 7, 1)) return false;
  return CanUnitEnterHex(id, hex) && !IsIsolatedLandHex(hex) && IsSafe(city, unit.player) &&
         ListSideUnitsInHex(hex, unit.player) < kStackingLimit;
}

std::vector<Refuge> ListRefuges(UnitId unit) {
  // Nothing here depends on the search radius, so one list serves all the widening passes.
  std::vector<Refuge> refuges;
  for (CityId id : CityIds()) {
    if (!CanShelter(id, unit)) continue;
    const city_s& city = gCities[id];
    refuges.push_back({city.hex(), MapHexSteps(gUnits[unit].hex(), city.hex()), city.temporaryPort != 0});
  }
  return refuges;
}

// A city that is too close to the fighting may be passed over.
Hex PickNearest(const std::vector<Refuge>& refuges, int radius) {
  Hex nearest;
  for (const Refuge& refuge : refuges) {
    // An ordinary city 1 hex away is never taken, one at 2 hexes passes one time in three, at 3
    // two times in three, and from 4 on always. Each pass draws anew, so a city passed over may be
    // chosen later.
    const bool suits = refuge.beachhead ? refuge.distance <= kBeachheadRadius : refuge.distance > RandomFromOne(3);
    if (!suits || refuge.distance >= radius) continue;
    nearest = refuge.hex;
    // Shrinking the radius to the last find makes the nearest win, and the first among equals.
    radius = refuge.distance;
  }
  return nearest;
}

}  // namespace

Hex FindRetreatCity(UnitId unit) {
  const bool fights = gUnits[unit].hq <= kHqNone;
  // A combat unit starts at 9 to 12 and stops below 20: from 9 it tries 9, 13 and 17. An HQ tries
  // 25, 29 and so on up to 97. The radius itself is excluded, so 97 reaches 96 hexes.
  const int firstRadius = fights ? 8 + RandomFromOne(4) : 25;
  const int radiusLimit = fights ? 20 : 100;
  const std::vector<Refuge> refuges = ListRefuges(unit);
  for (int radius = firstRadius; radius < radiusLimit; radius += kRadiusStep) {
    if (const Hex hex = PickNearest(refuges, radius); hex.x > 0) return hex;
  }
  return {};
}

}  // namespace qv
