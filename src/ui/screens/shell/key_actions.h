#pragma once

#include "game/data/game_codes.h"
#include "game/orders/unit_stepping.h"

namespace qv {

// What the keys do that no button of the top bar does. The key table sees to it that the map is on view.

// The display.
void ToggleHexGrid();
void ToggleHexShading();
void ToggleJumpMap();
void ToggleKeyHints();
void ToggleCommandLinks();
void ToggleFreightShipments();
void ToggleCounterInfo();
void CycleSoftFactor();
void CycleUnitValues();
void CycleAirExecutionDetail();
void CycleBattleSites();
// The same digit again ends the highlight.
void HighlightUnitClass(int digit);
void SetCombatMessageLevel(int level);

// The view and the selection.
void ScrollMapByKey(int dx, int dy);
void CenterMapOnSelectedHex();
// Steps through the unit hexes, the battles under the pointer or the priority of the depot under it, as the map's mode
// has it.
void StepByKey(bool previous);
void SelectInCommandChain(ChainStep step);

// Orders.
void SetSelectionStatus(UnitStatus status);
void RepairRailOrToggleDamage();
void ToggleGroundSupport();
void StopContinuousPlay();
void EnterMoveModeSkippingAirPhase();
void EraseAllScripts();
void QuickSave();

// These two work on any screen of a game.
void PauseOrMarkStack();
void LeaveCurrentDisplay();

// Closes the screen in front, if there is one, and brings the map back.
void LeaveFrontScreen();

}  // namespace qv
