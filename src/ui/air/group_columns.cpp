/*
 * Builds the eight columns of the air group list, draws their cells, headings and filters, and
 * answers their buttons. CollectValue widens a column's range over the groups seen, and
 * PassesFilter tests a group against the from-to bounds. The button ids encode the column number,
 * which the functions at the end turn back into a position in the vector, so number and position
 * must agree. The numeric columns 3, 4 and 5 hold raw pointers into the caller's array of ranges,
 * which has to outlive them.
 */
#include "ui/air/group_columns.h"

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/text/unit_name_order.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

constexpr int kHeadingBase = 10;
constexpr int kResetBase = 200;
constexpr int kPromptBase = 1000;
constexpr int kAircraftCellBase = 200'000;

// An id that belongs to another kind of button ends as null here: 203 less the heading base 10 is
// 193, far beyond the eight columns.
groupCol* ColumnAt(GroupColumns& columns, int position) {
  if (position < 0 || position >= std::ssize(columns)) return nullptr;
  return columns[position].get();
}

}  // namespace

void groupColRange_s::Clear() {
  // The limits start crossed, so the first value collected becomes both min and max. Label and
  // column number are kept.
  min = INT_MAX;
  max = INT_MIN;
  from = INT_MIN;
  to = INT_MAX;
}

void groupColRange_s::Collect(int v) {
  if (v == INT_MIN || v == INT_MAX) return;
  min = std::min(min, v);
  max = std::max(max, v);
}

void groupColRange_s::SetRange(int lower, int upper) {
  // With values 20 to 80 seen, an entry of 10 becomes 20 and one of 95 becomes 80. The inner min
  // keeps the low limit from exceeding the high one while no value has been collected, which
  // std::clamp requires.
  from = std::clamp(lower, std::min(min, max), max);
  to = std::clamp(upper, std::min(min, max), max);
}

void groupCol::DrawHeading(int y) {
  const ElementRef button = AddTextButton(column + kHeadingBase, actions.sortHeading, x, y, u"%s", heading);
  if (sortState == 0) return;
  button.Color(GC_FILTER_ON);
  AddImageById(sortState == 1 ? kSortDescendingImage : kSortAscendingImage, x + TextWidth(heading), y + 5);
}

groupColNum::groupColNum(int column, std::u16string heading, int x, Value value, groupColRange_s* range,
                         const GroupListActions& actions)
    : groupCol(column, std::move(heading), x, actions), value(std::move(value)), range(range) {
  // Just the values seen are emptied. The from and to bounds stay, so a filter survives when
  // columns are built anew over the same range. The pointer must not be null here; columns without
  // a filter use the other constructor.
  range->min = INT_MAX;
  range->max = INT_MIN;
}

bool groupColNum::SortLess(AirGroupId a, AirGroupId b) const {
  // Descending order swaps the operands instead of negating the result, so equal values compare as
  // not less in both directions, as a sort needs.
  return sortState == 1 ? value(b) < value(a) : value(a) < value(b);
}

void groupColNum::CollectValue(AirGroupId group) {
  if (range != nullptr) range->Collect(value(group));
}

void groupColNum::ResetFilter() {
  if (range != nullptr) range->Clear();
}

bool groupColNum::PassesFilter(AirGroupId group) const {
  if (range == nullptr) return true;
  const int v = value(group);
  // No test for an active filter is needed: the bounds of a cleared range are the ends of the int
  // range and let any value through.
  return range->from <= v && v <= range->to;
}

Size groupColNum::DrawFilter(int left, int y, int lineHeight) {
  // Values must have been collected before this call, or the filter takes no space and shows
  // nothing.
  if (range == nullptr || !range->HasValues()) return {};
  SelectFont(FONT_HEADER);
  const int labelWidth = AddText(left, y, u"%s", range->label).Width();
  SelectFont(FONT_HEADER_SMALL);
  const int id = column + kPromptBase;
  // Without a filter the button shows the lowest and highest value seen; the id is the same either
  // way.
  const ElementRef button =
      range->IsActive()
          ? AddTextButton(id, actions.promptFilter, left, y + lineHeight, u"from %d to %d", range->from, range->to)
                .Color(GC_FILTER_ON)
          : AddTextButton(id, actions.promptFilter, left, y + lineHeight, u"from %d to %d", range->min, range->max);
  return {std::max(labelWidth, button.Width()), 2 * lineHeight};
}

void groupColNum::DrawCell(AirGroupId group, int y) {
  // While the filter is on, each cell of the column is a button that resets it. Its id names the
  // column and not the group.
  if (range != nullptr && range->IsActive()) {
    AddScrollTextButton(column + kResetBase, actions.resetFilter, x, y, u"%d", value(group)).Color(GC_FILTER_ON);
  } else {
    AddScrollText(x, y, u"%d", value(group));
  }
}

