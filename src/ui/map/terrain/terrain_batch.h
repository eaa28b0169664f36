#pragma once

namespace qv {

// The hex outlines are drawn.
inline bool gShowHexGrid = true;

// Draws the terrain in view, under everything else of the map.
void DrawTerrainMap();
// Makes the next map draw collect the visible terrain tiles again, and repaint where they have changed.
void InvalidateTerrainBatches();
// Drops all that has been painted: the art, the weather, the side in play or the map itself has changed.
void ClearTerrainTiles();

}  // namespace qv
