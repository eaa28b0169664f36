/*
 * Switches the map's layers, panels and display modes, which are held as global flags and enums,
 * and has the map redrawn after a change. Toggles invert a flag through one helper, while cycling
 * commands step an enum to its next value and hand it to a setter. What guards there are sit in
 * the toggles and cycles, so a setter called directly runs without one. Where the terrain picture
 * itself changes, its cached pieces are dropped before the redraw.
 */
#include "ui/map/commands/display_commands.h"

#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "game/ai/grids.h"
#include "game/air/aog/selection.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/rules/command/command_load.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/map_mode.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/info/info_screens.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/map_centering.h"
#include "ui/map/map_window.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/theater_box_buttons.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

constexpr Color kDimmerColor = 0x80000000;

// The refresh comes with the flip, so callers make their other changes first and flip last.
void Flip(bool& shown) {
  shown = !shown;
  RefreshMapAndBar();
}

// Wraps round after `last`.
template <class Display>
Display Next(Display display, Display last) {
  // Display{} has the value 0, so with a last value of 2 the steps run 0, 1, 2, 0. A value beyond
  // the last also goes back to 0.
  return display < last ? static_cast<Display>(static_cast<int>(display) + 1) : Display{};
}

// Unlike IsMapBusy, this lets a layer be switched during the player's own moves and battles.
bool IsPhaseRunning() { return gGame.computerTurnActive || gGame.mapMode == MapMode::AirExecution; }

// Nothing here asks for a redraw; callers follow it with a refresh or mark one as pending.
void RepaintTerrain() {
  InvalidateTerrainBatches();
  ClearTerrainTiles();
}

void ClearUnitMarkers() {
  gShowUnitModes = gShowSupplyPriority = false;
  gHqDisplayMode = HqDisplayMode::None;
}

// The flag passed in is one of those that ClearUnitMarkers resets. Clearing is therefore done only
// when the flag is still off: done while switching off, it would set the flag to false and the
// flip would turn it on again.
void FlipUnitMarker(bool& shown) {
  if (!shown) ClearUnitMarkers();
  Flip(shown);
}

// Until the air phase is done the directive stays selected, since it can still be worked on.
void DropFlownDirective() {
  if (gGame.airPhaseDone) gSelectedAirDirective = gEditedAirDirectiveType = 0;
}

void DropAirDivSelection() {
  ClearAirDivSelection();
  gGame.transportStack.Clear();
  gGame.selectedStack.Clear();
}

// The art set is switched before the cached terrain is dropped, so the tiles are made again from
// the new set. It does not refresh, which lets the reset of all layers use it as well.
void ShowWeather(WeatherDisplay display) {
  gWeatherDisplay = display;
  SwitchTerrainArtSet(display);
  RepaintTerrain();
}

}  // namespace

void ToggleNoUnits() {
  if (IsMapBusy()) return;
  PumpMessages();
  Flip(gShowNoUnits);
}

void ToggleEnemyHexes() {
  if (IsMapBusy() || gGame.logisticsRunning) return;
  // The marks are cleared whether the layer goes on or off.
  gAIMarkGrid.clear();
  gOverlayKind = gOverlayKind == OverlayKind::EnemyHexes ? OverlayKind::None : OverlayKind::EnemyHexes;
  Flip(gShowEnemyHexes);
}

void ToggleFortLevels() {
  if (!IsMapBusy()) Flip(gShowFortLevels);
}

void ToggleRailDamage() {
  const bool show = !gShowRailDamage;
  gOverlayKind = show ? OverlayKind::RailDamage : OverlayKind::None;
  // The trace is needed only when the layer comes on, and it runs before the repaint so that the
  // map shows its result. In air planning mode it is left out.
  if (show && gGame.mapMode != MapMode::AirPlanning) TraceSupplyNetwork();
  RepaintTerrain();
  Flip(gShowRailDamage);
}

