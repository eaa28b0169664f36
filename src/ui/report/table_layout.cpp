#include "ui/report/table_layout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "ui/image_ids.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_handlers.h"
#include "ui/shell/screen_layout.h"

namespace qv {
namespace {

int ScaledWidth(CRColumn& column, int factor) {
  return static_cast<int>(static_cast<long long>(factor) * CrColumnNaturalWidth(column, kCrColumnUnitWidth) / 10000);
}

Color RowSeparatorColor() { return gGame.side == kSideSoviet ? GC_SOVIET_ROW_LIGHT : GC_AXIS_ROW_LIGHT; }

// The list that a column's heading or cells go to: the first column stands apart from the rest.
EngGui& ListOf(int column, EngGui& first, EngGui& others) { return column == 0 ? first : others; }

// Answers the lines of the highest cell. Hidden columns still feed their custom counts.
int DrawRowCells(CRTable& table, const CrRow& row, int rowIndex, int x, int y, int lineHeight, int factor) {
  const int key = row.at(table.KeyColumn());
  int lines = 1;
  int across = 0;
  for (int i = 0; i < std::ssize(table.columns); ++i) {
    CRColumn& column = *table.columns[i];
    if (column.IsShown(table.columnConfigShown)) {
      const ScopedElementList target(ListOf(i, table.firstColumnCells, table.cells));
      const int first = CurrentElementList()->Count();
      const int width = ScaledWidth(column, factor);
      const ElementRef cell = column.DrawCell(x + across, y, width, lineHeight, row[i]);
      column.MarkQuickFilterCell(cell, rowIndex);
      column.MakeCellClickable(cell, key);
      column.MakeCellDropDown(cell, key);
      column.ColorCell(row[i]);
      if (i != 0 && column.headingSpan) {
        CurrentElementList()->KeepAcross(first, column.headingSpan->first, column.headingSpan->second);
      }
      lines = std::max(lines, column.CellLines());
      across += width;
    }
    column.AccumulateCustom(key);
  }
  return lines;
}

// Across the row, which ends with its last column: a line out to the screen's edge would widen what the cells scroll
// over, and show a scroll bar for nothing.
void AddRowSeparator(CRTable& table, int x, int y, int first, int right) {
  {
    const ScopedElementList target(table.firstColumnCells);
    AddLineEx(x, y, x + first + 10, y, RowSeparatorColor(), 1, kPlaceScrolled);
  }
  const ScopedElementList target(table.cells);
  AddLineEx(x + first - 10, y, right, y, RowSeparatorColor(), 1, kPlaceScrolled);
}

// The first cells of a row, each list's first element from `firstCells` on, carry the row's text for its bands.
void KeepRowBandsWithCells(CRTable& table, std::pair<int, int> firstCells) {
  for (const ElementRef& band : table.rowBands) {
    EngGui* list = band.List();
    band.BandOf({list, list == &table.firstColumnCells ? firstCells.first : firstCells.second});
  }
  table.rowBands.clear();
}

// An empty cell adds nothing; a total past the int range wraps rather than overflowing.
void AddToTotal(CRColumn& column, int key) {
  if (key == kCrEmptyCell) return;
  column.total = static_cast<int>(static_cast<std::uint32_t>(column.total) + static_cast<std::uint32_t>(key));
}

// The heading's text across the cells' list, which scrolls sideways with the headings' own.
std::optional<std::pair<int, int>> HeadingSpan(ElementRef heading, const CRTable& table) {
  const EngGuiElement* element = heading.Get();
  if (element == nullptr || heading.List() != &table.headings) return std::nullopt;
  const int shift = table.headings.ViewRect().left - table.cells.ViewRect().left;
  return std::pair{element->bounds.left + shift, element->bounds.right + shift};
}

int ShownWidth(CRTable& table, int factor) {
  int width = 0;
  for (const auto& column : table.columns) {
    if (column->IsShown(table.columnConfigShown)) width += ScaledWidth(*column, factor);
  }
  return width;
}

}  // namespace

int CrColumnNaturalWidth(CRColumn& column, int unit) {
  if (column.headingWidth <= 0) column.headingWidth = TextWidth(column.heading);
  return std::max(unit * column.width, column.headingWidth + column.SortMarkWidth() + column.FilterButtonWidth());
}

int CrColumnScale(CRTable& table, int unit, int available) {
  if (table.columns.empty()) return 10000;
  long long sum = 0;
  for (const auto& column : table.columns) {
    if (column->IsShown(table.columnConfigShown)) sum += CrColumnNaturalWidth(*column, unit);
  }
  if (sum > 0 && sum < available) return static_cast<int>(available * 10000LL / sum);
  return 10000;
}

int CrPanelHeight() { return gCurrentPanel != nullptr ? gCurrentPanel->height : 0; }

bool RowPassesCrFilters(const CRTable& table, const CrRow& row) {
  for (int i = 0; i < std::ssize(table.columns); ++i) {
    if (!table.columns[i]->PassesFilters(row[i])) return false;
  }
  return true;
}

bool AnyCrFilterSettingsShown(const CRTable& table) {
  return std::ranges::any_of(table.columns, [](const auto& column) { return column->FilterSettingsShown(); });
}

int DrawCrHeadingRow(CRTable& table, int x, int y, int lineHeight) {
  if (table.columns.empty()) return 0;
  const int factor = CrColumnScale(table, kCrColumnUnitWidth, gLayout.width - x - 15);
  LinkScroll(table.headings, table.cells, kScrollHorizontal);
  EngGui& panelList = *CurrentElementList();
  int sum = 0;
  for (const auto& column : table.columns) {
    if (!column->IsShown(table.columnConfigShown)) continue;
    const ScopedElementList target(ListOf(column->id, panelList, table.headings));
    const int width = ScaledWidth(*column, factor);
    const ElementRef heading = column->DrawHeading(x + sum, y, width);
    column->headingSpan = HeadingSpan(heading, table);
    if (table.columnConfigShown && column->id != 0) {
      AddScrollImageButton(ImageSlotById(CheckImage(gGame.side, !column->hidden)), kCrColumnToggleBase + column->id,
                           OnCrColumnToggle, x + sum, y + lineHeight);
    }
    // The sort mark, the filter icon and the check box go with the heading's text: none is left standing without it
    // where the text scrolls under the first column, while at the right edge the text stays as long as it fits.
    if (column->id != 0 && heading) CurrentElementList()->KeepWith(heading.Index() + 1, heading.Index());
    sum += width;
  }
  {
    // From the first column's drawn width, as the cells: stretched columns would otherwise give the headings more
    // to scroll than the cells, and the two would slide apart.
    const ScopedElementList target(table.headings);
    SetScrollArea(kScrollHorizontal, x + ScaledWidth(*table.columns.front(), factor), y, gLayout.width - 15,
                  CrPanelHeight() - 40);
  }
  const int configImage = table.columnConfigShown ? kGroupOpenImage : kGroupClosedImage;
  const ElementRef config =
      AddImageButtonSlot(ImageSlotById(configImage), kCrColumnConfigButton, OnCrColumnConfigButton, x - 24, y - 2);
  if (table.columnConfigShown) {
    config.Tooltip(u"Hide column config");
    AddText(x - 5, y + lineHeight, u"show/hide columns").Color(GC_INACTIVE);
    return y + lineHeight * 3;
  }
  config.Tooltip(u"Expand to hide/unhide columns");
  return y + lineHeight;
}

int DrawCrFilterSettings(CRTable& table, int x, int y, int lineHeight, int lines) {
  if (!AnyCrFilterSettingsShown(table)) return y;
  const ScopedElementList target(table.filterSettings);
  const int bandY = y + lineHeight * lines / 2 + 1;
  AddLine(20, bandY, gLayout.width - 20, bandY, kCrSettingsBandColor, lineHeight * lines);
  AddLine(20, y - 1, gLayout.width - 20, y - 1, GC_CLICKED_TEXT, 1);
  int sum = 0;
  for (const auto& column : table.columns) {
    if (column->IsShown(table.columnConfigShown)) sum += column->DrawFilterSettings(80, y, lineHeight);
  }
  SetScrollArea(kScrollBoth, x - 5, y, gLayout.width - 15, y + sum);
  return y + sum;
}

void DrawCrRows(CRTable& table, int x, int y, int lineHeight) {
  if (table.columns.empty()) return;
  table.visibleRows = 0;
  LinkScroll(table.firstColumnCells, table.cells, kScrollVertical);
  const int factor = CrColumnScale(table, kCrColumnUnitWidth, gLayout.width - x - 15);
  const int first = ScaledWidth(*table.columns.front(), factor);
  const int right = x + ShownWidth(table, factor);
  const int firstRow = table.page * kCrRowsPerPage;
  int offset = 0;
  for (int r = 0; r < std::ssize(table.rows); ++r) {
    const CrRow& row = table.rows[r];
    const bool passes = RowPassesCrFilters(table, row);
    for (int i = 0; i < std::ssize(table.columns); ++i) table.columns[i]->CollectValue(row[i], passes);
    if (!passes) continue;
    for (int i = 0; i < std::ssize(table.columns); ++i) AddToTotal(*table.columns[i], row[i]);
    ++table.visibleRows;
    // Both ends count, so the last row of a page starts the next one too.
    if (table.visibleRows < firstRow || table.visibleRows > firstRow + kCrRowsPerPage) continue;
    table.DrawRowExtras(x, y, first, lineHeight, offset, row);
    SelectFont(table.rowFont);
    AddRowSeparator(table, x, y + offset + 1, first, right);
    const std::pair firstCells{table.firstColumnCells.Count(), table.cells.Count()};
    const int lines = DrawRowCells(table, row, r, x, y + offset, lineHeight, factor);
    KeepRowBandsWithCells(table, firstCells);
    offset += lines * lineHeight;
  }
  {
    const ScopedElementList target(table.firstColumnCells);
    SetScrollArea(kScrollVertical, x, y, x + first, CrPanelHeight() - 170);
  }
  const ScopedElementList target(table.cells);
  SetScrollArea(kScrollBoth, x + first, y, gLayout.width - 15, CrPanelHeight() - 170);
}

}  // namespace qv
