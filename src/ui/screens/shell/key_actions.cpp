/*
 * Carries out what the keyboard asks for: display switches, map scrolling, steps through units and
 * battles, orders, pausing and leaving a display. Most functions change a flag, a preference or
 * the game record and then ask for a refresh, so that the map and the bar show the new state.
 * Selections change as a whole: the planned path goes together with the units and the hex it
 * belonged to. Pausing a move runs a nested modal loop, and the key that ends the pause is handled
 * inside that loop.
 */
#include "ui/screens/shell/key_actions.h"

#include <algorithm>

#include "engine/dialogs/modal_input.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "game/ai/grids.h"
#include "game/air/aog/selection.h"
#include "game/air/missions.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/scripts.h"
#include "game/data/unit_codes.h"
#include "game/log/messages.h"
#include "game/orders/marked_units.h"
#include "game/orders/unit_commands.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/unit/unit_lists.h"
#include "game/save/save_commands.h"
#include "game/state/map_layers.h"
#include "game/state/map_mode.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/input/battle_hover.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_scroll.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/new_units_list.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/shell/app_state.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/combat_view.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

constexpr int kSoftFactorsOnKey = 8;
constexpr int kPartisanHighlight = 10;
constexpr int kShowMessagesAnyway = 2;  // a `displayOverride`
constexpr int kUnitNames = 0;           // `unitValuesDisplay`
constexpr int kUnitFigures = 2;

// True while a move is held in ToggleMovePause. Clearing it from anywhere, as LeaveCurrentDisplay
// does, lets that loop end.
bool gMovePaused = false;

template <class Switch>
void FlipAndRefresh(Switch& value) {
  value = !value;
  RefreshMapAndBar();
}

// Steps through 0 to states - 1 and wraps: with 8 states, 7 goes to 0. A stored value beyond the
// range also drops to 0.
void CycleAndRefresh(std::int32_t& value, int states) {
  value = value + 1 < states ? value + 1 : 0;
  RefreshMapAndBar();
}

void ShowMessageInAnyTurn(std::u16string_view text) {
  // The override holds for this one message and is put back at the end of the function.
  const ScopedValue forced(gGame.displayOverride, kShowMessagesAnyway);
  ShowTimedMessage(text);
}

void ClearPlannedPath() {
  gGame.movePathCount = 0;
  ClearPathItems();
}

void StepThroughBattles(bool previous) {
  const int count = static_cast<int>(ListHexBattles(GetHexUnderCursor()).size());
  // With no battles the modulo below would divide by zero.
  if (count == 0) return;
  // Adding count - 1 steps back without going negative: of 4 battles, index 0 goes to 3 % 4 = 3.
  // The modulo also brings an index left from a hex with more battles back into range.
  gBattleCycleIndex = (gBattleCycleIndex + (previous ? count - 1 : 1)) % count;
  // The summary is written as the pointer moves.
  PanelPointerMove(FindWindowIndex(kWindowMap), gInput.pointer.x, gInput.pointer.y);
  RefreshMap();
}

void StepDepotPriority(bool lower) {
  const CityId id = HexCityId(GetHexUnderCursor());
  // The test on the id comes first, since the id is then used as an index. Depots of the other
  // side are left alone.
  if (id <= 0 || gCities[id].player != gGame.side) return;
  std::int8_t& priority = gCities[id].priority;
  // The sum is an int, so it is clamped before it is narrowed: lowering a priority of 0 gives -1,
  // which becomes 0 again.
  priority = static_cast<std::int8_t>(std::clamp(priority + (lower ? -1 : 1), 0, kMaxSupplyPriority));
  RefreshMapAndBar();
}

// The move is waiting further up the stack, and goes on when this returns.
void ToggleMovePause() {
  // The second press arrives during RunModalPass and calls this function again. That inner call
  // flips the flag to false, skips its own loop and returns, which ends the loop of the first
  // call.
  gMovePaused = !gMovePaused;
  while (gMovePaused && gAppRunning && gEngine.active) RunModalPass();
  // The loop can also end because the program stops or the engine goes inactive, and then the flag
  // is still set.
  gMovePaused = false;
}

// Drops the units, the hex, the popup and the path in one go, so that none of them outlasts the
// rest. LeaveCurrentDisplay resets the map mode separately.
void ClearSelections() {
  ResetMapSelection();
  ClearDetailModes();
  gGame.selectedStack.Clear();
  gGame.transportStack.Clear();
  gSelectedHex = {};
  gMultiHexSelection = gMapPickMode = gDetailFromUnit = gMapPopupOpen = false;
  ClearPlannedPath();
}

bool IsPickingScriptHex() {
  return gEditorActive && (gGame.mapMode == MapMode::ScriptAttack || gGame.mapMode == MapMode::ScriptMove);
}

}  // namespace

