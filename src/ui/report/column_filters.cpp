/*
 * Builds the filters of one column from flags or definitions, tests keys against them and lays out
 * their controls. Filters are kept in the order they were added, and a filter's index is its place
 * in that list, which the buttons' ids and the calls by index in CRFilters rely on. Drawing
 * changes no filter list; the positions used are handed back so that the caller can place what
 * follows.
 */
#include "ui/report/column_filters.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_colors.h"
#include "game/data/game_record.h"
#include "ui/image_ids.h"
#include "ui/report/report_handlers.h"

namespace qv {
namespace {

// The kind of filter that flags ask for, by precedence, and whether it is a quick one.
std::shared_ptr<CRFilter> MakeFilter(int flags, const std::u16string& caption, int columnId, int index,
                                     const CrTextFunction& label, const CrTextFunction& text) {
  // Range goes before match and match before list, so flags with both range and list give a range
  // filter. The quick flag just wraps the chosen kind and makes nothing alone.
  if ((flags & kCrQuickFilter) != 0) {
    if ((flags & kCrRangeFilter) != 0) return std::make_shared<CRQuickFilter<CRRangeFilter>>(caption, columnId, index);
    if ((flags & kCrMatchFilter) != 0) {
      return std::make_shared<CRQuickFilter<CRMatchFilter>>(caption, columnId, index, text);
    }
    if ((flags & kCrListFilter) != 0) {
      return std::make_shared<CRQuickFilter<CRListFilter>>(caption, columnId, index, label);
    }
    return nullptr;
  }
  if ((flags & kCrRangeFilter) != 0) return std::make_shared<CRRangeFilter>(caption, columnId, index);
  if ((flags & kCrMatchFilter) != 0) return std::make_shared<CRMatchFilter>(caption, columnId, index, text);
  if ((flags & kCrListFilter) != 0) return std::make_shared<CRListFilter>(caption, columnId, index, label);
  return nullptr;
}

}  // namespace

bool CrColumnFilters::AnyActive() const {
  return std::ranges::any_of(filters, [](const auto& filter) { return filter->IsActive(); });
}

// Inactive filters are skipped, so a column with no filters, or none active, passes every key.
bool CrColumnFilters::PassesAll(int key) const {
  return std::ranges::all_of(filters,
                             [key](const auto& filter) { return !filter->IsActive() || filter->PassesKey(key); });
}

// Filter 2 of column 3 gets the base plus 32, so a column's indexes must stay below 10 to keep ids
// distinct. The result is the width taken, including a gap of 10 after each button.
int CrColumnFilters::DrawActive(int columnId, int x, int y) const {
  int used = 0;
  for (const auto& filter : filters) {
    if (!filter->IsChanged()) continue;
    const std::u16string caption = filter->Caption();
    const ElementRef button =
        AddTextButton(kCrClearFilterBase + columnId * 10 + filter->index, OnCrClearFilter, x + used, y, caption)
            .Color(GC_FILTER_ON)
            .Tooltip(u"Click to clear '%s' filters", caption);
    used += button.Width() + 10;
  }
  return used;
}

// The filters stand side by side, so the tallest one decides; a column without filters still
// counts one line.
int CrColumnFilters::SettingsLines() const {
  int lines = 0;
  for (const auto& filter : filters) lines = std::max(lines, filter->SettingsLines());
  return filters.empty() ? 1 : lines;
}

// The closing button sits at a fixed place on the left, whatever x is. With h 15 and filters sized
// 100 by 60 and 80 by 90, the second starts at x + 120 and the result is 15 + 90 = 105.
int CrColumnFilters::DrawSettings(int columnId, const std::u16string& longHeading, int x, int y, int h) const {
  AddImageButton(ExitImage(gGame.side), kCrFilterButtonBase + columnId, OnCrFilterButton, 20, y - 1, 36, y + 15, false)
      .Tooltip(u"Hide '%s' filter settigs", longHeading);
  int across = 0;
  int height = 0;
  for (const auto& filter : filters) {
    const CrSize size = filter->DrawSettings(x + across, y, h);
    across += size.width + 20;
    height = std::max(height, size.height);
  }
  return h + height;
}

// Long lists take a column of the bar each; short filters stack two to a column.
void CrColumnFilters::DrawInBar(int x, int y, int& columnX, int& columnWidth, int& rowY, int h) const {
  // The caller's columnX, columnWidth and rowY carry over from one table column to the next, so
  // filters of different columns can share a stack.
  for (const auto& filter : filters) {
    if (!filter->shownInBar) continue;
    // A short filter stacks under another one only where it still ends above the report's lower edge.
    const bool fitsBelow = rowY + (std::max(filter->SettingsLines(), 1) + 1) * h <= kCrFilterBarHeight - h;
    // With h 15, a one-line filter moves rowY to 60, where a second still fits, as 60 + 30 is
    // within 135; that one moves it to 120, past 4 * h, so a third starts a new column. A filter
    // at the top of a column isn't moved for lack of height, since moving would gain nothing.
    if (filter->SettingsLines() > 2 || rowY > 4 * h || (rowY > 0 && !fitsBelow)) {
      columnX += columnWidth;
      rowY = 0;
      columnWidth = 0;
    }
    const CrSize size = filter->DrawSettings(x + columnX, y + rowY, h);
    columnWidth = std::max(columnWidth, size.width + 20);
    // A filter of three or more lines adds at least 5 * h, so nothing is stacked below it.
    rowY += (std::max(filter->SettingsLines(), 2) + 2) * h;
  }
}

// The index is fixed at 0, so this has to come before any AddByDefinition, as it does in the
// CRFilters constructor. Without a label, list entries use the column's text.
void CrColumnFilters::AddByFlags(int flags, const std::u16string& caption, int columnId, const CrTextFunction& label,
                                 const CrTextFunction& text) {
  if (auto filter = MakeFilter(flags, caption, columnId, 0, label ? label : text, text)) {
    filters.push_back(std::move(filter));
  }
}

// The index is taken before the filter is made but used up only if one is added, so it keeps
// matching the position. The definition's label, when set, also replaces the column text for
// matching.
void CrColumnFilters::AddByDefinition(const CRFilterDef& def, int columnId, const CrTextFunction& columnText) {
  const int index = static_cast<int>(filters.size());
  const CrTextFunction& label = def.labelFunction ? def.labelFunction : columnText;
  std::shared_ptr<CRFilter> filter = MakeFilter(def.flags, def.caption, columnId, index, label, label);
  // A custom filter is made only when none of the other four flags is set.
  if (!filter && (def.flags & (kCrQuickFilter | kCrRangeFilter | kCrMatchFilter | kCrListFilter)) == 0 &&
      (def.flags & kCrCustomFilter) != 0) {
    filter =
        std::make_shared<CRCustomFilter>(columnId, index, def.countFunction, def.captionFunction, def.resetFunction);
  }
  if (!filter) return;
  filter->shownInBar = def.shownInBar;
  filter->valueFunction = def.valueFunction;
  filter->SetListDefaults(def.defaultSelected, def.exceptions);
  filters.push_back(std::move(filter));
}

// One line of thickness h, drawn along the middle, fills the band. CRFilters draws it before the
// heading, so the text lies on top.
void DrawCrOpenSettingsBand(int x, int y, int width) {
  const int h = TextHeight() + 4;
  AddLineEx(x, y + h / 2, x + width, y + h / 2, kCrSettingsBandColor, h, kPlaceScrolled);
  AddLineEx(x, y + h, x + width, y + h, GC_CLICKED_TEXT, 1, kPlaceScrolled);
}

}  // namespace qv
