/*
 * Restores the player's place after a zoom: the map is scrolled to the hex noted under the
 * pointer, or else to the selected hex or the map's centre. The zoom must already be set.
 */
#include <optional>

#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "platform/window.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_scroll.h"
#include "ui/map/map_window.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

void PutPointerOn(Hex hex) {
  const std::optional<Point> corner = HexToScreenPos(hex);
  if (!corner) return;
  // At zoom 8000 a hex is 40 pixels wide and the nudge is 20, half of that.
  const int nudge = MapZoom() / 400;  // into the hex from its corner
  platform::WarpPointer({corner->x + nudge, corner->y + kMapTopOffset + nudge});
}

}  // namespace

void RecenterAfterZoom(bool force) {
  ClampMapScroll();
  if (!force && gMapCursorHex.x > 0 && gMapCursorHex.y > 0) {
    ScrollMapToHex(gMapCursorHex);
    // Follows the scroll, which decides where the hex lies on the screen.
    PutPointerOn(gMapCursorHex);
  } else {
    ScrollMapToHex(gSelectedHex.x != 0 && gSelectedHex.y != 0 ? gSelectedHex : gMapCentreHex);
  }
  InvalidateTerrainBatches();
  ClearHoverPictures();
  if (gMapActive && !gMapCovered) {
    RebuildTopBar();
    RedrawAllWindows();
  }
}

}  // namespace qv