void ToggleHexGrid() {
  // The stored terrain is thrown away first, so that it is built again with the new grid setting.
  InvalidateTerrainBatches();
  ClearTerrainTiles();
  FlipAndRefresh(gShowHexGrid);
}

void ToggleHexShading() { FlipAndRefresh(gPreferences.hexShading); }
void ToggleJumpMap() { FlipAndRefresh(gPreferences.showJumpMap); }
void ToggleKeyHints() { FlipAndRefresh(gKeyHintsShown); }
void ToggleCommandLinks() { FlipAndRefresh(gSelectionOverlayToggle); }
void ToggleFreightShipments() { FlipAndRefresh(gSupplyNetworkToggle); }
void ToggleCounterInfo() { FlipAndRefresh(gPreferences.unitCounterInfo); }
void CycleSoftFactor() { CycleAndRefresh(gPreferences.softFactorMode, kSoftFactorsOnKey); }

// Names fit only on the large counters.
void CycleUnitValues() {
  // Only figures on a large counter turn to names; every other case gives figures. On a large
  // counter 2 goes to 0 and back to 2, while on a small one 2 stays 2.
  const bool toNames = gPreferences.unitValuesDisplay == kUnitFigures && MapZoom() >= kZoomNear;
  gPreferences.unitValuesDisplay = toNames ? kUnitNames : kUnitFigures;
  RefreshMapAndBar();
}

void CycleAirExecutionDetail() {
  if (gGame.mapMode != MapMode::AirPlanning && gGame.mapMode != MapMode::AirExecution) return;
  // The helper takes the number of states, which is one more than the highest level because level
  // 0 counts too.
  CycleAndRefresh(gPreferences.airExecutionDetail, kHighestAirDetail + 1);
}

void CycleBattleSites() {
  using enum BattleSiteFilterMode;
  if (IsMapBusy()) return;
  if (gGame.mapMode == MapMode::ShowBattles) {
    // The order is All, Ground, Air and All again. A press in another map mode leaves the filter
    // as it was.
    gBattleSiteFilterMode = gBattleSiteFilterMode == All ? Ground : gBattleSiteFilterMode == Ground ? Air : All;
  }
  SetAirUnitsMode();
}

void HighlightUnitClass(int digit) {
  // Digit 0 needs a code of its own, because 0 in gUnitTypeHighlight means that nothing is
  // highlighted.
  const int code = digit == 0 ? kPartisanHighlight : digit;
  gUnitTypeHighlight = gUnitTypeHighlight == code ? 0 : code;
  RefreshMapAndBar();
}

void SetCombatMessageLevel(int level) {
  gPreferences.combatMessageLevel = level;
  // Level 0 also puts away a combat screen that is open, as well as setting the preference.
  if (level == 0) {
    if (IsWindowOpen(kWindowCombat)) CloseCombatScreen();
    // An order being carried out still needs its units.
    if (!IsMapBusy()) gGame.selectedStack.Clear();
    if (IsWindowOpen(kWindowMap)) RefreshMapAndBar();
  }
  ShowMessageInAnyTurn(Format(u"Message Level: %d", level));
}

void ScrollMapByKey(int dx, int dy) {
  // A step below 1 has not been measured yet and would scroll by nothing.
  if (gPreferences.scrollStep < 1) CalibrateMapScroll();
  // In map units, measured by the unzoomed cell, so that a press covers the same ground at every zoom.
  const auto step = [](int cellSize) { return gPreferences.scrollStep * cellSize * 2 / 10; };
  // If no scroll took place, the popup stays open and no redraw is asked for.
  if (!ScrollMapStep(dx * step(gMapGrid.cellWidth), dy * step(gMapGrid.cellHeight))) return;
  gMapPopupOpen = false;
  gRedrawPending = true;
}

void CenterMapOnSelectedHex() {
  if (gSelectedHex.x <= 0) return;
  CenterMapOnHex(gSelectedHex);
  RefreshMap();
}

void StepByKey(bool previous) {
  if (gGame.mapMode == MapMode::ShowBattles) return StepThroughBattles(previous);
  // Here `previous` means a lower priority, so the same pair of keys counts down and up.
  if (gShowSupplyPriority) return StepDepotPriority(previous);
  SelectAdjacentUnitHex(previous);
}

void SelectAdjacentUnitHex(bool previous) {
  const std::optional<Hex> hex = FindAdjacentUnitHex(gSelectedHex, previous);
  // With no hex to go to, the present selection and its path stay untouched.
  if (!hex) return;
  gSelectedHex = *hex;
  gMultiHexSelection = false;
  ListSideUnitsInHex(*hex, gGame.side, &gGame.selectedStack);
  // The defenders and the planned path belonged to the hex just left.
  gGame.battleDefenders.Clear();
  ClearPlannedPath();
  EnsureHexVisible(*hex);
  RefreshMapAndBar();
}

