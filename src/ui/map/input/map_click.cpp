/*
 * Routes the mouse over the map to whatever should answer it. HandleMapClick first drops the cases
 * in which the map takes no input, then makes its offers in a fixed order: the wheel, the
 * overlays, the air counters, the theatre box view, the side panel and the cancelling of a mode.
 * HandleHexPress gets the rest, for orders and selections. A handler returns true once it has
 * taken the input, so the order decides who wins where things overlap. Plain moves take the same
 * path with no button set.
 */
#include "ui/map/input/map_click.h"

#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/orders/stack_selection.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_panels.h"
#include "ui/air/directive_editor.h"
#include "ui/air/execution_window.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/input/battle_hover.h"
#include "ui/map/input/map_drag.h"
#include "ui/map/input/map_press.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/map/side_panel.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/theater_box_buttons.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/shell/keep_alive.h"
#include "ui/shell/modifier_keys.h"
#include "ui/sound/sound.h"
#include "ui/state/combat_view.h"
#include "ui/state/detail_modes.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// --- What keeps the mouse from the map ---

bool IsOverCombatScreen(Point pointer) {
  // The covered area follows gDetailOffsetX: at an offset of 100 it spans x 101 to 1123, with y up
  // to 280.
  constexpr int kWidth = 1024;
  constexpr int kBottom = 281;
  return gGame.mapMode == MapMode::ShowBattles && IsWindowOpen(kWindowCombat) && pointer.y < kBottom &&
         pointer.x > gDetailOffsetX && pointer.x < gDetailOffsetX + kWidth;
}

bool IsOverAirExecutionPanel(Point pointer) {
  return gGame.mapMode == MapMode::AirExecution && pointer.x > ScreenWidth() - kAirExecutionPanelSize.width &&
         pointer.y > ScreenHeight() - kAirExecutionPanelSize.height;
}

bool MapTakesMouse(Point pointer) {
  if (!IsWindowOpen(kWindowMap) || gGame.computerTurnActive || gMapActionBusy > 0 || IsMapDragRunning()) return false;
  // An open combat screen blocks the whole map unless it is in review mode with its details
  // collapsed. In that state only the area it covers is blocked, by the test below.
  if (IsWindowOpen(kWindowCombat) && (!gCombatReviewMode || gCombatDetailsExpanded)) return false;
  return !IsOverOpenDropDown(pointer.x, pointer.y) && !IsOverCombatScreen(pointer) && !IsOverAirExecutionPanel(pointer);
}

// The side panels that have controls of their own; the frame counts too.
bool IsOverControlPanel(Point pointer) {
  constexpr int kFrameWidth = 11;
  // On a screen 1920 wide with a panel of 300, x up to 1609 lies clear of the panel and its frame.
  if (pointer.x <= ScreenWidth() - gSidePanelWidth - kFrameWidth) return false;
  return (gGame.mapMode == MapMode::AirPlanning && gEditedAirDirectiveType > 0) ||
         gGame.mapMode == MapMode::AirTransport || IsEditorHexEditMode() || gFactoryPanelShown || gTurnSummaryShown;
}

// Asked only after the wheel, the overlays and the air counters have had their turn, so a height
// or mode refused here still lets those work.
bool HexesTakeMouse(Point pointer) {
  constexpr int kHighestClick = 125;
  constexpr int kCityDetailRight = 500;
  const bool overCityDetail = gCityDetailMode && gGame.mapMode == MapMode::Rail && pointer.x < kCityDetailRight;
  return pointer.y >= kHighestClick && gGame.mapMode != MapMode::AirExecution && !IsKeepAliveRunning() &&
         !overCityDetail && !IsOverControlPanel(pointer);
}

// --- What lies over the hexes. Each says whether it took the input. ---

bool TakeWheel(Point pointer) {
  if (gInput.wheelDelta == 0) return false;
  const bool scrolled = (gMapPopupOpen && gMapPopup.ScrollSubmenu()) || TheaterBoxViewWheel();
  // The turn is taken out of the input state even if nothing scrolls or zooms, so that it is not
  // handled a second time.
  const int delta = std::exchange(gInput.wheelDelta, 0);
  if (scrolled) return true;
  if (pointer.y <= kMapTopOffset || (IsSpecialMapModeActive() && !gMapPickMode)) return false;
  // Over the side panel the wheel is used up without zooming the map.
  if (IsMouseOverSidePanel()) return true;
  if (delta > 0) {
    ZoomMapIn();
  } else {
    ZoomMapOut();
  }
  return true;
}

