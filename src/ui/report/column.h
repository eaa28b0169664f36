#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/theme/gui_colors.h"

// A column of a Commander's Report table: its heading, the cell of a row, the order of two rows and, through the
// decorators below and in column_filters.h, text, clickable, drop-down and coloured cells and filters. A table builds
// each column as one composed object, such as CRColor<CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>>, whose
// constructor takes each decorator's own argument first, from the outside in, then the CRColumn arguments.
//
// A row is a vector of keys, one per column at the column's position, then the row's build sequence number. The key
// at position 0 is the row key, which clicks, drop-downs and row actions receive.

namespace qv {

struct CRFilterDef;

using CrTextFunction = std::function<std::u16string(int key)>;
using CrValueFunction = std::function<int(int key)>;
using CrRow = std::vector<int>;

// What a cell holds when it has nothing; it reads "-".
inline constexpr int kCrEmptyCell = INT_MIN;
// Column widths are counted in these, in pixels.
inline constexpr int kCrColumnUnitWidth = 25;

// The smallest and largest value of a range filter.
struct CrDomain {
  int minimum = 0;
  int maximum = 0;
  bool operator==(const CrDomain&) const = default;
};

class CRColumn {
 public:
  CRColumn(int id, std::u16string heading, int width, bool hidden = false);
  CRColumn(int id, std::u16string heading, std::u16string longHeading, int width, bool hidden = false);
  CRColumn(const CRColumn&) = delete;
  CRColumn& operator=(const CRColumn&) = delete;
  virtual ~CRColumn() = default;

  // Extra pixels of the heading for the sort mark and the filter button.
  virtual int SortMarkWidth() const { return 0; }
  virtual int FilterButtonWidth() const { return 0; }
  // Colours the element just added while a filter of the column is on.
  virtual void MarkFilteredCell() {}
  // Both answer the element added (the first line of a cell of several).
  virtual ElementRef DrawHeading(int x, int y, int width);
  virtual ElementRef DrawCell(int x, int y, int width, int lineHeight, int key);

  // Filters: see column_filters.h.
  virtual void AddFilter(const CRFilterDef&) {}
  virtual void ClearFilters() {}
  virtual void ClearFilter(int) {}
  virtual void ToggleFilterEntry(int, int) {}
  virtual void ToggleFilterAll(int) {}
  virtual int DrawActiveFilters(int, int) { return 0; }
  virtual void CollectValue(int, bool) {}
  virtual int FilterSettingsLines() const { return 0; }
  virtual int DrawFilterSettings(int, int, int) { return 0; }
  virtual void DrawQuickFilters(int, int, int&, int&, int&, int) {}
  virtual bool FilterSettingsShown() const { return false; }
  virtual bool ToggleFilterSettings() { return false; }
  virtual void HideFilterSettings() {}
  virtual void BeginCollect() {}
  virtual void QuickToggle(int) {}
  virtual bool PassesFilters(int) { return true; }
  virtual void MarkQuickFilterCell(ElementRef, int) {}
  virtual CrDomain FilterDomain(int) const { return {}; }
  virtual void SetFilterRange(int, int, int) {}
  virtual std::u16string FilterText(int) const { return {}; }
  virtual void SetFilterText(int, std::u16string) {}
  virtual void SetCustomSelection(int) {}
  virtual void AccumulateCustom(int) {}
  virtual void PinQuickFilters(int) {}

  // Sorting: 0 unsorted, 1 descending, 2 ascending.
  virtual void CycleSort() {}
  virtual void ClearSort() {}
  virtual int SortState() const { return 0; }
  // Whether key a goes before key b in that state.
  virtual bool SortLess(int, int, int) const { return false; }
  // Whether SortLess orders the cell texts by the unit-name order, so that a sort may make each text once.
  virtual bool SortsByText() const { return false; }

  // What a click on a cell does, with the row key; its answer goes back to the screen.
  virtual int ClickCell(int) { return 0; }
  virtual void MakeCellClickable(ElementRef, int) {}
  virtual void MakeCellDropDown(ElementRef, int) {}
  virtual void ColorCell(int) {}
  // Lines of the cell drawn last.
  virtual int CellLines() const { return 1; }
  // Empty for a column of plain numbers.
  virtual CrTextFunction TextFunction() const { return {}; }

  // Shown when the table shows it, unless the player hid it (the first column is always shown).
  bool IsShown(bool showHidden) const { return id == 0 || (width > 0 && (showHidden || !hidden)); }

  int id;
  std::u16string heading;
  std::u16string longHeading;
  int headingWidth = 0;  // pixels, measured once
  int width;             // units; 0 where this table variant leaves the column out
  int defaultWidth;
  bool hidden;
  int total = 0;  // of the keys of the rows shown in the last pass
  // Across the headings' list, where this pass drew the heading's text; empty when it drew none. The cells go with it
  // at the sides, so that no column shows its figures without its name.
  std::optional<std::pair<int, int>> headingSpan;
};

// Makes the element a button of the screen when it has a text, in the clickable look.
void MakeCrButton(ElementRef element, int id, ClickHandler callback, Color color);

template <class Base>
class CRSort : public Base {
 public:
  template <class... Args>
  explicit CRSort(Args&&... args) : Base(std::forward<Args>(args)...) {}

  int SortMarkWidth() const override { return sortState != 0 ? 12 : 0; }
  ElementRef DrawHeading(int x, int y, int width) override;
  void CycleSort() override { sortState = sortState + 1 == 3 ? 0 : sortState + 1; }
  void ClearSort() override { sortState = 0; }
  int SortState() const override { return sortState; }
  bool SortLess(int a, int b, int state) const override { return state == 1 ? a > b : a < b; }

