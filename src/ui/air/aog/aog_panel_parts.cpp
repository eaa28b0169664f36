// What the AOG panel and the AOG detail box share.

#include "ui/air/aog/aog_panel_parts.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "ui/air/aog_view_state.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"

namespace qv {

// The band is one thick line drawn along its own middle: with a text height of 14 it runs at y + 8
// and is 16 thick, so it covers y to y + 16. FONT_HEADER stays selected afterwards.
ElementRef AddSubAirDivBand(int x, int y, int width, Color colour) {
  SelectFont(FONT_HEADER);
  const int h = TextHeight();
  return AddLineEx(x, y + 1 + h / 2, x + width, y + 1 + h / 2, colour, h + 2, kPlaceScrolled);
}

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
  FocusAirDiv(0);
  // Stepping back may leave nothing focused, so here the detail mode is turned on only when an AOG
  // is there to show.
  if (FocusedAirDiv() != 0) gAirUnitDetailMode = true;
}

// Ids from 500,000 on are a marker and are not looked up: 500,007 shows the current AOG, 499,999
// that very id.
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
