/*
 * Decides which rows pass a column's filters, gathers the values their settings offer and draws
 * those settings. A list filter's PassesKey and CollectKey share one map of entries, whose ticks
 * outlast a pass because BeginPass resets only the counts and the visible marks. A range filter
 * learns its domain from CollectKey, and SetRange can narrow nothing until that has happened. A
 * text filter compares against a folded copy of the entered text. Button ids carry the column, the
 * filter's index and sometimes a value.
 */
#include "ui/report/filters.h"

#include <algorithm>
#include <cstdint>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "ui/image_ids.h"
#include "ui/report/report_handlers.h"

namespace qv {
namespace {

// A list this long gets a box that selects or clears every entry.
constexpr int kSelectAllFrom = 5;

// Folds only A to Z; accented and Cyrillic capitals stay as they are, so for them the case still
// matters in a text filter.
std::u16string FoldCapitals(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

ElementRef AddCheckBoxButton(int id, ClickHandler callback, bool marked, int x, int y, int size) {
  return AddImageButton(CheckImage(gGame.side, marked), id, std::move(callback), x, y, x + size, y + size);
}

// The line under a filter's caption.
void AddCaptionRule(int x, int y, int right) { AddLine(x, y, right, y, GC_INACTIVE); }

// Column 5 with index 1 gives base + 51. An index of 10 would already give an id of the next
// column.
int FilterId(int base, const CRFilter& filter) { return base + filter.columnId * 10 + filter.index; }

// Values beyond the band give ids that name other entries, as they always have; they wrap rather than overflow.
int EntryBoxId(int value, const CRFilter& filter) {
  // Unsigned, because a large value times 1000 would overflow an int, which is undefined. Value 3
  // in column 5, index 0 ends as the base + 3050.
  const std::uint32_t band = static_cast<std::uint32_t>(value) * 1000u;
  return static_cast<int>(band + static_cast<std::uint32_t>(FilterId(kCrEntryBoxBase, filter)));
}

}  // namespace

ElementRef CRFilter::DrawCaption(int x, int y) const {
  SelectFont(FONT_HEADER);
  const ElementRef text = AddText(x, y, caption);
  if (IsActive()) text.Color(GC_FILTER_ON);
  return text;
}

bool CRFilter::DrawFilterButton(int x, int y, bool settingsOpen, bool anyActive) {
  const int id = kCrFilterButtonBase + columnId;
  const ElementRef button = AddScrollImageButton(
      ImageSlotById(anyActive ? kColumnFilteredImage : kColumnUnfilteredImage), id, OnCrFilterButton, x, y);
  if (settingsOpen) {
    button.Tooltip(u"Hide '%s' filter settigs", caption);
  } else {
    button.Tooltip(u"Click to set '%s' filters", caption);
  }
  return true;
}

void MakeCrQuickFilterButton(ElementRef cell, int rowIndex, int columnId, bool anyActive) {
  // Row 12, column 5 gives the base + 1205, so column ids must stay below 100 to keep the rows
  // apart.
  MakeCrButton(cell, kCrQuickCellBase + rowIndex * 100 + columnId, OnCrQuickFilterCell,
               anyActive ? GC_FILTER_ON : GC_CLICKABLE_TEXT);
}

CRListEntry& CRListFilter::AddListEntry(int value, bool visible) {
  const bool exception = std::ranges::find(exceptions, value) != exceptions.end();
  // An exception turns the default round: with defaultSelected false and exceptions {0}, value 0
  // starts ticked and value 3 unticked.
  const bool selected = defaultSelected != exception;
  return entries[value] = {selected, selected, visible, 0};
}

void CRListFilter::CollectKey(int key, bool visible) {
  const int value = ValueOf(key);
  const auto found = entries.find(value);
  // PassesKey may already have made the entry in this pass with a count of 0. Adding it again
  // would put the tick back to its default.
  CRListEntry& entry = found != entries.end() ? found->second : AddListEntry(value, visible);
  ++entry.count;
  if (!entry.seenVisible) entry.seenVisible = visible;
}

bool CRListFilter::PassesKey(int key) {
  // With no entries and no value left out by default, every key passes and no entry is made.
  // Otherwise an unknown value gets an entry, so that its default decides.
  if (entries.empty() && defaultSelected && exceptions.empty()) return true;
  const int value = ValueOf(key);
  const auto found = entries.find(value);
  return (found != entries.end() ? found->second : AddListEntry(value, false)).selected;
}

// The defaults are tested as well because AllSelected is true of an empty map: before any entry
// exists, a filter that starts with values left out would otherwise seem off.
bool CRListFilter::IsActive() const { return !defaultSelected || !exceptions.empty() || !AllSelected(); }

bool CRListFilter::IsChanged() const {
  return std::ranges::any_of(entries,
                             [](const auto& entry) { return entry.second.selected != entry.second.defaultSelected; });
}

bool CRListFilter::AllSelected() const {
  // Entries with a count of 0 take part too, so an unticked value that is not drawn still makes
  // this false.
  return std::ranges::all_of(entries, [](const auto& entry) { return entry.second.selected; });
}

void CRListFilter::ToggleEntry(int value) {
  // A value without an entry counts as ticked, so its first toggle unticks it.
  const auto [entry, added] = entries.try_emplace(value, CRListEntry{true, true, false, 0});
  entry->second.selected = !entry->second.selected;
}

void CRListFilter::ToggleAll() {
  // One unticked entry is enough to tick them all; only a fully ticked list is cleared.
  const bool select = !AllSelected();
  for (auto& [value, entry] : entries) entry.selected = select;
}

void CRListFilter::ClearFilterState() {
  for (auto& [value, entry] : entries) entry.selected = entry.defaultSelected;
}

void CRListFilter::BeginPass() {
  for (auto& [value, entry] : entries) {
    entry.count = 0;
    entry.seenVisible = false;
  }
}

void CRListFilter::SetListDefaults(bool selected, std::vector<int> values) {
  defaultSelected = selected;
  exceptions = std::move(values);
}

int CRListFilter::SettingsLines() const {
  const int count = static_cast<int>(entries.size());
  return count == 1 || count == 2 ? count : maxLines;
}

// The caption, then a column of check boxes for the values of this pass, and more columns when they are many.
CrSize CRListFilter::DrawSettings(int x, int y, int h) {
  int width = DrawCaption(x, y).Width();
  SelectFont(FONT_HEADER_SMALL);
  const int rule = y + h - 2;
  int line = 0;
  int columnX = 0;
  const auto widen = [&width](ElementRef text) { width = std::max(width, text.Width() + 30); };
  if (std::ssize(entries) >= kSelectAllFrom) {
    AddCheckBoxButton(FilterId(kCrSelectAllBase, *this), OnCrListFilterAll, AllSelected(), x, rule, h);
    widen(AddText(x + 22, y + h, u"( Select All )"));
    line = 1;
  }
  for (const auto& [value, entry] : entries) {
    if (entry.count <= 0) continue;
    ++line;
    const int rowY = y + h * line;
    AddCheckBoxButton(EntryBoxId(value, *this), OnCrListFilterEntry, entry.selected, x + columnX, rowY - 2, h);
    const ElementRef label = labelFunction
                                 ? AddText(x + columnX + 22, rowY, u"%s (%d)", labelFunction(value), entry.count)
                                 : AddText(x + columnX + 22, rowY, u"%d (%d)", value, entry.count);
    if (!entry.seenVisible) label.Color(GC_INACTIVE);
    widen(label);
    if (line > maxLines - 2) {
      columnX += width;
      line = 0;
      width = 0;
    }
  }
  AddCaptionRule(x, rule, x + columnX + width);
  return {columnX + width, h * std::min(static_cast<int>(entries.size()) + 1, maxLines)};
}

void CRMatchFilter::SetMatchText(std::u16string entered) {
  // Folded before the move below, which leaves the entered text unspecified.
  foldedText = FoldCapitals(entered);
  text = std::move(entered);
}

bool CRMatchFilter::PassesKey(int key) {
  // An empty foldedText is found at position 0, so a filter without text passes every key.
  return FoldCapitals(textFunction(key)).find(foldedText) != std::u16string::npos;
}

void CRMatchFilter::ClearFilterState() {
  text.clear();
  foldedText.clear();
}

CrSize CRMatchFilter::DrawSettings(int x, int y, int h) {
  const int captionWidth = DrawCaption(x, y).Width();
  SelectFont(FONT_HEADER_SMALL);
  const int id = FilterId(kCrMatchButtonBase, *this);
  const ElementRef button =
      text.empty() ? AddTextButton(id, OnCrTextFilterButton, x, y + h, u"( Set Text Filter )")
                   : AddTextButton(id, OnCrTextFilterButton, x, y + h, u"Contains: '%s'", text).Color(GC_FILTER_ON);
  const int width = std::max(captionWidth, button.Width());
  AddCaptionRule(x, y + h - 2, x + width);
  return {width, 2 * h};
}

void CRRangeFilter::CollectKey(int key, bool) {
  const int value = ValueOf(key);
  // The two limits mark an empty domain and an open range, so they must not enter the domain as
  // values.
  if (value == INT_MIN || value == INT_MAX) return;
  domainMin = std::min(domainMin, value);
  domainMax = std::max(domainMax, value);
}

void CRRangeFilter::SetRange(int a, int b) {
  // Before any value is collected the domain is INT_MAX to INT_MIN, so this test always holds and
  // clamp never gets a lower bound above its upper one. With a domain of 0 to 50, a request for 10
  // to 99 becomes 10 to 50.
  if (a <= domainMin && b >= domainMax) return;
  from = std::clamp(a, domainMin, domainMax);
  to = std::clamp(b, domainMin, domainMax);
}

bool CRRangeFilter::PassesKey(int key) {
  const int value = ValueOf(key);
  return from <= value && value <= to;
}

void CRRangeFilter::ClearFilterState() {
  // The domain is forgotten along with the range and grows again from the keys of the next pass.
  domainMin = INT_MAX;
  domainMax = INT_MIN;
  from = INT_MIN;
  to = INT_MAX;
}

CrSize CRRangeFilter::DrawSettings(int x, int y, int h) {
  const int captionWidth = DrawCaption(x, y).Width();
  SelectFont(FONT_HEADER_SMALL);
  const int id = FilterId(kCrRangeButtonBase, *this);
  const ElementRef button =
      IsActive() ? AddTextButton(id, OnCrRangeFilterButton, x, y + h, u"from %d to %d", from, to).Color(GC_FILTER_ON)
                 : AddTextButton(id, OnCrRangeFilterButton, x, y + h, u"from %d to %d", domainMin, domainMax);
  const int width = std::max(captionWidth, button.Width());
  AddCaptionRule(x, y + h - 2, x + width);
  return {width, 2 * h};
}

std::u16string CRCustomFilter::Caption() const {
  if (selection < 1) return {};
  return captionFunction(selection, total);
}

void CRCustomFilter::ClearFilterState() {
  selection = 0;
  if (resetFunction) resetFunction();
}

void CRCustomFilter::AccumulateKey(int rowKey) {
  // Takes the row's key, not the column's, and adds nothing while no selection is set, so
  // Caption's total covers only a selection in force.
  if (countFunction && IsActive()) total += countFunction(rowKey);
}

}  // namespace qv
