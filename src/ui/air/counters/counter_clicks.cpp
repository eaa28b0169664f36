// What a click on each air counter does, and whose it is.

#include "engine/gfx/input_state.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "ui/air/air_hover_texts.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/directive_editor.h"
#include "ui/map/commands/popup_list.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// Turns the pending mouse input into an action for each kind of air counter, and supplies its
// hover text and owning side. PendingAirMapClick reduces the input flags to one click type, and
// each OnClick acts on it by changing the shared selection (current AOG, open base, marked groups)
// or by opening a popup, the one case in which it returns true. While a directive is picking its
// staging base, a left click on a base goes to SetDirectiveStagingBase instead of opening that
// base.
void SetDirectiveStagingBase(UnitId base) {
  if (gSelectedAirDirective >= gAirTask.size()) return;
  airTask_s& directive = gAirTask[gSelectedAirDirective];
  directive.stagingBase = base;
  directive.stagingHex = GetUnitHex(base);
  directive.Refresh();
  // Ends the picking mode, so the next left click on a base opens or closes it again.
  gAirDirectiveEdit.pickingStagingBase = false;
}

}  // namespace

// Right click wins over double click, and double click over single, so input with both left flags
// set counts as Pick.
AirMapClick PendingAirMapClick() {
  if (gInput.rightClickPending) return AirMapClick::Menu;
  if (gInput.leftDoubleClick) return AirMapClick::Pick;
  if (gInput.leftClickPending) return AirMapClick::Select;
  return AirMapClick::None;
}

bool AirDivCounter::OnClick() {
  switch (PendingAirMapClick()) {
    // A click on the AOG that is already current passes 0 in place of its id, so a second click
    // deselects it.
    case AirMapClick::Select: SelectAirDivCentred(div == CurrentAirDiv() ? 0 : div); return false;
    case AirMapClick::Menu: gMapPopup.OpenAtCursor(PopupKind::AirDivCommands, div); return true;
    default: return false;
  }
}

bool AirBaseCounter::OnClick() {
  switch (PendingAirMapClick()) {
    case AirMapClick::Select:
      if (gSelectedAirDirective > 0 && gAirDirectiveEdit.pickingStagingBase) {
        SetDirectiveStagingBase(base);
      } else {
        SetOpenBase(OpenAirBase() == base ? 0 : base);
      }
      return false;
    case AirMapClick::Menu: gMapPopup.OpenAtCursor(PopupKind::AirBase, base); return true;
    default: return false;
  }
}

bool AirGroupCounter::OnClick() {
  switch (PendingAirMapClick()) {
    case AirMapClick::Select: ToggleAirGroupMark(openBase, group); return false;
    case AirMapClick::Menu: gMapPopup.OpenAtCursor(PopupKind::AirGroupBase, group); return true;
    case AirMapClick::Pick:
      gSelectedAirGroup = group;
      RebuildMap();
      return false;
    default: return false;
  }
}

bool RangeCircleCounter::OnClick() {
  if (PendingAirMapClick() != AirMapClick::Select || !circle) return false;
  // Unlike a click on the base counter, this never closes the base: it opens it and marks each
  // group of the circle, where a click on a group counter toggles one mark.
  SetOpenBase(circle->base);
  for (AirGroupId group : circle->groups) MarkAirGroup(circle->base, group);
  return false;
}

void AirDivCounter::BuildHoverInfo() { AirDivHoverText(div); }
void AirBaseCounter::BuildHoverInfo() { AirBaseHoverText(base); }
void AirGroupCounter::BuildHoverInfo() { AirGroupHoverText(group); }
void RangeCircleCounter::BuildHoverInfo() {
  if (circle) RangeCircleHoverText(*circle);
}

Side AirDivCounter::OwnerSide() const {
  const airDiv_c* aog = gAirDivs.Find(div);
  return aog ? aog->player : 0;
}
Side AirBaseCounter::OwnerSide() const { return gUnits.get(base).player; }
Side AirGroupCounter::OwnerSide() const { return gAirGroups.get(group).player; }
Side RangeCircleCounter::OwnerSide() const {
  return circle && !circle->groups.empty() ? gAirGroups.get(circle->groups.front()).player : 0;
}

}  // namespace qv
