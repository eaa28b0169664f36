/*
 * Small helpers that the displays use to place rows of text, the exit button and a picker's title,
 * and the dispatch for lists that are drawn rather than built. Positions are in pixels, and text
 * takes whatever font was selected last.
 */
#include "ui/map/displays/display_parts.h"

#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "ui/map/detail_area.h"
#include "ui/map/displays/air_group_tabs.h"
#include "ui/map/displays/displays.h"
#include "ui/map/input/selection.h"
#include "ui/widgets/controls.h"

namespace qv {

void AddCells(int y, std::initializer_list<DisplayCell> cells) {
  for (const DisplayCell& cell : cells) AddText(cell.x, y, cell.text);
}

void AddScrollCells(int y, std::initializer_list<DisplayCell> cells) {
  for (const DisplayCell& cell : cells) AddScrollText(cell.x, y, cell.text);
}

void AddDisplayExit(int x, std::u16string_view tooltip, ClickHandler leave) {
  constexpr int kY = 145;
  // An empty handler counts as false and is replaced by the one that cancels the selection.
  AddExitButton(x, kY, leave ? std::move(leave) : ClickHandler(CancelSelectionAndRedraw), tooltip);
}

void AddPickerTitle(std::u16string_view title, std::u16string_view subject) {
  const int line = SelectLineFont(FONT_SMALL);
  AddText(110, 170, title);
  // The medium font stays selected on return, so the caller has to choose its own before adding
  // rows.
  SelectFont(FONT_MEDIUM);
  AddText(110, 170 + line, subject);
}

std::u16string Figure(int value) { return Format(u"%d", value); }

int ElementsInPool(ElementId element) {
  // The element's own nation picks the row in both tables.
  const NationId nation = gGroundElements[element].nat;
  return gGroundPools[nation][element] + gElementReturns[nation][element];
}

void DrawDisplayLists() {
  const DetailDisplay display = CurrentDetailDisplay();
  if (display == DetailDisplay::AirUnit) DrawAirGroupTabList();
  if (display == DetailDisplay::UnitBuild) DrawUnitBuildColumn();
}

}  // namespace qv
