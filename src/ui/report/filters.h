#pragma once

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/gui/builders.h"
#include "ui/report/column.h"

// The filters of a report column. Each tests one column's key of a row: a pick list of the values that occur, a
// text that the cell must contain, a from-to range, or a selection that program code sets. The first three also come
// as quick filters, which a click on a cell pins to that cell's key. An inactive filter passes every row.
//
// Every rebuild of the screen is one pass: BeginPass, then for each row PassesKey of the active filters and
// CollectKey with whether the row is shown, then AccumulateKey for the rows drawn.

namespace qv {

// Which filter a column gets.
enum CrFilterFlags : int {
  kCrQuickFilter = 0x01,
  kCrRangeFilter = 0x02,
  kCrMatchFilter = 0x04,
  kCrListFilter = 0x08,
  kCrCustomFilter = 0x10,
};

struct CrSize {
  int width = 0;
  int height = 0;
  bool operator==(const CrSize&) const = default;
};

using CrCountFunction = std::function<int(int rowKey)>;
using CrCaptionFunction = std::function<std::u16string(int selection, int total)>;
using CrResetFunction = std::function<void()>;

// A filter that a table attaches to one of its columns.
struct CRFilterDef {
  CRFilterDef(int flags, std::u16string caption, CrTextFunction labelFunction = {}, CrValueFunction valueFunction = {},
              bool shownInBar = false)
      : flags(flags),
        caption(std::move(caption)),
        labelFunction(std::move(labelFunction)),
        valueFunction(std::move(valueFunction)),
        shownInBar(shownInBar) {}
  CRFilterDef(int flags, CrCountFunction count, CrCaptionFunction captionOf, CrResetFunction reset)
      : flags(flags),
        countFunction(std::move(count)),
        captionFunction(std::move(captionOf)),
        resetFunction(std::move(reset)) {}
  CRFilterDef(int flags, CrCaptionFunction captionOf, CrResetFunction reset)
      : flags(flags), captionFunction(std::move(captionOf)), resetFunction(std::move(reset)) {}

  int flags;
  std::u16string caption;
  CrTextFunction labelFunction;  // empty: the column's text
  CrValueFunction valueFunction;
  CrCountFunction countFunction;
  CrCaptionFunction captionFunction;
  CrResetFunction resetFunction;
  bool shownInBar = false;
  bool defaultSelected = true;
  std::vector<int> exceptions;
};

class CRFilter {
 public:
  CRFilter(std::u16string caption, int columnId, int index)
      : caption(std::move(caption)), columnId(columnId), index(index) {}
  CRFilter(const CRFilter&) = delete;
  CRFilter& operator=(const CRFilter&) = delete;
  virtual ~CRFilter() = default;

  virtual std::u16string Caption() const { return caption; }
  // Makes a cell the button that pins the filter to it.
  virtual void MakeQuickButton(ElementRef, int, bool) {}
  virtual void QuickToggle(int) {}
  // The button in the column's heading that opens the settings.
  bool DrawFilterButton(int x, int y, bool settingsOpen, bool anyActive);
  virtual void CollectKey(int, bool) {}
  virtual void ClearFilterState() {}
  virtual void ToggleEntry(int) {}
  virtual void ToggleAll() {}
  virtual bool PassesKey(int key) = 0;
  virtual bool IsActive() const = 0;
  // Moved away from the settings it started with (for most filters the same as active).
  virtual bool IsChanged() const { return IsActive(); }
  virtual int SettingsLines() const { return 0; }
  virtual CrSize DrawSettings(int, int, int) { return {}; }
  virtual CrDomain RangeDomain() const { return {}; }
  virtual std::u16string MatchText() const { return {}; }
  virtual void SetMatchText(std::u16string) {}
  virtual void SetRange(int, int) {}
  virtual void SetListDefaults(bool, std::vector<int>) {}
  virtual void BeginPass() {}
  virtual void SetSelection(int) {}
  virtual void AccumulateKey(int) {}
  virtual void PinKey(int) {}

  std::u16string caption;
  int columnId;
  int index;
  bool shownInBar = false;
  CrValueFunction valueFunction;  // when set, list and range filters test its value in place of the key

 protected:
  int ValueOf(int key) const { return valueFunction ? valueFunction(key) : key; }
  // The caption in the heading font, in GC_FILTER_ON while the filter is on.
  ElementRef DrawCaption(int x, int y) const;
};

struct CRListEntry {
  bool selected = true;
  bool defaultSelected = true;
  bool seenVisible = false;  // in a row shown in this pass
  int count = 0;             // rows of this pass
};

class CRListFilter : public CRFilter {
 public:
  CRListFilter(std::u16string caption, int columnId, int index, CrTextFunction label)
      : CRFilter(std::move(caption), columnId, index), labelFunction(std::move(label)) {}

