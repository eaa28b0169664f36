/*
 * Names the integer codes for terrain, weather, ground condition, climate, roads, movement,
 * hexsides and sea zones. Hex records hold the terrain codes as plain numbers, so changing a value
 * here changes what existing map data means. Where a group has a count, it is one above the
 * group's highest code and must grow with it.
 */
#pragma once

namespace qv {

constexpr int kTerrainNone = 0;
constexpr int kTerrainClear = 1;
constexpr int kTerrainWater = 2;
constexpr int kTerrainRough = 3;
constexpr int kTerrainMountain = 4;
constexpr int kTerrainSwamp = 5;
constexpr int kTerrainWoods = 6;
constexpr int kTerrainForest = 7;
constexpr int kTerrainCity = 8;
constexpr int kTerrainUrban = 9;
constexpr int kTerrainHeavyUrban = 10;
constexpr int kTerrainTundra = 11;
constexpr int kTerrainBocage = 12;
constexpr int kTerrainSand = 13;
constexpr int kTerrainDesert = 14;
// The Soviet placement rule tests this together with water: neither is ever an excluded area.
constexpr int kTerrainFerry = 15;
constexpr int kTerrainImpassable = 16;
// An array of this size can be indexed by terrain code directly, with kTerrainNone at 0.
constexpr int kTerrainCount = 17;

// The weather in the air over a hex.
constexpr int kWeatherClear = 0;
constexpr int kWeatherRain = 1;
constexpr int kWeatherHeavyRain = 2;
constexpr int kWeatherCold = 3;
constexpr int kWeatherSnowfall = 4;
constexpr int kWeatherBlizzard = 5;
constexpr int kWeatherCount = 6;

// The ground condition, which follows from a hex's mud and snow.
constexpr int kGroundClear = 0;
constexpr int kGroundLightMud = 1;
constexpr int kGroundHeavyMud = 2;
constexpr int kGroundLightSnow = 3;
constexpr int kGroundSnow = 4;
constexpr int kGroundHeavySnow = 5;
constexpr int kGroundConditionCount = 6;

constexpr int kClimateNone = 0;
constexpr int kClimatePolar = 1;
constexpr int kClimateHumidCold = 2;
constexpr int kClimateHumid = 3;
constexpr int kClimateHumidWarm = 4;
constexpr int kClimateTemperateHumid = 5;
constexpr int kClimateTemperateDry = 6;
constexpr int kClimateAridSteppes = 7;
constexpr int kClimateAridDesert = 8;

// The road system of a hex or a nation.
constexpr int kRoadPoor = 0;
constexpr int kRoadAverage = 1;
constexpr int kRoadGood = 2;
constexpr int kRoadSlots = 16;  // columns that the cost tables keep for it

// These codes start at 1, so 0 names no movement class.
constexpr int kMoveClassMotorized = 1;
constexpr int kMoveClassFoot = 2;

// Hexsides, clockwise from the east. A hexside mask has the bit 1 << direction.
constexpr int kDirectionEast = 0;
constexpr int kDirectionSouthEast = 1;
constexpr int kDirectionSouthWest = 2;
constexpr int kDirectionWest = 3;
constexpr int kDirectionNorthWest = 4;
constexpr int kDirectionNorthEast = 5;
// The codes run round the hex without a gap, so one step clockwise is (direction + 1) % 6, and a
// mask of all six hexsides is 63.
constexpr int kDirectionCount = 6;

// Half a turn is three of the six hexsides: north-west, 4, gives (4 + 3) % 6 = 1, south-east. Pass
// a direction from 0 to 5; the remainder keeps its sign in C++, so -4 would give -1.
constexpr int OppositeDirection(int direction) { return (direction + 3) % kDirectionCount; }

constexpr int kSeaZoneNone = 0;
constexpr int kSeaZoneLadoga = 1;
constexpr int kSeaZoneBaltic = 2;
constexpr int kSeaZoneBlackSea = 3;
constexpr int kSeaZoneAzov = 4;
constexpr int kSeaZoneCaspian = 5;
constexpr int kSeaZoneAtlantic = 6;
constexpr int kSeaZoneBarents = 7;
constexpr int kSeaZoneWhiteSea = 8;
constexpr int kSeaZoneSkagerrak = 9;
constexpr int kSeaZoneNorthSea = 10;
constexpr int kSeaZoneMediterranean = 11;
constexpr int kSeaZoneAdriatic = 12;
constexpr int kSeaZoneRedSea = 13;
constexpr int kSeaZonePersianGulf = 14;
// Counts kSeaZoneNone too: there are 14 real zones, 1 to 14.
constexpr int kSeaZoneCount = 15;

}  // namespace qv
