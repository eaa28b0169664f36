/*
 * Backs the map window out of its detail displays and pickers one level at a time, or resets them
 * all at once. What is open is held in global mode flags and selected ids. CancelSelectionStep
 * tries the displays in a fixed order and stops at the first that was open; if none was, it
 * returns to the bare map. This works because each helper in the chain reports whether it closed
 * something.
 */
#include "ui/map/input/selection.h"

#include <utility>

#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/air/directive_editor.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/input/map_drag.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Units and city locations share one range of numbers, and 0 stands for neither.
bool IsUnit(int unitOrCity) { return unitOrCity > 0 && !IsCityLocation(unitOrCity); }

// Each Close function says whether there was anything to close.
bool Close(bool& mode) { return std::exchange(mode, false); }

bool CloseUnitToe() {
  if (gUnitToeDisplayMode) gToeUpgradeView = 0;
  return Close(gUnitToeDisplayMode);
}

bool CloseHqPicker() {
  // The AOG pick is dropped along the way but does not count as something closed; only the HQ pick
  // decides the result.
  gPickAogMode = false;
  return Close(gPickHqMode);
}

// Leaves the return unit, the selected city and the selected air group alone, since stepping back
// still needs them.
void ClearDisplayFlags() {
  gSelectedUnit = 0;
  gUnitToeDisplayMode = gCityDetailMode = gToeDisplayMode = gUnitBuildMode = gLeaderDetailMode = false;
  gGroundElementDetailMode = gAirUnitDetailMode = gReserveAirTransferMode = false;
  gPickHqMode = gPickAogMode = gPickSupportUnitMode = gPickLeaderMode = false;
}

void ReleaseHexStrip() {
  gHoverPictureLock = false;
  gHoverStripDirty = true;
  ClearHoverPictures();
}

bool CloseHexStrip() {
  if (!gHoverPictureLock) return false;
  ReleaseHexStrip();
  RebuildMap();
  return true;
}

bool ReturnToCityOfUnit() {
  if (!IsUnit(gSelectedUnit) || gUnitToeDisplayMode || gGroundElementDetailMode) return false;
  const int hq = gUnits[gSelectedUnit].hhq;
  if (hq <= kCityLocationBase) return false;
  // The selected unit now holds a city location and no longer a unit, so the next step is not
  // caught here again.
  gSelectedUnit = hq;
  gSelectedCity = CityOfLocation(hq);
  gCityDetailMode = true;
  return true;
}

void StepBackInUnitBuild() {
  if (CloseUnitToe() || CloseHqPicker() || Close(gPickSupportUnitMode) || Close(gGroundElementDetailMode)) return;
  // Takes two steps: the first drops the selected unit, and the next, with none selected, leaves
  // the build mode.
  if (std::exchange(gSelectedUnit, 0) == 0) gUnitBuildMode = false;
}

// The display may have changed what the selected air group can fly.
void RefreshDirectivesOfAirGroup() {
  if (gSelectedAirDirective > 0) {
    if (gAirTask.contains(gSelectedAirDirective)) gAirTask[gSelectedAirDirective].Refresh();
    return;
  }
  if (gSelectedAirGroup < 1 || gAirGroups[gSelectedAirGroup].target > 0) return;
  const UnitId hq = GetAirGroupHq(gSelectedAirGroup);
  for (airTask_s& directive : gAirTask) {
    // Covers directives of the group's own HQ and of the HQ directly above it.
    if (directive.airHq > 0 && (directive.airHq == hq || directive.airHq == gUnits.get(hq).hhq)) directive.Refresh();
  }
}

