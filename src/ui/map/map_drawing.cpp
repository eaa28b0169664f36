/*
 * Draws the whole map window from the current state, back to front. DrawMapWindow paints the
 * terrain, then overlays, the layers of DrawLayers, the events icon and the lower left corner;
 * after these come either the panels or the strip of hover pictures, then the popup, the editor's
 * help and the drag feedback. What is drawn later covers what came before, so a call that moves
 * changes what the player can see. The small Shows functions only read the shared map, selection
 * and air state. Drawing also writes some state: the air review flag, the directive type being
 * edited, the blinking flag and the icon's rectangle.
 */
#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/events/game_event.h"
#include "game/rules/hex/sides.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_panels.h"
#include "ui/air/air_task_views.h"
#include "ui/editor/map_edit_state.h"
#include "ui/image_ids.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/detail_area.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/input/map_drag.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_lines.h"
#include "ui/map/layers/map_painter.h"
#include "ui/map/layers/trace_layers.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/map/side_panel.h"
#include "ui/map/terrain/jump_map.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/theater_box_buttons.h"
#include "ui/screens/game/campaign_victory.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/shell/modifier_keys.h"
#include "ui/state/detail_modes.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"

// Which layers the map window draws, and in what order.

namespace qv {
namespace {

// A selected stack or the defenders of a battle normally mark the place with their counters, so no
// marker is wanted then. With units hidden that no longer holds and the marker returns. An air
// base or the factory panel asks for it in any case, even while battles are shown.
bool ShowsHexMarker() {
  const bool counterShowsPlace = !gShowNoUnits && (gGame.selectedStack.count > 0 || gGame.battleDefenders.count > 0);
  const bool airBaseSelected = gUnits.get(gGame.selectedStack.ids[0]).hq == kHqAirBase;
  return (gGame.mapMode != MapMode::ShowBattles && !counterShowsPlace) || airBaseSelected || gFactoryPanelShown;
}

// Hiding units skips DrawMapCounters only in the editor. In the game it still runs with
// gShowNoUnits set, while the labels and transport markers drop out in both.
void DrawUnits() {
  if (!gEditorActive || !gShowNoUnits) DrawMapCounters(gEditorActive || BothSidesAreComputer());
  if (!gShowNoUnits) {
    DrawCounterLabels();
    DrawTransportMarkers();
  }
  DrawTargetMarker();
}

// A human player in a game gets no objective markers: they need an objective list picked in the
// editor, or two computer sides and a selected stack.
bool ShowsObjectives() {
  const bool edited = gEditorActive && gEditorPicks.objectives && gEditorPicks.objectiveList > 0;
  return edited || (BothSidesAreComputer() && gGame.selectedStack.count > 0);
}

void DrawGroundInformation() {
  DrawAirBaseSymbols();
  DrawPortSymbols();
  // The two zoom tests differ: forts and delays appear from kZoomFar on, that level included, but
  // capture dates only above kZoomNear.
  if ((gShowFortLevels || gShowCombatDelays) && MapZoom() >= kZoomFar) DrawFortAndDelayLayer();
  if (gShowCaptureDates && MapZoom() > kZoomNear) DrawCaptureDates();
  if (gShowLogisticsInfo) DrawLogisticsLayer();
  if (ShowsObjectives()) DrawObjectiveMarkers();
  if (gFlakDisplay != FlakDisplay::Off) DrawFlakLayer();
}

bool ShowsPlannedPath() {
  return gPreferences.showMovePath != 0 && MapZoom() >= kZoomFar && gGame.selectedStack.count > 0 &&
         !gGame.computerTurnActive;
}

// Battle sites and rail damage each exclude what follows them, so their symbols do not mix with
// capacities or a planned path.
void DrawModeDisplay() {
  const MapMode mode = gGame.mapMode;
  if (mode == MapMode::ShowBattles) return DrawBattleSites();
  if (gShowRailDamage) {
    if (MapZoom() >= kZoomFar && TraceLayersShown()) DrawRailDamageLayer();
    // This return stands outside the zoom test. With rail damage switched on and the map zoomed
    // out below kZoomFar, neither the damage nor the displays below are drawn.
    return;
  }
  if (mode == MapMode::Rail) DrawRailyardCapacities();
  if (mode == MapMode::Amphibious || mode == MapMode::NavalTransport) DrawPortCapacities();
  if (ShowsPlannedPath() && TraceLayersShown()) DrawPlannedPath();
}

bool ShowsFactories() {
  // The directive number must be tested before the task lookup, since 0 means that none is
  // selected.
  const bool plansCityRaid = gGame.mapMode == MapMode::AirPlanning && gSelectedAirDirective > 0 &&
                             gAirTask.get(gSelectedAirDirective).type == kDirectiveBombCity;
  return gFactoryPanelShown || plansCityRaid || gGame.mapMode == MapMode::AirExecution || gShowFactoryLocations ||
         (gAirReconByCity && gAirInfoLayer == AirInfoLayer::ReconByCity);
}

void DrawAirInformation() {
  const bool setsAirTarget = gEditedAirDirectiveType > 0 || InAirTransportMode();
  // Plates appear for a player who sets a target and holds or has latched Ctrl, or for the
  // reconnaissance layer by hex. With gAirReconByCity set, that layer shows factories through
  // ShowsFactories instead.
  if ((setsAirTarget && IsCtrlOrLatched()) || (gAirInfoLayer == AirInfoLayer::ReconByHex && !gAirReconByCity)) {
    DrawAirBasePlates();
  }
  if (gAirInfoLayer == AirInfoLayer::Interdiction) DrawInterdictionLayer();
  if (ShowsFactories()) DrawFactorySymbols();
}

void DrawLayers() {
  // The rectangle is grown so that a text belonging to a hex just outside the view can still reach
  // into it.
  DrawMapTexts(GetVisibleHexRect().Grown(kMapTextReach));
  if (ShowsHexMarker()) DrawFocusHexMarker();
  // The rails and river sides of the hex whose terrain the editor is changing.
  if (IsMapEditing(MapEditMode::Terrain) && gHexes.contains(gSelectedHex)) DrawHexsideMarks(MapPainter(), gSelectedHex);
  if (gShowVictoryLocations) DrawVictoryLocations();
  if (!gFactoryPanelShown) DrawUnits();
  DrawGroundInformation();
  DrawModeDisplay();
  DrawAirInformation();
  if (gTheaterBoxView) DrawTheaterBoxOverlay();
  // The victory locations went below the counters, but their city labels are drawn after them, so
  // that a stack does not cover the text.
  if (gShowVictoryLocations && gGame.IsCampaign()) DrawVictoryCityLabels();
  DrawAirLayers();
}

void DrawEventsIcon() {
  // Worked out again on each draw, so the icon goes as soon as the last event for the side is
  // read, or while the editor, a busy map or a computer side rules it out.
  gMapBlinking = !gEditorActive && !IsMapBusy() && !gGame.IsComputerRun(gGame.side) &&
                 std::ranges::any_of(gGameEvents, IsEventUnreadForSide);
  gEventsIconRect = {};
  if (!gMapBlinking) return;
  const Point corner{MapOrigin().x + 2, MapOrigin().y + 2};
  DrawImage(-kNewEventsImage, corner.x, corner.y);
  // The second picture is laid over the first in one blink phase only. The rectangle below follows
  // the first picture and so keeps its size in both.
  if (gMapBlinkPhase) DrawImage(-kNewEventsBlinkImage, corner.x, corner.y);
  gEventsIconRect = Rect::FromSize(corner.x, corner.y, ImageWidth(-kNewEventsImage), ImageHeight(-kNewEventsImage));
}

void DrawLowerLeftCorner() {
  const bool withJumpMap = ImageSlotById(kJumpMapImage) != 0 && gPreferences.showJumpMap > 0 &&
                           !IsSpecialMapModeActive() && gGame.mapMode != MapMode::AirExecution;
  if (withJumpMap) DrawJumpMap();
  DrawTheaterBoxButtonFrame(withJumpMap);
}

bool AsksForHexStrip() { return IsTabHeld() || (gPreferences.showElementIcons != 0 && gHexPopupDue); }

void DrawHexStrip() {
  DrawHexStripFrame();
  DrawHexStripPictures();
}

// Used when no panel is up. Tab or a due popup brings the strip, and after that it stays for as
// long as its pictures are not marked dirty, even with the key released.
bool ShowsHexStripAlone() {
  return (gHoverPictures.count > 0 || gHoverPictureLock) && gGame.mapMode != MapMode::ShowBattles && !gShowNoUnits &&
         (AsksForHexStrip() || !gHoverStripDirty);
}

bool ShowsPanels() {
  if (gGame.computerTurnActive || gMapPickMode) return false;
  return InAirTransportMode() || gGame.selectedStack.count > 0 || IsSpecialMapModeActive() || IsMapEditing() ||
         gEditedAirDirectiveType > 0 || gFactoryPanelShown || gTurnSummaryShown || CurrentAirDiv() != 0;
}

void DrawPanels() {
  // ShowsPanels lets more through than this test. When only a detail display is up, the side panel
  // is skipped and just the detail area is drawn.
  if (IsMapSelectionActive()) {
    DrawSidePanelFrame();
    // The strip has to come between frame and contents: earlier the frame would cover it, later it
    // would cover the contents.
    if (gEditedAirDirectiveType > 0 && gHoverPictures.count > 0 && AsksForHexStrip()) DrawHexStrip();
    DrawSidePanelContents();
  }
  DrawDetailArea();
}

}  // namespace

void DrawMapWindow(int) {
  if (gGame.logisticsRunning || gGame.gameState == GameState::PbemSave) return;
  // Review mode lasts only in an online game, where each draw also drops the directive type being
  // edited. Elsewhere the flag is cleared here.
  if (gAirReviewMode && gGame.onlineGame) {
    gEditedAirDirectiveType = 0;
  } else {
    gAirReviewMode = false;
  }
  ResetMapCells();

  DrawTerrainMap();
  // During an upload the bare terrain is all that is shown.
  if (gUploadingTurn) return;
  DrawMapOverlays(gOverlayKind);
  DrawLayers();
  DrawEventsIcon();
  DrawLowerLeftCorner();
  if (ShowsPanels()) {
    DrawPanels();
  } else if (ShowsHexStripAlone()) {
    DrawHexStrip();
  }
  if (gMapPopupOpen && !IsSpecialMapModeActive()) gMapPopup.Draw();

  SelectFont(FONT_HEADER);
  SetFontColor(0xAAFFFFFF);
  if (IsEditorHexEditMode()) DrawEditorHotkeyHelp();
  DrawMapDragFeedback();
}

}  // namespace qv