bool JumpMapClick(Point pointer) {
  constexpr Size kCorner{193, 182};
  // The jump map sits in the bottom left corner: on a screen 1080 high it takes x below 193 and y
  // above 898.
  if (pointer.x >= kCorner.width || pointer.y <= ScreenHeight() - kCorner.height) return false;
  const Hex hex = JumpMapHexAt(pointer);
  if (gPreferences.showJumpMap <= 0 || IsSpecialMapModeActive() || hex.x <= 0 || hex.y < 0) return false;

  // The zoom kept for the return from the theatre box view is restored first, so that ShowHexOnMap
  // works at the zoom that will stay.
  if (const int zoom = std::exchange(gTheaterBoxReturnZoom, 0); zoom > 0) ZoomMapIn(zoom);
  gSelectedHex = {};
  gTheaterBoxView = false;
  ShowHexOnMap(hex, true);
  ConsumeMapPress();
  // The top bar too: it shows the selected hex, which the jump has cleared, and offers commands on it (the editor's
  // edit panel, a hex's depot and air base buttons).
  RebuildMapAndBar();
  return true;
}

bool EventsIconClick(Point pointer) {
  if (!gEventsIconRect.Contains(pointer)) return false;
  PumpMessages();
  ShowGameEvents();
  return true;
}

bool PopupClick() {
  if (!gMapPopupOpen || !gMapPopup.HandleClick()) return false;
  PumpMessages();
  return true;
}

// Reads the input state directly, because a released left button and a double click matter here
// too and the press passed to the other handlers holds neither.
bool AirCounterClick() {
  const bool shown = gShowAirOperationalGroups || gAdTargetDisplay != AdTargetDisplay::None;
  const bool pending =
      gInput.leftClickPending || gInput.rightClickPending || gInput.leftDoubleClick || gInput.leftReleased;
  return shown && pending && !IsSpecialMapModeActive() && HandleAirCounterClick();
}

// Row 0 belongs to the air division when there is one. Otherwise a row is an index into the
// selected stack, and a row past its end or without a unit changes nothing.
void OpenSidePanelRow(int row) {
  const hexUnitList_s& stack = gGame.selectedStack;
  if (const AirDivId div = CurrentAirDiv(); div != 0 && row == 0) {
    ClearDetailModes();
    FocusAirDiv(div);
    gAirUnitDetailMode = true;
  } else if (row < stack.Size() && stack.ids.get(row) > 0) {
    ClearDetailModes();
    gSelectedUnit = stack.ids[row];
    gSelectedAirGroup = 0;
  }
}

// Everything over the list counts as taken, plain moves and left presses included, so the hexes
// beneath the panel do not react. Only a right press opens a row.
bool SidePanelUnitClick(bool right) {
  const bool listsUnits = gGame.selectedStack.count > 0 || CurrentAirDiv() != 0;
  if (!listsUnits || gFactoryPanelShown || gTurnSummaryShown || !IsMouseOverSidePanel()) return false;
  if (right) {
    OpenSidePanelRow(StackRowAt(gInput.pointer.y));
    RebuildMap();
    PumpMessages();
  }
  return true;
}

// --- A right click backs out of a mode ---

bool CancelDirectiveEditing(Hex hex) {
  if (gGame.mapMode != MapMode::AirPlanning || gEditedAirDirectiveHq < 1 || gSelectedAirDirective < 1) return false;
  // While a route is edited a right press has another use. With a point already picked, or a point
  // of the way back under the mouse, the directive is kept and the press goes on to
  // AirDirectiveRouteClick.
  if (gAirDirectiveEdit.pickedRouteSlot != 0 || IsReturnRoutePoint(hex)) return false;
  DeleteAirHqDirectives(gEditedAirDirectiveHq);
  gSelectedAirDirective = 0;
  // The bar names the directive type edited, which is now none.
  RebuildMapAndBar();
  return true;
}

bool CancelDirectiveBattles() {
  if (gAdTargetDisplay == AdTargetDisplay::None || gGame.mapMode == MapMode::AirPlanning) return false;
  if (gSelectedAirDirective < 1 || gBattleSiteDirective < 1) return false;
  // Clearing gBattleSiteDirective also lifts the limit that it puts on the battles listed by
  // ListHexBattles.
  gSelectedAirDirective = gBattleSiteDirective = gAirDirectiveEdit.pickedRouteSlot = 0;
  gGame.mapMode = MapMode::Move;
  CloseCombatScreen();
  RebuildMapAndBar();
  return true;
}

