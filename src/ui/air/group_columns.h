#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/click_handler.h"
#include "game/data/ids.h"

// The columns of the air group list of the reserve transfer panel: each has a heading button that cycles its sort,
// a value for an air group and, for three of the numbers, a from-to filter set by two prompts.

namespace qv {

// A filter of a numeric column: the values seen in the list and the range that passes.
struct groupColRange_s {
  int min = INT_MAX;  // empty while max < min
  int max = INT_MIN;
  int from = INT_MIN;  // INT_MIN: off
  int to = INT_MAX;
  std::u16string label;
  int column = 0;

  bool IsActive() const { return from != INT_MIN; }
  bool HasValues() const { return min != INT_MAX; }
  void Clear();
  // Values at either end of the int range are no values.
  void Collect(int value);
  // Each bound is held to the values seen; a FROM above TO passes nothing.
  void SetRange(int lower, int upper);
};

// What the list's buttons do, which the panel that shows it decides, and its aircraft model filter.
struct GroupListActions {
  ClickHandler sortHeading;     // heading of column c: c + 10
  ClickHandler resetFilter;     // a filtered cell of column c: c + 200
  ClickHandler promptFilter;    // the range of column c: c + 1000
  ClickHandler toggleAircraft;  // the aircraft of group g in column c: c + g * 10 + 200,000
  std::function<bool()> aircraftFiltered;
};

class groupCol {
 public:
  groupCol(int column, std::u16string heading, int x, const GroupListActions& actions)
      : column(column), heading(std::move(heading)), x(x), actions(actions) {}
  groupCol(const groupCol&) = delete;
  groupCol& operator=(const groupCol&) = delete;
  virtual ~groupCol() = default;

  virtual bool SortLess(AirGroupId a, AirGroupId b) const { return a < b; }
  // Unsorted, descending, ascending, and round again.
  virtual void CycleSort() { sortState = sortState + 1 == 3 ? 0 : sortState + 1; }
  virtual void CollectValue(AirGroupId) {}
  virtual void ResetFilter() {}
  virtual groupColRange_s* Filter() const { return nullptr; }
  // The filter's caption and its range button; the size they take.
  virtual Size DrawFilter(int, int, int) { return {}; }
  virtual bool PassesFilter(AirGroupId) const { return true; }
  virtual void DrawHeading(int y);
  virtual void DrawCell(AirGroupId group, int y) = 0;

  int column;
  std::u16string heading;
  int x;
  std::uint8_t sortState = 0;

 protected:
  GroupListActions actions;
};

class groupColNum : public groupCol {
 public:
  using Value = std::function<std::int32_t(AirGroupId)>;

  groupColNum(int column, std::u16string heading, int x, Value value, const GroupListActions& actions)
      : groupCol(column, std::move(heading), x, actions), value(std::move(value)) {}
  // Empties the range's values.
  groupColNum(int column, std::u16string heading, int x, Value value, groupColRange_s* range,
              const GroupListActions& actions);

  bool SortLess(AirGroupId a, AirGroupId b) const override;
  void CollectValue(AirGroupId group) override;
  void ResetFilter() override;
  groupColRange_s* Filter() const override { return range; }
  Size DrawFilter(int x, int y, int lineHeight) override;
  bool PassesFilter(AirGroupId group) const override;
  void DrawCell(AirGroupId group, int y) override;

  Value value;
  groupColRange_s* range = nullptr;
};

class groupColStr : public groupCol {
 public:
  using Value = std::function<std::u16string(AirGroupId)>;

  groupColStr(int column, std::u16string heading, int x, Value value, const GroupListActions& actions)
      : groupCol(column, std::move(heading), x, actions), value(std::move(value)) {}

  bool SortLess(AirGroupId a, AirGroupId b) const override;
  void DrawCell(AirGroupId group, int y) override;

  Value value;
};

// Texts whose cells set or clear the list's aircraft model filter.
class groupColClickFilter : public groupColStr {
 public:
  using groupColStr::groupColStr;

  void DrawCell(AirGroupId group, int y) override;
};

using GroupColumns = std::vector<std::unique_ptr<groupCol>>;

// "Experience", "Morale" and "Rdy %", for the columns 3, 4 and 5.
std::array<groupColRange_s, 3> MakeAirGroupListRanges();
// The eight columns, from "Air Group" to "Max"; the ranges are emptied.
GroupColumns MakeAirGroupListColumns(std::array<groupColRange_s, 3>& ranges, const GroupListActions& actions);

// The short class of the group's aircraft, "-F" after "FB" for a group trained as fighters.
std::u16string AirGroupClassText(AirGroupId group);
// Ready aircraft in percent of the authorised number.
int AirGroupReadyPercent(AirGroupId group);

// What the list's buttons do with their ids. Each answers whether anything changed.
bool CycleGroupColumnSort(GroupColumns& columns, int id);
bool PromptGroupColumnRange(GroupColumns& columns, int id);
bool ResetGroupColumnRange(GroupColumns& columns, int id, const std::vector<AirGroupId>& groups);

}  // namespace qv