bool CloseAirUnitDetail() {
  // While an HQ is being picked this declines, so that the step reaches CloseHqPicker further down
  // the chain.
  if ((!gAirUnitDetailMode && FocusedAirDiv() == 0) || gPickHqMode) return false;
  // Must come before the selection is cleared below, because it reads the selected air group.
  RefreshDirectivesOfAirGroup();
  if (CurrentAirDiv() != 0) gSelectedUnit = 0;
  if (Close(gDetailFromUnit)) return true;
  if (FocusedAirDiv() != 0) {
    FocusAirDiv(0);
    gAirUnitDetailMode = false;
    gSelectedAirGroup = 0;
  } else if (gSelectedAirGroup > 0 && CurrentAirDiv() != 0) {
    // Goes up from the group to its AirDiv and focuses it; the following step then finds that
    // focus and closes the display.
    gSelectedAirGroup = 0;
    FocusAirDiv(CurrentAirDiv());
  } else {
    gAirUnitDetailMode = false;
  }
  return true;
}

bool ReturnToEarlierDisplay() {
  if (!Close(gDetailFromUnit)) return false;
  gPickSupportUnitMode = gToeDisplayMode = false;
  // A remembered return unit takes precedence over the AirDiv, the city and the unit's HQ, which
  // are tried in that order.
  if (gDetailReturnUnit > 0) {
    gSelectedUnit = gDetailReturnUnit;
  } else if (CurrentAirDiv() != 0) {
    gSelectedUnit = 0;
    if (FocusedAirDiv() != 0) gAirUnitDetailMode = true;
  } else if (gSelectedCity > 0 && gUnits.get(gSelectedUnit).atCity == gSelectedCity) {
    gSelectedUnit = 0;
    gCityDetailMode = true;
  } else if (IsUnit(gSelectedUnit)) {
    gSelectedUnit = gUnits[gSelectedUnit].hhq;
  }
  return true;
}

void ReturnToBareMap() {
  ClearDisplayFlags();
  gDetailReturnUnit = 0;
  gMapPickMode = false;
  gGame.transportStack.Clear();
  ReleaseHexStrip();
  gHoverText.clear();
  RebuildMap();
}

}  // namespace

void ForgetMapState() {
  ClearDisplayFlags();
  gDetailFromUnit = gMapPickMode = gMapPopupOpen = gMultiHexSelection = false;
  gTurnSummaryShown = gFactoryPanelShown = false;
  gDetailReturnUnit = gSelectedCity = gSelectedAirGroup = gSelectedLeader = 0;
  gSelectedAirDirective = gEditedAirDirectiveType = gEditedAirDirectiveHq = gBattleSiteDirective = 0;
  gAirDirectiveEdit = {};
  gSelectedHex = {};
  ReleaseHexStrip();
  // A held drag may refer to a unit or box of the game being left, so it is discarded without a
  // drop.
  CancelMapDrag();
}

void ClearDetailModes() {
  ClearDisplayFlags();
  FocusAirDiv(0);
}

void CancelSelectionStep() {
  // An open multi-purpose panel uses up the whole step, and the displays beneath it stay as they
  // are.
  if (IsWindowOpen(kWindowMultiPurpose)) return CloseMultiPurposePanel();
  ClearUnit(0);
  if (ReturnToCityOfUnit()) return;
  if (gUnitBuildMode) return StepBackInUnitBuild();

  // The chain stops at the first success, so one call closes one level and the order decides
  // which. With only the unit TOE and the TOE display open and no city to return to, the first
  // call closes the former, the second the latter, and the third returns to the bare map.
  const bool closed = CloseHexStrip() || CloseUnitToe() || Close(gLeaderDetailMode) || CloseAirUnitDetail() ||
                      Close(gGroundElementDetailMode) || Close(gReserveAirTransferMode) || ReturnToEarlierDisplay() ||
                      CloseHqPicker() || Close(gPickLeaderMode) || Close(gToeDisplayMode) ||
                      Close(gPickSupportUnitMode);
  if (!closed) ReturnToBareMap();
}

void CancelSelectionAndRedraw() {
  CancelSelectionStep();
  RefreshMap();
}

void RelistSelectedHex() { ListUnitsInHex(gSelectedHex, SideFilter::All, &gGame.selectedStack); }

}  // namespace qv
