#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/report/column.h"
#include "ui/report/filters.h"

// The filters of a column and their controls: a button in the heading, a settings panel below the heading row, the
// table's filter bar at the bottom of the screen and the list of active filters. A row is shown when it passes every
// active filter of every column.

namespace qv {

// The line of active filters and, a line below it, the filter bar fill this much of the report's lower edge.
inline constexpr int kCrFilterBarHeight = 150;

// The parts of CRFilters that do not depend on its base.
class CrColumnFilters {
 public:
  bool AnyActive() const;
  bool PassesAll(int key) const;
  int DrawActive(int columnId, int x, int y) const;
  int SettingsLines() const;
  // The settings of every filter side by side; the height used.
  int DrawSettings(int columnId, const std::u16string& longHeading, int x, int y, int lineHeight) const;
  void DrawInBar(int x, int y, int& columnX, int& columnWidth, int& rowY, int lineHeight) const;
  // The filter made by the flags, with index 0; none for 0 or a quick filter of no kind.
  void AddByFlags(int flags, const std::u16string& caption, int columnId, const CrTextFunction& label,
                  const CrTextFunction& text);
  void AddByDefinition(const CRFilterDef& def, int columnId, const CrTextFunction& columnText);

  std::vector<std::shared_ptr<CRFilter>> filters;
};

// Behind open filter settings, and behind the heading of their column.
inline constexpr Color kCrSettingsBandColor = 0xaa222222;

// The band and the line that mark the heading of a column whose settings are open.
void DrawCrOpenSettingsBand(int x, int y, int width);

template <class Base>
class CRFilters : public Base {
 public:
  template <class... Args>
  explicit CRFilters(int flags, Args&&... args) : CRFilters(CrTextFunction{}, flags, std::forward<Args>(args)...) {}

  template <class... Args>
  CRFilters(CrTextFunction label, int flags, Args&&... args)
      : Base(std::forward<Args>(args)...), filterFlags(static_cast<std::uint8_t>(flags)) {
    columnFilters.AddByFlags(flags, this->longHeading, this->id, label, this->TextFunction());
  }

  int FilterButtonWidth() const override { return 25; }
  void MarkFilteredCell() override {
    if (columnFilters.AnyActive()) SetElementColor(GC_FILTER_ON);
  }
  ElementRef DrawHeading(int x, int y, int width) override {
    if (settingsShown) DrawCrOpenSettingsBand(x, y, width);
    const ElementRef heading = Base::DrawHeading(x, y, width);
    if (!Filters().empty() && heading) {
      const int right = heading.Bounds().right + this->SortMarkWidth();
      Filters().front()->DrawFilterButton(right, y, settingsShown, columnFilters.AnyActive());
    }
    return heading;
  }
  void AddFilter(const CRFilterDef& def) override {
    columnFilters.AddByDefinition(def, this->id, this->TextFunction());
  }
  void ClearFilters() override {
    for (const auto& filter : Filters()) filter->ClearFilterState();
  }
  void ClearFilter(int i) override { Filters().at(i)->ClearFilterState(); }
  void ToggleFilterEntry(int i, int value) override { Filters().at(i)->ToggleEntry(value); }
  void ToggleFilterAll(int i) override { Filters().at(i)->ToggleAll(); }
  int DrawActiveFilters(int x, int y) override { return columnFilters.DrawActive(this->id, x, y); }
  void CollectValue(int key, bool visible) override {
    for (const auto& filter : Filters()) filter->CollectKey(key, visible);
  }
  int FilterSettingsLines() const override { return settingsShown ? 1 + columnFilters.SettingsLines() : 0; }
  int DrawFilterSettings(int x, int y, int lineHeight) override {
    if (!settingsShown) return 0;
    return columnFilters.DrawSettings(this->id, this->longHeading, x, y, lineHeight);
  }
  void DrawQuickFilters(int x, int y, int& columnX, int& columnWidth, int& rowY, int lineHeight) override {
    columnFilters.DrawInBar(x, y, columnX, columnWidth, rowY, lineHeight);
  }
  bool FilterSettingsShown() const override { return settingsShown; }
  bool ToggleFilterSettings() override { return settingsShown = !settingsShown; }
  void HideFilterSettings() override { settingsShown = false; }
  void BeginCollect() override {
    for (const auto& filter : Filters()) filter->BeginPass();
  }
  void QuickToggle(int key) override {
    for (const auto& filter : Filters()) filter->QuickToggle(key);
  }
  bool PassesFilters(int key) override { return columnFilters.PassesAll(key); }
  void MarkQuickFilterCell(ElementRef cell, int rowIndex) override {
    const bool anyActive = columnFilters.AnyActive();
    for (const auto& filter : Filters()) filter->MakeQuickButton(cell, rowIndex, anyActive);
  }
  CrDomain FilterDomain(int i) const override { return Filters().at(i)->RangeDomain(); }
  void SetFilterRange(int i, int from, int to) override { Filters().at(i)->SetRange(from, to); }
  std::u16string FilterText(int i) const override { return Filters().at(i)->MatchText(); }
  void SetFilterText(int i, std::u16string text) override { Filters().at(i)->SetMatchText(std::move(text)); }
  void SetCustomSelection(int value) override {
    for (const auto& filter : Filters()) filter->SetSelection(value);
  }
  void AccumulateCustom(int rowKey) override {
    for (const auto& filter : Filters()) filter->AccumulateKey(rowKey);
  }
  void PinQuickFilters(int key) override {
    for (const auto& filter : Filters()) filter->PinKey(key);
  }

  const std::vector<std::shared_ptr<CRFilter>>& Filters() const { return columnFilters.filters; }

  std::uint8_t filterFlags;
  bool settingsShown = false;
  CrColumnFilters columnFilters;
};

}  // namespace qv