void CancelDisplay() {
  CancelSelectionStep();
  // Tests the unit that is still selected after the step back above, so the two must stay in this
  // order.
  if (gSelectedUnit > 0 && !IsCityLocation(gSelectedUnit)) {
    gSelectedCity = 0;
    gCityDetailMode = false;
  }
  if (gGame.mapMode == MapMode::AirTransport) gGame.transportStack.Clear();
  ClearHexPairLines();
  ClearHexMarkers();
  RebuildMap();
}

// In a special mode the press is used up by the step back. Otherwise it goes on to the hex when
// there is no directive to let go of.
bool CancelByRightClick(Hex hex) {
  if (IsSpecialMapModeActive()) {
    CancelDisplay();
  } else if (!CancelDirectiveEditing(hex) && !CancelDirectiveBattles()) {
    return false;
  }
  PumpMessages();
  return true;
}

// --- Selections and orders ---

bool IsClickableHex(Hex hex) { return IsHexOnMap(hex) || (gEditorActive && gHexes.get(hex).unusable != 0); }

// The limits are the first column and row outside: with east at 200, x may go up to 199.
bool IsBeyondLimits(Hex hex) { return hex.x >= gGame.mapLimits.east || hex.y >= gGame.mapLimits.south; }

void FinishSelection() {
  ConsumeMapPress();
  gMultiHexSelection = gHexPopupDue = false;
  RefreshMoveRange();
  RebuildMapAndBar();
}

bool SelectByDoubleClick(Hex hex) {
  if (!gInput.leftDoubleClick || IsSpecialMapModeActive()) return false;
  PumpMessages();
  // When no whole stack can be selected, the press goes on and is treated as a single one.
  if (!SelectWholeStack(hex)) return false;
  if (IsSelectedCombatUnit()) gSelectedUnit = gGame.selectedStack.ids[0];
  FinishSelection();
  return true;
}

bool SelectStackAtHex(const MapPress& press) {
  if (!press.left || IsSpecialMapModeActive()) return false;
  // Covers the half hex beside the panel: on a screen 1920 wide, with hexes of 60 and a panel of
  // 300, x above 1590 scrolls the chosen stack into view.
  const bool nearSidePanel = gInput.pointer.x > ScreenWidth() - HexPixels() / 2 - gSidePanelWidth;
  SelectNextUnitInHex(press.hex);
  if (nearSidePanel && gGame.selectedStack.count > 0) ScrollMapToHex(press.hex);
  ClampMapScroll();
  FinishSelection();
  return true;
}

bool ModeClick(const MapPress& press) {
  if (EditorMapClick(press)) return true;
  // Plain moves count as taken here too, because BattleHover writes its summary without a press.
  if (gGame.mapMode == MapMode::ShowBattles) {
    gSelectedHex = press.hex;
    BattleHover(press.hex);
    return true;
  }
  return InAirTransportMode() && HandleAirTransportMapClick(press.left, press.right, press.hex);
}

bool OrderClick(const MapPress& press) {
  // Outside the editor a move order mode skips the battle and transport handlers. With neither a
  // stack nor a factory to move, false lets the press select something instead.
  if (!gEditorActive && IsMoveOrderMode(gGame.mapMode)) {
    if (gGame.selectedStack.count == 0 && gGame.factoryMove.source <= 0) return false;
  } else if (ModeClick(press)) {
    return true;
  }
  if (press.right && IsShiftOrLatched()) gHoverText.clear();
  return PlanMoveOrder(press);
}

// For an air division, holding Ctrl gives up the menu and centres the hex instead, unless one of
// the other two conditions opens the menu anyway.
bool RightClickOpensMenu() {
  const bool nothingSelected = gGame.selectedStack.count == 0 && gGame.transportStack.count == 0;
  return nothingSelected || (CurrentAirDiv() != 0 && !IsCtrlOrLatched()) || IsSelectedCombatUnit();
}

