#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "engine/gui/element_list.h"
#include "ui/report/column.h"
#include "ui/report/filters.h"

// A table of the Commander's Report: columns, rows that a subclass builds from the game records, and row actions,
// buttons and drop-downs above the table that act on every row the filters let through.

namespace qv {

// What a row action does, in three phases: 0 once before the rows, with row key 0, where setting the choice below 0
// cancels; 1 for each selected row; 2 once after them.
using CrActionFunction = void (*)(int rowKey, int& choice, std::uint8_t phase);

class CRFunction {
 public:
  CRFunction(std::u16string label, std::u16string tooltip) : label(std::move(label)), tooltip(std::move(tooltip)) {}
  CRFunction(const CRFunction&) = delete;
  CRFunction& operator=(const CRFunction&) = delete;
  virtual ~CRFunction() = default;

  // Laid out leftwards from `right`; answers where the next action ends.
  virtual int DrawAction(int id, ClickHandler callback, int right, int y) = 0;
  virtual void InvokeAction(int rowKey, int& choice, std::uint8_t phase) = 0;

  std::u16string label;
  std::u16string tooltip;
};

template <class Base>
class CRSimpleFunction;

// A text button.
template <>
class CRSimpleFunction<CRFunction> : public CRFunction {
 public:
  CRSimpleFunction(CrActionFunction action, std::u16string label, std::u16string tooltip)
      : CRFunction(std::move(label), std::move(tooltip)), actionFunction(action) {}

  int DrawAction(int id, ClickHandler callback, int right, int y) override;
  void InvokeAction(int rowKey, int& choice, std::uint8_t phase) override { actionFunction(rowKey, choice, phase); }

  CrActionFunction actionFunction;
};

template <class Base>
class CRDropDownFunction;

// A drop-down of up to 20 choices; the choice goes to the action.
template <>
class CRDropDownFunction<CRSimpleFunction<CRFunction>> : public CRSimpleFunction<CRFunction> {
 public:
  CRDropDownFunction(std::vector<std::u16string> choices, CrActionFunction action, std::u16string label,
                     std::u16string tooltip)
      : CRSimpleFunction(action, std::move(label), std::move(tooltip)), choices(std::move(choices)) {}

  int DrawAction(int id, ClickHandler callback, int right, int y) override;

  std::vector<std::u16string> choices;
};

using CrActionButton = CRSimpleFunction<CRFunction>;
using CrActionDropDown = CRDropDownFunction<CRSimpleFunction<CRFunction>>;

class CRTable {
 public:
  explicit CRTable(std::u16string name);
  CRTable(const CRTable&) = delete;
  CRTable& operator=(const CRTable&) = delete;
  virtual ~CRTable() = default;

  // The position of the row key in a row.
  virtual int KeyColumn() const { return 0; }
  // Anything a table draws before a row, such as a group's header; moves `rowOffset` down past it.
  virtual void DrawRowExtras(int, int, int, int, int&, const CrRow&) {}
  // Calls AddRow for each record of the table, its sequence number last.
  virtual void BuildRows() = 0;
  // Kept with the hidden columns in the configuration file.
  virtual std::int32_t TableId() const = 0;
  virtual void DrawCaption(int x, int y) = 0;

  void AddRow(CrRow row) { rows.push_back(std::move(row)); }
  // Each pair gives a column index and a filter for it.
  void AttachFilterDefs(const std::vector<std::pair<int, CRFilterDef>>& definitions);

  // Adds a column built as Stack from the arguments, with the next id.
  template <class Stack, class... Args>
  Stack& AddColumn(Args&&... args) {
    auto column = std::make_shared<Stack>(std::forward<Args>(args)...);
    Stack& added = *column;
    columns.push_back(std::move(column));
    return added;
  }
  int NextColumnId() const { return static_cast<int>(columns.size()); }

  int page = 0;
  bool rowsDirty = true;
  std::u16string name;
  std::vector<std::shared_ptr<CRColumn>> columns;
  std::vector<CrRow> rows;
  std::vector<std::shared_ptr<CRFunction>> actions;
  bool hideOptionalColumns = true;
  bool showQuickFilters = true;

  EngGui firstColumnCells;
  EngGui cells;
  EngGui headings;
  EngGui filterSettings;
  EngGui filterBar;

  // The colour bands that the row extras put behind the row about to be drawn: each goes with the row's first cell in
  // its list, so neither is shown at the head or foot of the rows without the other.
  std::vector<ElementRef> rowBands;

  int rowFont;
  bool columnConfigShown = false;
  int visibleRows = 0;
};

// Makes `table` show the column objects of `source`, so that both share sorts, filters and hidden flags. Columns
// that `table` did not show yet start this pass afresh, as the screen starts those it already had.
void ShareColumns(CRTable& table, const CRTable& source);

}  // namespace qv
