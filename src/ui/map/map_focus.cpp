/*
 * Brings hexes, units and areas into view and marks the selected hex. The public calls end in
 * CenterMapOnHex, which redraws after ScrollMapToHex has turned the distance on screen into a new
 * scroll position and recorded the centre hex. ClampMapScroll has the last word on that position,
 * so a hex near the map's edge may end up away from the middle.
 */
#include "ui/map/map_focus.h"

#include "engine/gfx/window.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/hex_shapes.h"
#include "ui/map/map_modes.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The view is shrunk by one hex on each side, so a hex in the outermost visible row or column
// counts as out of view.
bool IsWellInView(Hex hex) { return GetVisibleHexRect().Grown(-1).Contains(hex); }

bool IsPhaseRunning() { return gGame.mapMode == MapMode::AirExecution || gGame.logisticsRunning; }

bool LeavesRoomForSidePanel() {
  return gGame.selectedStack.count > 0 || gGame.mapMode == MapMode::AirTransfer ||
         (gGame.mapMode == MapMode::AirPlanning && gEditedAirDirectiveType > 0);
}

}  // namespace

void ShowHexOnMap(Hex hex, bool skipCheck) {
  if (!skipCheck && !IsHexOnMap(hex)) return;
  // `skipCheck` has a second effect: it lifts the exception for the computer's turn, so the map is
  // centred even on a hex already in view, unless a phase is running.
  const bool playerWatches = (gGame.computerTurnActive && !skipCheck) || IsPhaseRunning();
  if (!playerWatches || !IsWellInView(hex)) CenterMapOnHex(hex);
}

void ScrollMapToHex(Hex hex) {
  gMapCentreHex = hex;
  ResetMapCells();
  // Below one pixel per hex the divisions further down would fail. The centre hex is already
  // recorded by then.
  if (HexPixels() < 1) return;

  const Point middle{(ScreenWidth() - (LeavesRoomForSidePanel() ? gSidePanelWidth : 0)) / 2,
                     (ScreenHeight() - kMapTopOffset) / 2};
  const Point now = HexCentre(hex);
  // Pixels become map units, multiplied before dividing to keep the fraction. A hex 100 pixels
  // right of the middle, at 50 pixels per hex, moves the scroll by 2 * kMapUnitsPerHex.
  HexGridSetScroll(gMapGrid, gMapGrid.scrollX + (now.x - middle.x) * kMapUnitsPerHex / HexPixels(),
                   gMapGrid.scrollY + (now.y - middle.y) * kMapUnitsPerHex / HexPixels());
  ClampMapScroll();
  InvalidateTerrainBatches();
  // Another hex may now lie under the still pointer.
  OfferPointerAgain();
}

void CenterMapOnHex(Hex hex) {
  ScrollMapToHex(hex);
  RedrawAllWindows();
}

void CenterMapOnUnit(UnitId unit) {
  if (!IsUnitOnMap(unit)) return;
  gSelectedHex = GetUnitHex(unit);
  ShowHexOnMap(gSelectedHex);
}

void EnsureHexVisible(Hex hex) { EnsureAreaVisible(hex, hex); }

void EnsureAreaVisible(Hex northWest, Hex southEast) {
  if (IsWellInView(northWest) && IsWellInView(southEast)) return;
  CenterMapOnHex({(northWest.x + southEast.x) / 2, (northWest.y + southEast.y) / 2});
}

void DrawFocusHexMarker() {
  if (gSelectedHex.x < 1 || gSelectedHex.y < 0) return;
  // Visible units make the marker needless, except during a detail display or pick, or when a lone
  // air base is selected.
  if (ListVisibleUnitsInHex(gSelectedHex, SideFilter::All) > 0 && !IsSpecialMapModeActive() &&
      !IsSelectedCombatUnit()) {
    return;
  }
  // While tiles are being edited they must show through.
  const Color border = IsEditorHexEditMode() ? 0x66325A5A : 0xFF325A5A;
  const Color inside = IsEditorHexEditMode() ? 0x330650AA : 0x700650AA;
  const Point origin = MapOrigin();
  const Point place = HexMarkerPos(gSelectedHex);
  const Rect clip = MapClipRect();
  HexShapes().marker.DrawBoxLayers(origin.x + place.x, origin.y + place.y, HexPixels(), HexPixels(), border, inside,
                                   &clip);
}

}  // namespace qv
