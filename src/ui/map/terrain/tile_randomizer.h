#pragma once

#include "engine/hex.h"

namespace qv {

// The editor's choice of which hexes get new tiles, and from which indices.
struct TileRandomizer {
  int terrain = 1;
  int first = 0;
  int last = 0;
  Hex northWest{1, 0};
  // Its column is the last one taken, and its row the first one left out.
  Hex southEast{378, 354};
};
inline TileRandomizer gTileRandomizer;
// A terrain's first and last index come from the tiles up to this one.
inline constexpr int kLastScannedRandomTile = 254;

// Gives those hexes tiles at random.
void AssignRandomTileArt();
// Asks, then gives those hexes tiles at random; false when the player declined.
bool RandomizeTileArt();

}  // namespace qv