void ToggleCombatDelays() {
  if (!IsPhaseRunning()) Flip(gShowCombatDelays);
}

// The selection of the logistics display is dropped in both directions, so none carries over to
// the next time it is shown.
void ToggleLogisticsInfo() {
  if (IsMapBusy() || gGame.logisticsRunning) return;
  RepaintTerrain();
  gGame.logisticsSelection = 0;
  Flip(gShowLogisticsInfo);
}

void ToggleFactoryLocations() {
  if (!IsMapBusy()) Flip(gShowFactoryLocations);
}

void ToggleCaptureDates() { Flip(gShowCaptureDates); }

void ToggleVictoryLocations() {
  if (!IsMapBusy()) Flip(gShowVictoryLocations);
}

// The flag behind this command is that of the roads. Only the batches are invalidated; the terrain
// tiles are kept, unlike in RepaintTerrain.
void ToggleMapLayerFlag() {
  InvalidateTerrainBatches();
  Flip(gShowRoads);
}

void ToggleMapRegions() { Flip(gShowMapRegions); }

void ToggleTheaterBoxes() {
  gTheaterBoxView = !gTheaterBoxView;
  gSelectedTheaterBoxButton = 0;
  if (gTheaterBoxView) {
    CenterMapOnTheaterBox(ReserveBoxOf(gGame.side));
  } else {
    // The strip of a box row would stay over a hex that counts no pictures of its own (a neutral one, or one off the
    // map).
    ClearHoverPictures();
    // The zoom to return to is read and set to 0 in one step, so it is used once. At 0 the zoom
    // stays as it is.
    if (const int zoom = std::exchange(gTheaterBoxReturnZoom, 0); zoom > 0) ZoomMapIn(zoom);
  }
  // The boxes come or go under a pointer that stays still: what it rests on is to be described afresh, as after a
  // move, and not the box that was there before.
  OfferPointerAgain();
  RefreshMapAndBar();
}

void ToggleUnitModes() {
  if (!IsMapBusy()) FlipUnitMarker(gShowUnitModes);
}

void ToggleSupplyPriorityDisplay() { FlipUnitMarker(gShowSupplyPriority); }

void SetCommandDisplayMode(HqDisplayMode mode) {
  // Values past the last mode count as none, so a caller may pass one too many to switch the
  // display off.
  if (mode > HqDisplayMode::CommandQuality) mode = HqDisplayMode::None;
  if (mode == HqDisplayMode::CommandEfficiency) UpdateHqCommandLoads();
  // ClearUnitMarkers also resets the HQ mode, so the new mode must be stored after it. Switching
  // to none leaves the other two markers alone.
  if (mode != HqDisplayMode::None) ClearUnitMarkers();
  gHqDisplayMode = mode;
  RefreshMapAndBar();
}

void CycleHqDisplayMode() { SetCommandDisplayMode(Next(gHqDisplayMode, HqDisplayMode::CommandQuality)); }

void SetWeatherDisplay(WeatherDisplay display) {
  ShowWeather(display);
  RefreshMapAndBar();
}

// None is the last value of the cycle, so the weather disappears for one step before it starts
// again.
void CycleWeatherDisplay() {
  if (!IsMapBusy()) SetWeatherDisplay(Next(gWeatherDisplay, WeatherDisplay::None));
}

void SetAirInfoLayer(AirInfoLayer layer) {
  gAirInfoLayer = layer;
  // The separate flag is derived from the layer here, which keeps the two in agreement.
  gAirReconByCity = layer == AirInfoLayer::ReconByCity;
  RefreshMapAndBar();
}

// From recon by hex it goes to recon by city, and from any other layer to recon by hex. It never
// switches recon off; the menu rows do that.
void CycleAirRecon() {
  SetAirInfoLayer(gAirInfoLayer == AirInfoLayer::ReconByHex ? AirInfoLayer::ReconByCity : AirInfoLayer::ReconByHex);
}

