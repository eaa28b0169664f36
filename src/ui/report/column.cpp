/*
 * Draws table headings and cells and turns them into sort buttons, click buttons and drop-downs.
 * It holds the parts of the column templates that don't depend on their base class: a decorator
 * draws through its base, then passes the resulting element here to be given an id, a handler and
 * a colour.
 */
#include "ui/report/column.h"

#include "engine/gfx/fonts.h"
#include "game/text/unit_name_order.h"
#include "ui/image_ids.h"
#include "ui/report/report_handlers.h"

namespace qv {
namespace {

bool HasText(ElementRef element) {
  const EngGuiElement* e = element.Get();
  if (e == nullptr) return false;
  for (const EngGuiPart& part : e->parts) {
    if (part.type == EngGuiPart::Type::Text) return true;
  }
  return false;
}

}  // namespace

// The member heading is declared before longHeading, so it copies the parameter before the move
// empties it.
CRColumn::CRColumn(int id, std::u16string heading, int width, bool hidden)
    : id(id), heading(heading), longHeading(std::move(heading)), width(width), defaultWidth(width), hidden(hidden) {}

CRColumn::CRColumn(int id, std::u16string heading, std::u16string longHeading, int width, bool hidden)
    : id(id),
      heading(std::move(heading)),
      longHeading(std::move(longHeading)),
      width(width),
      defaultWidth(width),
      hidden(hidden) {}

// The first column lies apart from the others, which scroll sideways.
ElementRef CRColumn::DrawHeading(int x, int y, int) {
  return PlaceTextElement(id <= 0 ? kPlaceFixed : kPlaceScrolled, x, y, u" " + heading);
}

ElementRef CRColumn::DrawCell(int x, int y, int width, int, int key) {
  const ElementRef cell = key == kCrEmptyCell ? AddScrollTextFitted(x, y, width - 4, u" -")
                                              : AddScrollTextFitted(x, y, width - 4, u" %d", key);
  MarkFilteredCell();
  return cell;
}

// An empty reference, or an element with no text part, is left as it is.
void MakeCrButton(ElementRef element, int id, ClickHandler callback, Color color) {
  if (!HasText(element)) return;
  element.OnClick(id, std::move(callback)).Color(color);
}

// The tooltip is set before the early return, so unsorted headings have it too. The mark starts 2
// pixels after the text, in the room that SortMarkWidth reports.
void MakeCrSortHeading(ElementRef heading, int columnId, int sortState, const std::u16string& longHeading, int x,
                       int y) {
  const int id = kCrSortButtonBase + columnId;
  MakeCrButton(heading, id, OnCrSortButton, sortState != 0 ? GC_FILTER_ON : GC_CLICKABLE_TEXT);
  SetElementTooltip(id, u"%s ~ ~Click to toggle sort", longHeading);
  if (sortState == 0 || !heading) return;
  const int textWidth = TextWidth(heading.Get()->Text());
  AddScrollImageById(sortState == 1 ? kSortDescendingImage : kSortAscendingImage, x + textWidth + 2, y + 5);
}

ElementRef DrawCrTextCell(int x, int y, int width, const std::u16string& text) {
  return AddScrollTextFitted(x, y, width - 4, u" %s", text);
}

bool CrTextsLess(const CrTextFunction& text, int a, int b, int state) {
  return CompareUnitNames(text(a), text(b), state == 1);
}

// Row key 7 in column 12 gives the base plus 712. Column ids must stay below 100, or two cells
// could share an id.
int CrCellButtonId(int rowKey, int columnId) { return kCrCellButtonBase + rowKey * 100 + columnId; }

// With no items the cell stays plain text.
void MakeCrDropDownCell(ElementRef cell, int id, std::vector<dropDownFuncItem> items) {
  if (items.empty() || !cell) return;
  cell.WithId(id);
  AddElementFuncDropDown(cell, {}, std::move(items)).Color(GC_CLICKABLE_TEXT);
}

}  // namespace qv
