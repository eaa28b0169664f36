/*
 * Builds the map window, passes its input on, keeps the top bar in step with the detail displays
 * and handles leaving the scenario. BuildMapWindow first settles the shared selection state, then
 * builds the side panel and detail area from it. ConfirmExitScenario asks the player, and LeaveMap
 * closes the game's windows before it opens the next screen.
 */
#include "ui/map/map_window.h"

#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/image_ids.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/detail_area.h"
#include "ui/map/input/map_click.h"
#include "ui/map/input/map_hover.h"
#include "ui/map/input/selection.h"
#include "ui/map/side_panel.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kTopBarLayer = 250;

void LoadMapWindowArt() {
  // The jump map's slot stands for all three pictures: once it is filled, none is loaded again.
  if (ImageSlotById(kJumpMapImage) != 0) return;
  LoadImageFile(u"JumpMapVZK.tga", kJumpMapImage, kMagentaKey);
  LoadImageFile(u"vert_red_line.bmp", kVerticalRedLineImage, kMagentaKey, true);
  LoadImageFile(u"hor_red_line.bmp", kHorizontalRedLineImage, kMagentaKey, true);
}

bool HidesTopBar() {
  return gSelectedUnit > 0 || gPickLeaderMode || gPickSupportUnitMode || gReserveAirTransferMode || gPickHqMode ||
         gAirUnitDetailMode || gGroundElementDetailMode || gLeaderDetailMode || gUnitBuildMode || gToeDisplayMode ||
         gCityDetailMode || gUnitToeDisplayMode;
}

// A hidden top bar stays on view, but takes no commands while a display is up.
void ShowOrHideTopBar() {
  // Showing or hiding a window must not change which screen is current, so the value is put back
  // on return.
  const ScopedValue currentScreen(gCurrentScreen);
  if (HidesTopBar()) {
    SetWindowShown(kWindowTopBar, 0);
  } else if (IsWindowOpen(kWindowMap)) {
    SetWindowShown(kWindowTopBar, kTopBarLayer);
  }
}

// The bar is shown just long enough to be painted and is then hidden again. Without this a change
// made to it during a detail display would not reach the screen.
void RepaintTopBarBehindDisplay() {
  if (!HidesTopBar() || !IsWindowOpen(kWindowMap) || FindWindowIndex(kWindowTopBar) < 1) return;
  const ScopedValue currentScreen(gCurrentScreen);
  SetWindowShown(kWindowTopBar, kTopBarLayer);
  RedrawWindowByKey(0, true, kWindowTopBar);
  SetWindowShown(kWindowTopBar, 0);
}

}  // namespace

void RebuildTopBar(bool reset) {
  RebuildWindow(kWindowTopBar, reset);
  RepaintTopBarBehindDisplay();
}

void InvalidateTopBar(bool reset) {
  InvalidateWindow(kWindowTopBar, reset);
  RepaintTopBarBehindDisplay();
}

namespace {

bool ConfirmLeaving() {
  // The flag is up only while the question is open. In the editor there is no question and the
  // answer is yes.
  const ScopedValue asking(gEndTurnPromptOpen, true);
  return gEditorActive || ShowMessage(u"Exit the Scenario ?");
}

void LeaveMap() {
  gGame.mapMode = MapMode::Leaving;
  CloseGameWindows();
  gMapCovered = false;
  ClosePanel(kWindowMap);
  gFrontend->CloseAllSoundChannels();
  CancelSelectionStep();
  CancelSelectionStep();
  ClosePanel(kWindowTopBar);
  ClosePanel(kWindowMapDialog);
  RefreshTileBackground();

  const WindowKey next = gEditorActive ? CurrentEditorScreen() : kWindowMainMenu;
  // A picker opened from the editor's map left the map as the screen to return to; from here on it is the one
  // the map goes back to, so that a later window of that screen does not reopen the map when it closes.
  gReturnScreen = next;
  // Only a return to the main menu drops the game data, and not while a server scenario is being
  // loaded. The editor's screens go on working with it. It is done before the next window opens,
  // so that window is built on the cleared state.
  if (next == kWindowMainMenu && !gServerScenarioLoad) ClearGameData();
  InvalidateWindow(next);
  OpenPanel(next);
}

}  // namespace

void BuildMapWindow(int window) {
  // Wheel movement left from before the rebuild is thrown away, so it cannot act on the new
  // window.
  gInput.wheelDelta = 0;
  if (IsWindowOpen(kWindowMap)) {
    gCurrentScreen = kWindowMap;
    gMapActive = gRedrawPending = true;
  }
  // The factory panel and a selected stack or unit exclude each other; the panel wins.
  if (gFactoryPanelShown) {
    gGame.selectedStack.Clear();
    gSelectedUnit = 0;
  }
  if (IsMapEditing()) InvalidateTerrainBatches();
  // A directive type lives only in AirPlanning mode. It has to be dropped before
  // BuildMapSidePanel, which chooses width and contents by it.
  if (gGame.mapMode != MapMode::AirPlanning) gEditedAirDirectiveType = 0;

  const Size size{ScreenWidth(), ScreenHeight() - kMapTopOffset};
  SetPanelGeometry(window, 0, kMapTopOffset, size.width, size.height, size.width, size.height);
  LoadMapWindowArt();
  DropTheaterBoxPages();
  BuildMapSidePanel();
  BuildDetailArea();
  ShowOrHideTopBar();
}

int MapPanelInput(int, int x, int y) {
  // Both callbacks share one handler: false comes from plain input, true from a click. Only plain
  // input goes on to the hover handling.
  HandleMapClick(false);
  HoverOverMap({x, y});
  return kInputHandled;
}

int MapPanelClick(int, int, int) {
  HandleMapClick(true);
  return kInputHandled;
}

void ConfirmExitScenario() {
  if (IsMapBusy()) return;
  // The combat screen closes before the question is put, so it stays closed when the player
  // decides to remain.
  if (IsWindowOpen(kWindowCombat)) CloseCombatScreen();
  OpenPanel(kWindowTopBar);
  gCurrentScreen = kWindowMap;
  if (ConfirmLeaving()) {
    LeaveMap();
  } else {
    RefreshMapAndBar();
  }
}

}  // namespace qv
