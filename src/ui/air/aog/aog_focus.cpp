/*
 * Moves the focus of the air detail display to an AOG and switches that display on, folds the AOG
 * list, and adds AOG emblems to the elements being built. The two click handlers end with
 * RebuildMap, which shows the changed state.
 */
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "ui/air/aog/aog_panel_parts.h"
#include "ui/air/aog_view_state.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"

namespace qv {

void AddAirDivEmblem(const airDiv_c& div, const Rect& rect, Color colour) {
  const int emblem = LoadAirDivSymbolArt(div.Id());
  if (emblem <= 0) return;
  AddText(0, 0, u"");
  AddElement(kPlaceFixed, rect.left, rect.top);
  AddImageToElement(emblem, rect.left, rect.top, rect.right, rect.bottom, colour);
}

void FocusCurrentAirDiv() {
  if (const AirDivId current = CurrentAirDiv(); current != 0) {
    FocusAirDiv(current);
    gAirUnitDetailMode = true;
    return;
  }
  // With no AOG selected, 0 goes to FocusAirDiv, and the detail mode is set only if some AOG has
  // the focus afterwards.
  FocusAirDiv(0);
  if (FocusedAirDiv() != 0) gAirUnitDetailMode = true;
}

void FocusAirDivFromRow(int id) {
  if (id >= 500000) {
    FocusCurrentAirDiv();
  } else {
    FocusAirDiv(id);
  }
  gAirUnitDetailMode = true;
  RebuildMap();
}

void ToggleCollapseSubAirDivs() {
  gCollapseSubAirDivs = !gCollapseSubAirDivs;
  RebuildMap();
}

}  // namespace qv
