/*
 * Answers questions about single hexes from the map, city, nation and weather tables. Most
 * functions only read; GetHexSeaZone also stores its answer in the hex, and ForgetCachedSeaZones
 * must follow an edit that could change it. Questions about surroundings walk the hexsides and
 * stop at the first match, so the order of the directions decides which sea zone a coastal hex
 * gets.
 */
#include "game/rules/hex/hex_queries.h"

#include <algorithm>

#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_caches.h"
#include "game/data/map_region.h"
#include "game/data/nation.h"
#include "game/data/sides.h"
#include "game/data/weather.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/weather/weather.h"

namespace qv {

namespace {

// Sea zones reach one hex beyond the scenario's limits, except to the north.
bool IsWithinSeaZoneLimits(Hex hex) {
  const MapLimits& limits = gGame.mapLimits;
  // The grid test at the end lets GetHexSeaZone index the map without a check of its own.
  return hex.x >= limits.west - 1 && hex.x <= limits.east && hex.y >= limits.north && hex.y <= limits.south &&
         gHexes.contains(hex);
}

int FirstNeighbouringSeaZone(Hex hex) {
  for (const Hexside& edge : Hexsides(hex)) {
    const hexData_s& neighbour = gHexes.get(edge.to);
    if (IsWaterTerrain(neighbour.terrain) && neighbour.seaZone > 0) return neighbour.seaZone;
  }
  return kNoSeaZone;
}

}  // namespace

bool IsHexOnMap(Hex hex) {
  // Must come before the lookups below, which index the grid directly.
  if (!IsPlayableCell(hex) || !gGame.mapLimits.Contains(hex.x, hex.y)) return false;
  const hexData_s& data = gHexes[hex];
  // Water is in play without an owner, because ResetHexOwnership clears ownership at sea. Land
  // needs an owner that is a playing side, except in the editor.
  return !data.unusable && (IsPlayingSide(gHexControl[hex].owner) || IsWaterTerrain(data.terrain) || gEditorActive);
}

UnitId HexAirBaseUnit(Hex hex) {
  const city_s& city = gCities.get(HexCityId(hex));
  return city.abSize != 0 ? city.abUnit : 0;
}

Hex CityHex(CityId city) { return gCities.get(city).hex(); }

bool IsCityOnMap(CityId city) {
  const Hex hex = CityHex(city);
  return IsHexOnMap(hex) && !(gEditorActive && gMapRegions.get(gHexes[hex].region).theaterBox != 0);
}

bool IsFriendlyCityHex(Hex hex, Side side) {
  const CityId city = HexCityId(hex);
  if (city == 0 || NationSide(gHexes[hex].nation) != side || HexController(hex) != side) return false;
  const int terrain = HexTerrain(hex);
  return gEditorActive || terrain == kTerrainUrban || terrain == kTerrainHeavyUrban || gCities[city].portValue > 0;
}

bool HexHasRail(Hex hex) {
  const hexData_s& data = gHexes.get(hex);
  return data.rail[kSideAxis] != 0 || data.rail[kSideSoviet] != 0;
}

bool CityHexHasRail(CityId city) { return HexHasRail(CityHex(city)); }

bool HexRailUsable(Hex hex) { return gHexes.get(hex).railUsable != 0 && HexHasRail(hex); }

bool HexsideHasOwnRail(Hex from, Hex to) { return HexsideHasOwnRail(from, to, gGame.side); }

bool HexsideHasOwnRail(Hex from, Hex to, Side side) {
  const auto leavesByRail = [side](const Hexside& edge) {
    // The rail value is a mask with one bit for each direction: 5 means rail in directions 0 and
    // 2. The shift binds tighter than the `&`.
    return (gHexes.get(edge.from).rail.get(side) >> edge.direction & 1) != 0;
  };
  const std::optional<Hexside> edge = HexsideBetween(from, to);
  // A bit on either end is enough, so a line recorded in just one of the two hexes still joins
  // them.
  return edge && (leavesByRail(*edge) || leavesByRail(edge->Reversed()));
}

bool IsImpassableHexside(int direction, Hex from, Hex to) {
  return HasRiver({from, to, direction}, &hexData_s::impassableRiver);
}

int GetHexSeaZone(Hex hex) {
  if (!IsWithinSeaZoneLimits(hex)) return kNoSeaZone;
  hexData_s& data = gHexes[hex];
  // A cached 0 means not yet known. The answer -1 for a hex without a sea zone is stored like any
  // other, so the neighbours are not searched again.
  if (const int cached = LoadHexCache(data.coastSeaZone); cached != 0) return cached;
  // A water hex reports its own zone even when that is 0. Only land without a zone of its own
  // borrows one from a neighbour.
  const int zone = data.seaZone > 0 || IsWaterTerrain(data.terrain) ? data.seaZone : FirstNeighbouringSeaZone(hex);
  // Zone 0 cannot be told from an empty cache, so it is worked out anew on each call.
  if (zone != 0) FillHexCache(data.coastSeaZone, zone);
  return zone;
}

void ForgetCachedSeaZones(Hex hex) {
  if (gHexes.contains(hex)) gHexes[hex].coastSeaZone = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    if (gHexes.contains(edge.to)) gHexes[edge.to].coastSeaZone = 0;
  }
}

