#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"
#include "ui/map/hex_screen_position.h"

// Which tiles show a part of the map, and how they are stacked.

namespace qv {

// The entries of `gTileLayerAlpha`. A terrain's own tiles take theirs from Border + terrain code.
enum class TileLayer { Base = 1, Coast, Terrain, Custom, Road, Town, Port, Rail, River, Weather, HexGrid, Border };

struct TerrainTile {
  int art;  // image slot
  std::int16_t worldX;
  std::int16_t worldY;
  Color colour;
  int depth;  // a tile lies over those of a lower depth, and over earlier ones of its own

  friend bool operator==(const TerrainTile&, const TerrainTile&) = default;
};

// Replaces `tiles` with those that the hexes show at the present zoom and display settings, hex by hex from the
// south-east. The coast tiles of a hex lie on its neighbours.
void BuildTerrainBatches(const HexRect& hexes, std::vector<TerrainTile>& tiles);
// Puts them in the order of drawing.
void StackTerrainTiles(std::vector<TerrainTile>& tiles);

// The hex and its neighbour in the direction both have a double railway.
bool HexSideOnMap(Hex hex, int direction);
// Gives the first tile to each side that has become double track and has none.
void ChooseMissingDoubleRailTiles();

}  // namespace qv
