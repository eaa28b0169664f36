#pragma once

#include <vector>

#include "game/state/map_layers.h"

namespace qv {

// At start-up: loads the roads, rails, borders, hex outline and weather symbols, which stay.
void LoadFixedTileArt();

// Loads the tiles that the map needs in its present weather.
void ReloadTerrainArt();
// The same, if the weather display differs from the last time.
void SwitchTerrainArtSet(WeatherDisplay display);
// Loads every tile there is, for the editor.
void LoadAllTileArt();
void FreeTerrainArt();

// The slot of a terrain's tile for a ground condition, or 0.
int TerrainTileArt(int terrain, int variant, int index);
// The indices from `first` to `last` at which a terrain has a tile, for the editor: it loads every tile there is.
std::vector<int> TerrainTileIndices(int terrain, int first, int last);

}  // namespace qv