void SelectAndCentreHex(Hex hex) {
  gNoDetailShown = true;
  gCityDetailMode = false;
  gSelectedUnit = 0;
  // Pressing the hex that is already selected keeps both stacks, so the comparison has to come
  // before gSelectedHex is overwritten.
  if (hex != gSelectedHex) {
    gGame.selectedStack.Clear();
    gGame.transportStack.Clear();
  }
  gSelectedHex = hex;
  CancelSelectionStep();
  ConsumeMapPress();
  gPickHqMode = gMultiHexSelection = false;
  ScrollMapToHex(hex);
  RebuildMapAndBar();
}

void RightClickHex(Hex hex) {
  if (RightClickOpensMenu()) {
    gMapPopup.OpenAtCursor(hex);
    gRedrawPending = true;
  } else if (!gEditorActive || HexCityId(hex) == 0) {
    SelectAndCentreHex(hex);
  }
  PumpMessages();
}

// The strip of equipment pictures stays up for as long as the pointer stays on its hex.
void UpdateHexStripLock(Hex hex) {
  // Also needs a count above zero, so emptying the counts is enough to end the match, although the
  // hex remembered stays the same.
  const bool onItsHex = hex == gHoverPictureHex && gHoverPictures.count > 0;
  if (!onItsHex) {
    // Nothing is left to undo when the strip is unlocked and already marked for redrawing; without
    // this return each move over another hex would ask for a redraw.
    if (!gHoverPictureLock && gHoverStripDirty) return;
    gHoverPictureLock = false;
    gHoverPictures = {};
    gHoverStripDirty = gRedrawPending = true;
  } else if (!gHoverPictureLock && (IsTabHeld() || gPreferences.showElementIcons != 0)) {
    // The lock makes CountHexPictures return early, which keeps the counts in place.
    gHoverPictureLock = gRedrawPending = true;
  }
}

void HandleHexPress(const MapPress& press) {
  if (!IsClickableHex(press.hex) || AirDirectiveRouteClick(press)) return;
  // The start of a scripted attack may lie beyond the map limits, and two quick presses on it are
  // not taken for a double click.
  const bool picksAttacker = press.left && gGame.mapMode == MapMode::ScriptAttack;
  if (!picksAttacker && (IsBeyondLimits(press.hex) || SelectByDoubleClick(press.hex))) return;
  if (OrderClick(press) || SelectStackAtHex(press)) return;

  if (press.right && !IsShiftOrLatched()) return RightClickHex(press.hex);
  if (press.left) {
    gMultiHexSelection = false;
    gEditorPicks.objectiveList = gEditorPicks.slot = 0;
  }
  // Reached by plain moves and by presses that nothing above has taken, except a right press
  // without Shift.
  UpdateHexStripLock(press.hex);
}

}  // namespace

// Moves the pointer off the screen, so that later readers of the input do not find it over the
// map. Callers that need its position have to read it first.
void ConsumeMapPress() {
  PumpMessages();
  gInput.pointer = {-1, -1};
}

void HandleMapClick(bool withClick) {
  const Point pointer = gInput.pointer;
  // Comes before the check below, so a press or a wheel turn clears the lines even while the map
  // takes no input.
  if (gInput.leftClickPending || gInput.rightClickPending || gInput.wheelDelta != 0) ClearHexPairLines();
  if (!MapTakesMouse(pointer)) return;

  // Worked out before TakeWheel sets the delta to zero, so a press that arrives together with a
  // wheel turn is not acted on in this call.
  const bool takesButtons = withClick && gInput.wheelDelta == 0;
  const MapPress press{.hex = GetHexUnderCursor(),
                       .left = takesButtons && gInput.leftClickPending,
                       .right = takesButtons && gInput.rightClickPending};
  if (press.Any()) PlayControlClickCue();

  if (TakeWheel(pointer)) return;
  if (press.left && (JumpMapClick(pointer) || EventsIconClick(pointer) || PopupClick())) return;
  // The window's events are drained a tick at a time, so a move can come with the press that followed it. The move's
  // call leaves the press to the click's, which would otherwise find the popup closed by the air layers.
  if ((withClick && AirCounterClick()) || !HexesTakeMouse(pointer)) return;

  gMapCursorHex = press.hex;
  if (gTheaterBoxView && TheaterBoxViewClick(press)) return;
  // A press that the popup did not take closes it and still goes on to the panel and the hexes.
  // The redraw is requested only if the popup was open.
  if (press.Any() && std::exchange(gMapPopupOpen, false)) gRedrawPending = true;
  if (SidePanelUnitClick(press.right)) return;
  if (press.right && CancelByRightClick(press.hex)) return;
  HandleHexPress(press);
}

}  // namespace qv