void ToggleInterdictionLevels() {
  SetAirInfoLayer(gAirInfoLayer == AirInfoLayer::Interdiction ? AirInfoLayer::None : AirInfoLayer::Interdiction);
}

void SetAdTargetDisplay(AdTargetDisplay display) {
  gAdTargetDisplay = display;
  if (display == AdTargetDisplay::None) DropFlownDirective();
  RefreshMapAndBar();
}

void CycleAdTargets() {
  if (!IsMapBusy()) SetAdTargetDisplay(Next(gAdTargetDisplay, AdTargetDisplay::Active));
}

void SetFlakDisplay(FlakDisplay display) {
  gFlakDisplay = display;
  RefreshMapAndBar();
}

void CycleFlakDisplay() {
  if (!IsPhaseRunning()) SetFlakDisplay(Next(gFlakDisplay, FlakDisplay::InUnits));
}

// While the map is busy, hiding the groups keeps the selection, but the flag flips all the same.
void ToggleAirOperationalGroups() {
  if (!gShowAirOperationalGroups) {
    DropFlownDirective();
  } else if (!IsMapBusy()) {
    // Otherwise the selection is an order that is being carried out. Hiding the AOGs steps back from the current one
    // but leaves the focus alone, so a sheet that is open stays filled.
    SelectAirDiv(0);
    gGame.transportStack.Clear();
    gGame.selectedStack.Clear();
  }
  Flip(gShowAirOperationalGroups);
}

// This panel and the turn summary replace each other: opening either one clears the other's flag.
void ToggleFactoryNavigation() {
  if (IsMapBusy()) return;
  ResetMapMode();
  gTurnSummaryShown = false;
  Flip(gFactoryPanelShown);
}

void ToggleTurnSummary() {
  // The summary may be switched even while the map is busy, but then the current mode must not be
  // disturbed.
  if (!IsMapBusy()) ResetMapMode();
  gFactoryPanelShown = false;
  Flip(gTurnSummaryShown);
}

void ToggleInfoPages() {
  gShowInfoPages = !gShowInfoPages;
  // Closing needs just a refresh; opening goes on to close the popup and show the first page.
  if (!gShowInfoPages) return RefreshMapAndBar();
  InvalidateTopBar();
  gMapPopupOpen = false;
  OpenInfoPage(0);
}

// Combat delays, capture dates, supply priority and the HQ display are among the settings that
// keep their state. The redraw is only marked as pending, so a caller that wants it at once
// refreshes by itself.
void ResetMapInfoLayers() {
  gShowNoUnits = gShowEnemyHexes = gShowFortLevels = gShowRailDamage = gShowUnitModes = gShowLogisticsInfo = false;
  gShowFactoryLocations = gShowVictoryLocations = gShowRoads = gShowMapRegions = false;
  gShowAirOperationalGroups = gAirReconByCity = gTheaterBoxView = gFactoryPanelShown = false;
  gOverlayKind = OverlayKind::None;
  gAirInfoLayer = AirInfoLayer::None;
  gAdTargetDisplay = AdTargetDisplay::None;
  gFlakDisplay = FlakDisplay::Off;
  gSelectionOverlayToggle = true;
  gPoolView = PoolView::Both;
  gSidePanelWidth = kNarrowSidePanelWidth;

  gAirUnitDetailMode = false;
  gSelectedAirDirective = gEditedAirDirectiveType = gEditedAirDirectiveHq = 0;
  // The directive of the battle sites is kept as long as the air phase is not done.
  if (gGame.airPhaseDone) gBattleSiteDirective = 0;
  // The air group lists build their range filters afresh with each list, so none outlives this.
  DropAirDivSelection();

  ShowWeather(WeatherDisplay::AirAndGround);
  gRedrawPending = true;
}

void DrawScreenDimmer(int /*window*/) {
  if (gMapCovered) ShadeRect(ScreenRect(), kDimmerColor);
}

}  // namespace qv
