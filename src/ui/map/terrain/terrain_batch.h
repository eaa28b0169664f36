#pragma once

namespace qv {

// The hex outlines are drawn.
inline bool gShowHexGrid = true;

// Draws the terrain in view, under everything else of the map.
void DrawTerrainMap();
// Makes the next map draw collect the visible terrain tiles again.
void InvalidateTerrainBatches();
// The tiles themselves have changed: with the weather, the rails, the side in play or the editor's work.
void ClearTerrainTiles();

}  // namespace qv