  std::uint8_t sortState = 0;
};

// Adds the sort button to a heading just drawn.
void MakeCrSortHeading(ElementRef heading, int columnId, int sortState, const std::u16string& longHeading, int x,
                       int y);

template <class Base>
ElementRef CRSort<Base>::DrawHeading(int x, int y, int width) {
  const ElementRef heading = Base::DrawHeading(x, y, width);
  MakeCrSortHeading(heading, this->id, sortState, this->longHeading, x, y);
  return heading;
}

// The text of a code in a table of names; `otherwise` for a code beyond the table.
template <std::size_t N>
std::u16string CrCodeText(const std::array<std::u16string_view, N>& names, int code,
                          std::u16string_view otherwise = u"-") {
  return std::u16string(code >= 0 && code < static_cast<int>(N) ? names[code] : otherwise);
}
inline std::u16string YesNo(int value) { return value != 0 ? u"Yes" : u"No"; }

// Cells of one line of text.
template <class Base>
class CRStr : public Base {
 public:
  template <class... Args>
  explicit CRStr(CrTextFunction text, Args&&... args)
      : Base(std::forward<Args>(args)...), textFunction(std::move(text)) {}

  ElementRef DrawCell(int x, int y, int width, int lineHeight, int key) override;
  bool SortLess(int a, int b, int state) const override;
  bool SortsByText() const override { return true; }
  CrTextFunction TextFunction() const override { return textFunction; }

  CrTextFunction textFunction;
};

ElementRef DrawCrTextCell(int x, int y, int width, const std::u16string& text);
bool CrTextsLess(const CrTextFunction& text, int a, int b, int state);

template <class Base>
ElementRef CRStr<Base>::DrawCell(int x, int y, int width, int, int key) {
  return DrawCrTextCell(x, y, width, textFunction(key));
}

template <class Base>
bool CRStr<Base>::SortLess(int a, int b, int state) const {
  return CrTextsLess(textFunction, a, b, state);
}

// Cells whose text "~" breaks into lines.
template <class Base>
class CRMLStr : public Base {
 public:
  template <class... Args>
  explicit CRMLStr(CrTextFunction text, Args&&... args)
      : Base(std::forward<Args>(args)...), textFunction(std::move(text)) {}

  ElementRef DrawCell(int x, int y, int width, int lineHeight, int key) override;
  bool SortLess(int a, int b, int state) const override { return CrTextsLess(textFunction, a, b, state); }
  bool SortsByText() const override { return true; }
  int CellLines() const override { return lineCount; }
  CrTextFunction TextFunction() const override { return textFunction; }

  CrTextFunction textFunction;
  int lineCount = 0;
};

template <class Base>
ElementRef CRMLStr<Base>::DrawCell(int x, int y, int width, int lineHeight, int key) {
  const std::u16string text = textFunction(key);
  lineCount = 0;
  ElementRef first;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'~', start);
    const ElementRef line = DrawCrTextCell(x, y + lineHeight * lineCount, width, text.substr(start, end - start));
    if (lineCount == 0) first = line;
    this->MarkFilteredCell();
    ++lineCount;
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
  return first;
}

// Cells that act on their row when clicked.
using CrClickFunction = int (*)(int rowKey);

template <class Base>
class CRClickFunc : public Base {
 public:
  template <class... Args>
  explicit CRClickFunc(CrClickFunction click, Args&&... args)
      : Base(std::forward<Args>(args)...), clickFunction(click) {}

  int ClickCell(int rowKey) override { return clickFunction(rowKey); }
  void MakeCellClickable(ElementRef cell, int rowKey) override;

  CrClickFunction clickFunction;
};

int CrCellButtonId(int rowKey, int columnId);
void OnCrCellClick(int id);

template <class Base>
void CRClickFunc<Base>::MakeCellClickable(ElementRef cell, int rowKey) {
  MakeCrButton(cell, CrCellButtonId(rowKey, this->id), OnCrCellClick, GC_CLICKABLE_TEXT);
}

// Cells that open a drop-down of what can be done with their row.
using CrItemsFunction = std::function<std::vector<dropDownFuncItem>(int rowKey)>;

template <class Base>
class CRDropFunc : public Base {
 public:
  template <class... Args>
  explicit CRDropFunc(CrItemsFunction items, Args&&... args)
      : Base(std::forward<Args>(args)...), itemsFunction(std::move(items)) {}

  void MakeCellDropDown(ElementRef cell, int rowKey) override;

  CrItemsFunction itemsFunction;
};

void MakeCrDropDownCell(ElementRef cell, int id, std::vector<dropDownFuncItem> items);

template <class Base>
void CRDropFunc<Base>::MakeCellDropDown(ElementRef cell, int rowKey) {
  MakeCrDropDownCell(cell, CrCellButtonId(rowKey, this->id), itemsFunction(rowKey));
}

// Cells coloured by their key: the function colours the current element.
using CrColorFunction = std::function<void(int key)>;

template <class Base>
class CRColor : public Base {
 public:
  template <class... Args>
  explicit CRColor(CrColorFunction color, Args&&... args)
      : Base(std::forward<Args>(args)...), colorFunction(std::move(color)) {}

  void ColorCell(int key) override { colorFunction(key); }

  CrColorFunction colorFunction;
};

}  // namespace qv