int AdjacentSeaZone(Hex hex) {
  // Unlike GetHexSeaZone, this does not ask first whether the hex lies within the scenario's
  // limits; only the neighbours go through that check.
  if (const int own = gHexes.get(hex).seaZone; own > 0) return own;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!HexIsWater(edge.to)) continue;
    if (const int zone = GetHexSeaZone(edge.to); zone > 0) return zone;
  }
  return kNoSeaZone;
}

bool IsWaterHexWithSeaZone(Hex hex) { return HexIsWater(hex) && GetHexSeaZone(hex) >= 0; }

bool HasSeaAccess(Hex hex, bool skipFerry) {
  return AnyHexside(hex, [skipFerry](const Hexside& edge) {
    if (skipFerry && HexTerrain(edge.to) == kTerrainFerry) return false;
    // Water in zone 0 gives no access here, although IsWaterHexWithSeaZone accepts it.
    return HexIsWater(edge.to) && GetHexSeaZone(edge.to) > 0 && !HasRiver(edge, &hexData_s::impassableRiver);
  });
}

bool IsCoastalHex(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) { return HexIsWater(edge.to); });
}

bool HasAdjacentLandHex(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) { return !HexIsWater(edge.to); });
}

int HexByte52(Hex hex) { return gHexes.get(hex).weather; }

int UnitHexByte52(UnitId unit) { return HexByte52(GetUnitHex(unit)); }

int GetUnitGroundCondition(UnitId unit) { return GetHexGroundCondition(GetUnitHex(unit)); }

// Rows are tested from the south up. Row 321 is far south and row 320 is south, or west if
// mountainous. At column 100, row 223 is west and row 222 north-east; at column 89 both are west.
int HexWeatherZone(Hex hex) {
  if (hex.y > 320) return kZoneFarSouth;
  if (hex.y >= 240) return HexTerrain(hex) == kTerrainMountain ? kZoneWest : kZoneSouth;
  return hex.y <= 222 && hex.x >= 90 ? kZoneNorthEast : kZoneWest;
}

int HexZoneWeather(Hex hex) { return gGame.zoneWeather[HexWeatherZone(hex)]; }

int HexWeatherEffect(Hex hex) {
  return gWeather.weatherEffect[GetHexGroundCondition(hex)][gNations.get(gHexes.get(hex).nation).roadSystem];
}

int HexThreat(Hex hex, Side side) { return gAIInfluence.get(hex).get(side); }

// Positive where the side to move has the higher value: 7 against 4 gives 3.
int HexThreatBalance(Hex hex) { return HexThreat(hex, gGame.side) - HexThreat(hex, OtherSide(gGame.side)); }

bool HexHasPort(Hex hex) { return HexCityId(hex) > 0 && gCities[HexCityId(hex)].portValue > 0; }

}  // namespace qv