void SelectInCommandChain(ChainStep step) {
  const UnitId unit = StepThroughCommandChain(step);
  // Unit 0 means that the chain has no step this way, so the selection is kept.
  if (unit == 0) return;
  ClearPlannedPath();
  SelectUnitFromList(unit);
}

void SetSelectionStatus(UnitStatus status) {
  SetMarkedUnitsStatus(status);
  RefreshMapAndBar();
}

void RepairRailOrToggleDamage() {
  // While the map is busy the repairer is taken as 0, so the key can still switch the damage
  // display but gives no order.
  const UnitId repairer = IsMapBusy() ? 0 : FindMarkedRailRepairUnit();
  if (repairer != 0) return RepairRailInHex(repairer);
  ToggleRailDamage();
}

void ToggleGroundSupport() {
  // In the computer's turn the side in play is not the player's.
  if (!gGame.computerTurnActive) FlipAndRefresh(gGame.groundSupport[gGame.side]);
}

void StopContinuousPlay() {
  if (gEditorActive) return;
  gGame.continuousPlay = false;
  ShowMessageInAnyTurn(u"Continuous Play OFF");
}

void EnterMoveModeSkippingAirPhase() {
  // The question is asked only while the air phase is still open. If the answer is no, the map
  // mode stays as it is.
  if (gGame.airPhaseDone || AskSkipAirExecution()) gGame.mapMode = MapMode::Move;
  RefreshMapAndBar();
}

void EraseAllScripts() {
  if (!ShowMessage(u"ERASE ALL SCRIPTS Y/N ")) return;
  gAiScripts.clear();
  // The recorded script and its count are cleared together, so that the count does not outrun the
  // list.
  gRecordedScript.clear();
  gRecordedScriptCount = 0;
  RefreshMap();
}

void QuickSave() {
  if (!gGame.onlineGame) SaveGameCommand(/*quick=*/true);
}

void ToggleFormUnitsMode() {
  if (IsMapBusy()) return;
  // Leaving the mode is tested before the side, so the display can be closed whichever side is in
  // play.
  if (gUnitBuildMode) {
    gUnitBuildMode = false;
  } else if (gGame.side == kSideSoviet) {
    ClearDetailModes();
    gBuildSelection = {};
    gMapCursorHex = {};
    gUnitBuildMode = true;
  } else {
    ShowTimedMessage(u"Only the Soviet player may form new units");
  }
  RefreshMapAndBar();
}

void CreateFortifiedUnit() {
  if (MapCommandsBlocked() || gServerGameFinished) return;
  BuildFortInSelection(gSelectedHex);
  RefreshMapAndBar();
}

void PauseOrMarkStack() {
  // While a move is held the combat branch is passed over, so that the press reaches
  // ToggleMovePause and releases the move.
  if (IsWindowOpen(kWindowCombat) && !gMovePaused) {
    gCombatPaused = !gCombatPaused;
    RefreshScreen(kWindowCombat);
  } else if (gMapActionBusy > 0) {
    ToggleMovePause();
  } else if (IsWindowOpen(kWindowMap) && !IsMapBusy() && !IsSpecialMapModeActive()) {
    MarkWholeStack();
    RefreshMapAndBar();
  }
}

void LeaveCurrentDisplay() {
  // This comes before the busy test below, because a held move keeps the map busy and would
  // otherwise stay held.
  gMovePaused = false;
  if (IsWindowOpen(kWindowCombat)) CloseCombatScreen();
  // The rules that are running own the selection and the mode.
  if (IsMapBusy()) return;
  // Read before ResetMapMode, since the answer depends on the map mode.
  const bool backToScripts = IsPickingScriptHex();
  if (IsWindowOpen(kWindowMap)) ClearAirDivSelection();
  ClearSelections();
  ResetMapMode();
  LeaveFrontScreen();
  if (backToScripts) {
    gAIMarkGrid.clear();
    return OpenScreenOverMap(kWindowScriptList);
  }
  gMapCovered = false;
  OpenPanel(kWindowTopBar);
  RefreshMapAndBar();
}

void LeaveFrontScreen() {
  if (IsSpecialMapModeActive() && !gMapCovered) OpenPanel(kWindowTopBar);
  // The key is kept before the panel closes, because ReturnToMap needs to know which screen was
  // left.
  const WindowKey front = gCurrentScreen;
  CloseCurrentPanel();
  // If the map lies open underneath, closing the panel was enough. Otherwise the game windows are
  // closed and the map is brought back.
  if (IsWindowOpen(kWindowMap)) return;
  CloseGameWindows();
  ReturnToMap(front);
}

}  // namespace qv
