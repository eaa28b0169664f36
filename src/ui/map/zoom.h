#pragma once

#include "engine/hex_grid.h"

namespace qv {

// The five zooms of the map.
inline constexpr int kZoomFarthest = 2000;
inline constexpr int kZoomFar = 4000;
inline constexpr int kZoomMedium = 8000;
inline constexpr int kZoomNear = 10000;
inline constexpr int kZoomNearest = 12000;

// The scroll origin is in map units, of which a hex has this many each way at every zoom.
inline constexpr int kMapUnitsPerHex = 50;

inline int MapZoom() { return gMapGrid.zoom; }
// 1, 2, 4, 5 or 6.
inline int ZoomLevel() { return MapZoom() / 2000; }
// The width of a hex and the height of a row on the screen.
inline int HexPixels() { return MapZoom() / 200; }

// The row of the art tables for a zoom, named by the width of its counters. Row 3 belongs to no zoom.
enum CounterSize : int {
  kCounter44 = 0,
  kCounter36 = 1,
  kCounter28 = 2,
  kCounter18 = 4,
  kCounter9 = 5,
  kCounter76 = 6
};
inline constexpr int kCounterSizes = 7;
inline CounterSize MapCounterSize() { return static_cast<CounterSize>(6 - ZoomLevel()); }

// Gives the grid its cells of kMapUnitsPerHex, which loading a game changes.
void ResetMapCells();
// Stores a zoom as it is, without keeping the player's place.
void SetMapZoom(int zoom);
// One step in or, from 100 up, to that zoom. With a request above 0 the hex under the pointer is not kept there.
void ZoomMapIn(int request = 0);
void ZoomMapOut(int request = 0);

}  // namespace qv
