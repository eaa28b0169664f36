/*
 * Changes the map's zoom in steps and keeps the grid and the game record in agreement about it. A
 * zoom order picks a target, moves it to a zoom that has art, stores it and then has the map
 * recentred.
 */
#include "ui/map/zoom.h"

#include "engine/gfx/input_state.h"
#include "game/data/game_record.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_scroll.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kZoomStep = 2000;
constexpr int kLeastZoomRequest = 100;

// Both step over 6000, for which there is no art.
constexpr int NearerZoom(int target) {
  // Stepping in from 4000 asks for 6000 and gets 8000; from 10000 it asks for 12000 and gets the
  // nearest zoom.
  if (target >= 11000) return kZoomNearest;
  return target >= 5000 && target < kZoomMedium ? kZoomMedium : target;
}

constexpr int FartherZoom(int target) {
  if (target < 3000) return kZoomFarthest;
  if (target > 3000 && target < 7000) return kZoomFar;
  return target >= 7000 && target < 9000 ? kZoomMedium : target;
}

void ChangeZoom(int zoom, int request) {
  // Read before the zoom changes, while the pointer still matches the hexes on the screen.
  gMapCursorHex = ScreenToHex(gInput.pointer);
  SetMapZoom(zoom);
  RecenterAfterZoom(request > 0);
}

}  // namespace

void ResetMapCells() {
  gMapGrid.cellWidth = gMapGrid.cellHeight = kMapUnitsPerHex;
  gMapGrid.halfCellWidth = gMapGrid.halfCellHeight = kMapUnitsPerHex / 2;
  HexGridUpdate(gMapGrid);
}

void SetMapZoom(int zoom) {
  gMapGrid.zoom = gGame.mapZoom = zoom;
  ResetMapCells();
}

void ZoomMapIn(int request) {
  if (MapZoom() >= kZoomNearest || request == MapZoom()) return;
  ChangeZoom(NearerZoom(request >= kLeastZoomRequest ? request : MapZoom() + kZoomStep), request);
}

void ZoomMapOut(int request) {
  if (MapZoom() > kZoomFarthest) ChangeZoom(FartherZoom(MapZoom() - kZoomStep), request);
}

}  // namespace qv
