// What a hex is: terrain, city, rail, sea zone and weather.
#pragma once

#include "engine/hex.h"
#include "engine/hex_grid.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"
#include "game/turn/weather/weather.h"

namespace qv {

inline constexpr int kNoSeaZone = -1;

// The terrain code; none for a hex off the grid.
inline int HexTerrain(Hex hex) { return gHexes.get(hex).terrain; }
// True for open water and ferry hexes. Every other hex counts as land.
constexpr bool IsWaterTerrain(int terrain) { return terrain == kTerrainWater || terrain == kTerrainFerry; }
inline bool HexIsWater(Hex hex) { return IsWaterTerrain(HexTerrain(hex)); }
// The side that holds the hex, and the side whose network it belongs to; none for a hex off the grid.
inline Side HexController(Hex hex) { return gHexControl.get(hex).controller; }
inline Side HexOwner(Hex hex) { return gHexControl.get(hex).owner; }
// True in the columns 1 to 378 and the rows 0 to 354, whatever the scenario.
constexpr bool IsPlayableCell(Hex hex) { return hex.x >= 1 && hex.x < kMapColumns && hex.y >= 0 && hex.y < kMapRows; }
// The same with one more column on either side and one more row, where a city may still be looked up.
constexpr bool IsCityCell(Hex hex) { return hex.x >= 0 && hex.x <= kMapColumns && hex.y >= 0 && hex.y <= kMapRows; }
// True when the hex is in play: usable, inside the scenario's limits and, outside the editor, not neutral land.
bool IsHexOnMap(Hex hex);
// True for a water hex that is not in play.
bool IsWaterHexOffMap(Hex hex);
// The distance in hex steps; 0 for the same hex.
constexpr int MapHexSteps(Hex from, Hex to) { return HexGridDistance(from, to); }
// True when `other` is one of the six neighbours of `hex`.
constexpr bool IsNeighbourHex(Hex hex, Hex other) { return MapHexSteps(hex, other) == 1; }

// The city on the hex, or 0.
inline CityId HexCityId(Hex hex) { return IsCityCell(hex) && gHexes[hex].city > 0 ? gHexes[hex].city : 0; }
// The head of the hex's unit chain, or 0.
inline UnitId HexFirstUnit(Hex hex) { return gHexes.get(hex).firstUnit; }
// The air base unit of the hex's city when the city has an airfield, else 0.
UnitId HexAirBaseUnit(Hex hex);
// True when the hex holds a city with a port, whoever owns it.
bool HexHasPort(Hex hex);
// The hex that a city stands on.
Hex CityHex(CityId city);
// True when the city's hex is in play and, in the editor, its region is not hidden.
bool IsCityOnMap(CityId city);
// True for an urban or port city that the side holds in its own country; in the editor for any city so held.
bool IsFriendlyCityHex(Hex hex, Side side);

// True when either side has rail in the hex.
bool HexHasRail(Hex hex);
bool CityHexHasRail(CityId city);
// True when the hex has rail and its rail-usable flag.
bool HexRailUsable(Hex hex);
// True when the two hexes are neighbours joined by the current side's rail.
bool HexsideHasOwnRail(Hex from, Hex to);
// The same for that side's rail.
bool HexsideHasOwnRail(Hex from, Hex to, Side side);
// True when an impassable river runs along the hexside that leads from `from` in `direction` to `to`.
bool IsImpassableHexside(int direction, Hex from, Hex to);

// The sea zone of a water hex, or of the first water next to a land hex; kNoSeaZone when none. Cached in the hex.
int GetHexSeaZone(Hex hex);
// Forgets the cached sea zone of the hex and of its neighbours, which may have taken theirs from it. For an edit of the
// hex's terrain or sea zone.
void ForgetCachedSeaZones(Hex hex);
// The hex's own sea zone, else the first among its water neighbours, else kNoSeaZone. Not cached.
int AdjacentSeaZone(Hex hex);
// True for a water hex whose sea zone is 0 or more.
bool IsWaterHexWithSeaZone(Hex hex);
// True when an open hexside leads to water that has a sea zone.
bool HasSeaAccess(Hex hex, bool skipFerry);
// True when some neighbour is water.
bool IsCoastalHex(Hex hex);
// True when some neighbour is land.
bool HasAdjacentLandHex(Hex hex);

// The hex's weather, from 0 (clear) to 5 (blizzard).
int HexByte52(Hex hex);
int UnitHexByte52(UnitId unit);
// The ground condition, 0 to 5.
inline int GetHexGroundCondition(Hex hex) { return gHexes.contains(hex) ? HexGroundCondition(hex) : kGroundClear; }
int GetUnitGroundCondition(UnitId unit);
// The weather zones, indexes of game_s::zoneWeather, and the one that the hex lies in.
enum WeatherZone { kZoneFarSouth, kZoneSouth, kZoneWest, kZoneNorthEast, kWeatherZoneCount };
int HexWeatherZone(Hex hex);
// The ground condition of the weather zone that the hex lies in.
int HexZoneWeather(Hex hex);
// True when that is cold enough to freeze rivers and swamps.
inline bool IsHexZoneFrozen(Hex hex) { return HexZoneWeather(hex) > kGroundSnow; }
// The weather table's effect, in thousandths, for the hex's ground condition and its nation's road system.
int HexWeatherEffect(Hex hex);

// The side's threat value of the hex, as the computer opponent last rated it.
int HexThreat(Hex hex, Side side);
// The current side's threat value less its enemy's.
int HexThreatBalance(Hex hex);

}  // namespace qv
