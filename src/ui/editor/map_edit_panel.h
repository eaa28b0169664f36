#pragma once

#include "engine/hex.h"

// The modes of the map's edit panel that have more to them than a brush. Each adds its elements to the top bar being
// built, below the panel's title button.

namespace qv {

// The top bar and the map, rebuilt.
void RefreshMapEditPanel();

// Developer mode only: the selected hex's terrain, with its rails and rivers side by side.
void AddTerrainModeContents();
// The selected hex's tiles and their indices; the hex art editor beside the map edits them.
void AddTileModeContents();
// The map's labels at the selected hex, or the one being edited with its style.
void AddMapTextEditor();

// Clear, Water and Desert hexes are drawn from their base tile alone.
bool HasTerrainOverlay(int terrain);
// The image slots of the hex's tiles at an art index, in the variant that the map shows now; 0 for none. They are read
// from the tiles loaded, and TILE mode, which alone shows them, has every tile there is loaded.
int BaseTileSlot(Hex hex, int index);
int OverlayTileSlot(Hex hex, int index);

inline constexpr const char16_t* kSideNames[] = {u"E", u"SE", u"SW", u"W", u"NW", u"NE"};

}  // namespace qv