bool groupColStr::SortLess(AirGroupId a, AirGroupId b) const {
  const std::u16string first = value(a);
  const std::u16string second = value(b);
  return CompareUnitNames(first, second, sortState == 1);
}

void groupColStr::DrawCell(AirGroupId group, int y) { AddScrollText(x, y, u"%s", value(group)); }

void groupColClickFilter::DrawCell(AirGroupId group, int y) {
  const ElementRef cell =
      AddScrollTextButton(column + group * 10 + kAircraftCellBase, actions.toggleAircraft, x, y, u"%s", value(group));
  // The callback may be unset, and calling an empty std::function throws, so it is tested first.
  if (column == 1 && actions.aircraftFiltered && actions.aircraftFiltered()) cell.Color(GC_FILTER_ON);
}

std::array<groupColRange_s, 3> MakeAirGroupListRanges() {
  std::array<groupColRange_s, 3> ranges{};
  ranges[0].label = u"Experience";
  ranges[0].column = 3;
  ranges[1].label = u"Morale";
  ranges[1].column = 4;
  ranges[2].label = u"Rdy %";
  ranges[2].column = 5;
  return ranges;
}

std::u16string AirGroupClassText(AirGroupId group) {
  const airGroup_s& g = gAirGroups[group];
  const int aircraftClass = gAircraft[g.airType].type;
  std::u16string text = AirGroupTypeAbbrev(aircraftClass);
  if (aircraftClass == kAircraftFighterBomber && g.trainedAs == kTrainedAsFighter) text += u"-F";
  return text;
}

int AirGroupReadyPercent(AirGroupId group) {
  const int ready = gAirGroups[group].ready;
  const int authorised = GetAirGroupToeSize(group);
  // Integer division rounds down: 2 ready of 3 gives 66. An authorised number of 0 is treated as 1
  // to avoid dividing by zero, so 3 ready gives 300.
  return authorised == 0 ? ready * 100 : ready * 100 / authorised;
}

GroupColumns MakeAirGroupListColumns(std::array<groupColRange_s, 3>& ranges, const GroupListActions& actions) {
  GroupColumns columns;
  columns.push_back(std::make_unique<groupColStr>(0, u"Air Group", 140, FormatAirGroupName, actions));
  columns.push_back(std::make_unique<groupColClickFilter>(
      1, u"Aircraft", 290, [](AirGroupId g) { return FormatAircraftTypeName(gAirGroups[g].airType); }, actions));
  columns.push_back(std::make_unique<groupColStr>(2, u"Type", 410, AirGroupClassText, actions));
  columns.push_back(std::make_unique<groupColNum>(
      3, u"Exp", 470, [](AirGroupId g) { return int{gAirGroups[g].exp}; }, &ranges[0], actions));
  columns.push_back(std::make_unique<groupColNum>(
      4, u"Mor", 530, [](AirGroupId g) { return int{gAirGroups[g].morale}; }, &ranges[1], actions));
  columns.push_back(std::make_unique<groupColNum>(5, u"Rdy %", 590, AirGroupReadyPercent, &ranges[2], actions));
  columns.push_back(std::make_unique<groupColNum>(
      6, u"Rdy", 650, [](AirGroupId g) { return int{gAirGroups[g].ready}; }, actions));
  columns.push_back(std::make_unique<groupColNum>(7, u"Max", 710, GetAirGroupToeSize, actions));
  return columns;
}

bool CycleGroupColumnSort(GroupColumns& columns, int id) {
  groupCol* clicked = ColumnAt(columns, id - kHeadingBase);
  if (clicked == nullptr) return false;
  for (const auto& column : columns) {
    // One column sorts at a time. The clicked one keeps its state, so that CycleSort moves it on
    // from there rather than starting over.
    if (column.get() != clicked) column->sortState = 0;
  }
  clicked->CycleSort();
  return true;
}

bool PromptGroupColumnRange(GroupColumns& columns, int id) {
  groupCol* column = ColumnAt(columns, id - kPromptBase);
  // Columns without a range, such as 6 and 7, give null and end here before any prompt appears.
  groupColRange_s* range = column != nullptr ? column->Filter() : nullptr;
  if (range == nullptr) return false;
  const int lower = PromptInteger(u"Enter numeric FROM value (%d ... %d)", range->min, range->max);
  const int upper = PromptInteger(u"Enter numeric TO value (%d ... %d)", range->min, range->max);
  range->SetRange(lower, upper);
  return true;
}

bool ResetGroupColumnRange(GroupColumns& columns, int id, const std::vector<AirGroupId>& groups) {
  groupCol* column = ColumnAt(columns, id - kResetBase);
  if (column == nullptr) return false;
  // Clearing the range also drops the values seen. They are collected again from the given groups,
  // as otherwise the filter button would vanish and the next prompts would show crossed limits.
  column->ResetFilter();
  for (const AirGroupId group : groups) column->CollectValue(group);
  return true;
}

}  // namespace qv
