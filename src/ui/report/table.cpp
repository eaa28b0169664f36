/*
 * Holds the common parts of a report table: its element lists, the attaching of extra filters, the
 * drawing of its action buttons and drop-downs, and the sharing of column objects between two
 * tables. Actions are laid out from right to left, each answering the x where the next one must
 * end.
 */
#include "ui/report/table.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_fonts.h"

namespace qv {

CRTable::CRTable(std::u16string name) : name(std::move(name)), rowFont(FONT_HEADER_SMALL) {
  for (EngGui* list : {&firstColumnCells, &cells, &headings, &filterSettings, &filterBar}) list->Reserve(10);
}

void CRTable::AttachFilterDefs(const std::vector<std::pair<int, CRFilterDef>>& definitions) {
  // at() throws for an index past the last column, so the columns have to be added first.
  for (const auto& [column, definition] : definitions) columns.at(column)->AddFilter(definition);
}

int CRSimpleFunction<CRFunction>::DrawAction(int id, ClickHandler callback, int right, int y) {
  const int x = right - TextWidth(label);
  AddTextButton(id, std::move(callback), x, y, label).Tooltip(tooltip);
  return x - 20;
}

int CRDropDownFunction<CRSimpleFunction<CRFunction>>::DrawAction(int id, ClickHandler callback, int right, int y) {
  std::vector<dropDownFuncItem> items;
  for (int choice = 0; choice < std::ssize(choices); ++choice) {
    // The id passed back carries the choice: entry 2 of an action drawn with id 500 calls back
    // with 502.
    items.push_back({choices[choice], id + choice, [callback, value = id + choice] { callback(value); }});
  }
  const int x = right - TextWidth(label);
  const ElementRef menu = AddFuncDropDown(label, id, x, y, std::move(items));
  if (menu && menu.Get()->dropDown) menu.Get()->dropDown->maxVisibleRows = 20;
  menu.Tooltip(tooltip);
  return x - 20;
}

void ShareColumns(CRTable& table, const CRTable& source) {
  // Tables that share already keep their totals and collected values.
  if (table.columns == source.columns) return;
  table.columns = source.columns;
  for (const auto& column : table.columns) {
    column->total = 0;
    column->BeginCollect();
  }
}

}  // namespace qv
