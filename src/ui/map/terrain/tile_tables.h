#pragma once

#include "game/data/table.h"
#include "game/data/terrain.h"
#include "ui/map/terrain/tile_set.h"

// All the art from which the terrain is put together.

namespace qv {

using TileSetByDirection = Array<TileSet, kDirectionCount>;

// These follow the map and its weather. The variant is the ground condition, the woods' season or a river's ice.
extern Array<TileSet, kTerrainCount> gTerrainTileArt;
extern TileSet gCustomTileArt;
extern TileSet gTownTileArt;
extern TileSetByDirection gCoastTileArt;
extern Array<TileSetByDirection, 3> gRiverTileArt;  // minor, major, impassable

// These stay loaded. A rail's variant is its colour.
extern Array<TileSet, 3> gRoadTileArt;  // by road system
extern TileSetByDirection gRailTileArt;
extern TileSetByDirection gDoubleRailTileArt;
extern TileSetByDirection gBorderTileArt;
inline constexpr int kBorderVariant = 5;
inline int gHexGridArt = 0;
inline Array<int, kWeatherCount> gWeatherSymbolArt{};

}  // namespace qv
