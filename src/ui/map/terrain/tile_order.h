#pragma once

#include "game/data/table.h"
#include "game/data/terrain.h"

// The passes in which the tiles that stand on a hex's base are laid down: 10 first, 0 last and so on top.

namespace qv {

inline constexpr int kFirstTilePass = 10;

// The entries behind those of the terrains.
inline constexpr int kCustomTileEntry = kTerrainCount;
inline constexpr int kTownTileEntry = kTerrainCount + 1;
inline constexpr int kRoadTileEntry = kTerrainCount + 2;

using TileDrawOrder = Array<int, kRoadTileEntry + 1>;
inline constexpr TileDrawOrder kDefaultTileDrawOrder = {0, 10, 10, 1, 0, 8, 3, 3, 5, 5, 4, 3, 7, 9, 10, 2, 0, 3, 1, 1};

inline TileDrawOrder gTileDrawOrder{};
inline bool gTileDrawOrderLoaded = false;

// Takes the first number of each row of the tiles' "tileDrawOrder.txt". False when more than the road's is missing.
bool ReadTileDrawOrder();
// Reads the file or else takes the defaults, once in a run.
void EnsureTileDrawOrder();

}  // namespace qv