  void CollectKey(int key, bool visible) override;
  void ClearFilterState() override;
  void ToggleEntry(int value) override;
  void ToggleAll() override;
  bool PassesKey(int key) override;
  // Some value is left out: one the player unticked, or one the defaults leave out from the start.
  bool IsActive() const override;
  bool IsChanged() const override;
  int SettingsLines() const override;
  CrSize DrawSettings(int x, int y, int lineHeight) override;
  void SetListDefaults(bool selected, std::vector<int> values) override;
  void BeginPass() override;

  bool AllSelected() const;

  int maxLines = 6;
  std::map<int, CRListEntry> entries;
  CrTextFunction labelFunction;  // empty: the value as a number
  bool defaultSelected = true;
  std::vector<int> exceptions;  // values that start the other way

 protected:
  CRListEntry& AddListEntry(int value, bool visible);
};

class CRMatchFilter : public CRFilter {
 public:
  CRMatchFilter(std::u16string caption, int columnId, int index, CrTextFunction text)
      : CRFilter(std::move(caption), columnId, index), textFunction(std::move(text)) {}

  void ClearFilterState() override;
  bool PassesKey(int key) override;
  bool IsActive() const override { return !text.empty(); }
  int SettingsLines() const override { return 1; }
  CrSize DrawSettings(int x, int y, int lineHeight) override;
  std::u16string MatchText() const override { return text; }
  void SetMatchText(std::u16string entered) override;

  std::u16string text;
  std::u16string foldedText;  // with A-Z as a-z
  CrTextFunction textFunction;
};

class CRRangeFilter : public CRFilter {
 public:
  CRRangeFilter(std::u16string caption, int columnId, int index) : CRFilter(std::move(caption), columnId, index) {}

  void CollectKey(int key, bool visible) override;
  void ClearFilterState() override;
  bool PassesKey(int key) override;
  bool IsActive() const override { return from != INT_MIN; }
  int SettingsLines() const override { return 1; }
  CrSize DrawSettings(int x, int y, int lineHeight) override;
  CrDomain RangeDomain() const override { return {domainMin, domainMax}; }
  void SetRange(int a, int b) override;

  int domainMin = INT_MAX;
  int domainMax = INT_MIN;
  int from = INT_MIN;  // INT_MIN: off
  int to = INT_MAX;
};

class CRCustomFilter : public CRFilter {
 public:
  CRCustomFilter(int columnId, int index, CrCountFunction count, CrCaptionFunction captionOf, CrResetFunction reset)
      : CRFilter({}, columnId, index),
        captionFunction(std::move(captionOf)),
        resetFunction(std::move(reset)),
        countFunction(std::move(count)) {}

  std::u16string Caption() const override;
  void ClearFilterState() override;
  bool PassesKey(int key) override { return key == selection; }
  bool IsActive() const override { return selection > 0; }
  void BeginPass() override { total = 0; }
  void SetSelection(int value) override { selection = value; }
  void AccumulateKey(int rowKey) override;

  int selection = 0;  // the one key that passes; 0: off
  int total = 0;
  CrCaptionFunction captionFunction;
  CrResetFunction resetFunction;
  CrCountFunction countFunction;
};

// The button of a cell that pins a quick filter.
void MakeCrQuickFilterButton(ElementRef cell, int rowIndex, int columnId, bool anyActive);

template <class Filter>
class CRQuickFilter : public Filter {
 public:
  template <class... Args>
  explicit CRQuickFilter(Args&&... args) : Filter(std::forward<Args>(args)...) {}

  bool PassesKey(int key) override { return (!pinned || key == pinnedKey) && Filter::PassesKey(key); }
  bool IsActive() const override { return pinned || Filter::IsActive(); }
  bool IsChanged() const override { return pinned || Filter::IsChanged(); }
  void PinKey(int key) override {
    pinnedKey = key;
    pinned = true;
  }
  void ClearFilterState() override {
    pinned = false;
    pinnedKey = -1;
    Filter::ClearFilterState();
  }
  void MakeQuickButton(ElementRef cell, int rowIndex, bool anyActive) override {
    MakeCrQuickFilterButton(cell, rowIndex, this->columnId, anyActive);
  }
  // The first click shows only the rows like the one clicked; the next shows all again.
  void QuickToggle(int key) override {
    const bool wasChanged = IsChanged();
    if (wasChanged) {
      ClearFilterState();
    } else if constexpr (std::is_base_of_v<CRListFilter, Filter>) {
      KeepOnly(this->ValueOf(key));
    }
    if (IsChanged() == wasChanged) {
      pinned = !pinned;
      pinnedKey = key;
    }
  }

  bool pinned = false;
  int pinnedKey = -1;

 private:
  void KeepOnly(int value) {
    for (auto& [entryValue, entry] : this->entries) entry.selected = false;
    if (const auto entry = this->entries.find(value); entry != this->entries.end()) entry->second.selected = true;
  }
};

}  // namespace qv
