/*
 * Lays out a table of integer rows and remembers by which column and in which direction to sort
 * it. Setup rebuilds the elements on each call: headings, sorted rows, then the scroll area. A
 * click on a heading changes just the remembered order and invalidates the window, so the rows
 * move when Setup runs again. SetColumns has to come before Setup, which reads the columns, fonts
 * and row height from it.
 */
#include "ui/widgets/sort_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

// A row too short for the column counts as 0 there, so rows of uneven length still sort.
int CellOf(const SortList::Row& row, int column) { return column < std::ssize(row) ? row[column] : 0; }

// Works out each row's key once, since a text may be costly to make.
template <class KeyOf>
void SortByKey(std::vector<SortList::Row>& rows, bool descending, KeyOf keyOf) {
  std::vector<std::pair<decltype(keyOf(rows.front())), SortList::Row>> keyed;
  keyed.reserve(rows.size());
  for (SortList::Row& row : rows) {
    auto key = keyOf(row);
    keyed.emplace_back(std::move(key), std::move(row));
  }
  // Descending swaps the operands instead of reversing the result, so rows with equal keys keep
  // their given order both ways.
  std::ranges::stable_sort(
      keyed, [descending](const auto& a, const auto& b) { return descending ? b.first < a.first : a.first < b.first; });
  std::ranges::transform(keyed, rows.begin(), [](auto& entry) { return std::move(entry.second); });
}

}  // namespace

void SortList::SetColumns(std::vector<Column> columns, int headingFont, int rowFont, int rowHeight) {
  columns_ = std::move(columns);
  headingFont_ = headingFont;
  rowFont_ = rowFont;
  rowHeight_ = rowHeight;
}

void SortList::Setup(const Rect& area, std::vector<Row> rows, int groupColumn, GroupPainter header,
                     FooterPainter footer) {
  if (gCurrentPanel == nullptr) return;
  elements_.Reset(gCurrentPanel->window, gCurrentPanel->Bounds());
  if (gEngGuiData.styleHook) gEngGuiData.styleHook(elements_);
  const ScopedElementList target(elements_, BuilderOrigin());
  AddHeadings(area.top);
  Sort(rows);

  int y = area.top + rowHeight_;
  // Starts empty, so the first row with a group value gets a header. Rows are not gathered by
  // group: values 1, 2, 1 give three headers.
  std::optional<int> group;
  for (const Row& row : rows) {
    if (header && groupColumn >= 0 && groupColumn < std::ssize(row) && group != row[groupColumn]) {
      group = row[groupColumn];
      y += rowHeight_ * header(*group, area.left, y, rowHeight_);
    }
    AddCells(row, y);
    y += rowHeight_ * (1 + (footer ? footer(area.left, y, rowHeight_, row) : 0));
  }
  // Starts one row down, which leaves the headings outside the scrolling part.
  SetScrollArea(kScrollVertical, area.left, area.top + rowHeight_, area.right, area.bottom);
}

void SortList::AddHeadings(int y) {
  SelectFont(headingFont_);
  for (int index = 0; index < std::ssize(columns_); ++index) {
    const Column& column = columns_[index];
    if (column.x <= 0) continue;
    // The handler holds a pointer to this list, which must neither move nor die while the button
    // can be clicked.
    AddTextButton(
        kAutoId, [this, index] { OnSortHeading(index); }, column.x, y, column.title);
    if (index != sortColumn_ || order_ == Order::Given) continue;
    AddImageById(order_ == Order::Descending ? kSortDescendingImage : kSortAscendingImage,
                 column.x + TextWidth(column.title) + 2, y + 5);
  }
}

void SortList::OnSortHeading(int column) {
  // Another column starts descending; further clicks on it give ascending, the given order, then
  // descending again.
  if (std::exchange(sortColumn_, column) != column || order_ == Order::Given) {
    order_ = Order::Descending;
  } else {
    order_ = order_ == Order::Descending ? Order::Ascending : Order::Given;
  }
  if (const EngGuiInfo_s* panel = PanelOfWindow(elements_.window)) InvalidateWindow(panel->key);
}

void SortList::Sort(std::vector<Row>& rows) const {
  // The remembered column can lie past the end once SetColumns has installed fewer columns.
  if (order_ == Order::Given || sortColumn_ >= std::ssize(columns_)) return;
  const Column& column = columns_[sortColumn_];
  const bool descending = order_ == Order::Descending;
  // Sorted as text, "10" comes before "9"; sortByNumber avoids that.
  if (column.format && !column.sortByNumber) {
    SortByKey(rows, descending, [&](const Row& row) { return column.format(CellOf(row, sortColumn_)); });
  } else {
    SortByKey(rows, descending, [&](const Row& row) { return CellOf(row, sortColumn_); });
  }
}

void SortList::AddCells(const Row& row, int y) const {
  SelectFont(rowFont_);
  for (std::size_t index = 0; index < std::min(columns_.size(), row.size()); ++index) {
    const Column& column = columns_[index];
    if (column.x > 0) AddScrollText(column.x, y, column.format ? column.format(row[index]) : Format(u"%d", row[index]));
  }
}

}  // namespace qv
