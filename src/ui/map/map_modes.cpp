/*
 * Tells from the shared selection and mode flags what the player is doing on the map, so that
 * drawing, layout and input agree on it. The tests only read that state; ResetMapSelection is the
 * one that clears it and then refreshes the map and the bar.
 */
#include "ui/map/map_modes.h"

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "game/air/aog/selection.h"
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "ui/editor/map_edit_state.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"

namespace qv {

bool IsSpecialMapModeActive() {
  return gSelectedUnit != 0 || gCityDetailMode || gAirUnitDetailMode || gGroundElementDetailMode || gToeDisplayMode ||
         gReserveAirTransferMode || gUnitBuildMode || gDetailFromUnit || gLeaderDetailMode || gPickHqMode ||
         gPickLeaderMode || gPickSupportUnitMode || FocusedAirDiv() != 0;
}

bool IsMapSelectionActive() {
  // While a detail display is up, a transport stack alone does not raise the side panel, unless
  // the map is in AirTransfer mode.
  const bool plansTransport =
      gGame.transportStack.ids[0] > 0 && (!IsSpecialMapModeActive() || gGame.mapMode == MapMode::AirTransfer);
  const bool plansDirectives =
      gEditedAirDirectiveType > 0 || (gGame.mapMode == MapMode::AirPlanning && gEditedAirDirectiveHq > 0);
  return gGame.selectedStack.ids[0] > 0 || plansDirectives || plansTransport || IsEditorHexEditMode() ||
         InAirTransportMode() || CurrentAirDiv() != 0 || gFactoryPanelShown || gTurnSummaryShown;
}

bool IsSelectedCombatUnit() {
  // The hq code decides, not a combat value: the single selected unit must be an air base.
  return gGame.selectedStack.count == 1 && gUnits.get(gGame.selectedStack.ids[0]).hq == kHqAirBase;
}

void ResetMapSelection() {
  gGame.selectedStack.Clear();
  // Must come before the next test. Leaving transport planning with the air phase unfinished lands
  // in AirPlanning, and the HQ and directive are then cleared in the same call.
  if (InAirTransportMode()) gGame.mapMode = gGame.airPhaseDone ? MapMode::Move : MapMode::AirPlanning;
  // With the HQ and the type edited dropped, so is the directive chosen: a type key afterwards must not retype,
  // nor clear, a directive the player left.
  if (gGame.mapMode == MapMode::AirPlanning) gEditedAirDirectiveHq = gSelectedAirDirective = 0;
  ClearAirDivSelection();
  gTurnSummaryShown = gFactoryPanelShown = false;
  gEditedAirDirectiveType = 0;
  RefreshMapAndBar();
}

bool IsMouseInRectFree(const Rect& rect) {
  const auto [x, y] = gInput.pointer;
  return x > rect.left && x < rect.right && y > rect.top && y < rect.bottom && !IsSpecialMapModeActive();
}

bool IsMouseOverSidePanel() { return gInput.pointer.x > ScreenWidth() - gSidePanelWidth && IsMapSelectionActive(); }

}  // namespace qv
