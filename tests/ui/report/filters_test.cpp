/*
 * Exercises the report's row filters alone and then as parts of a column. A screen pass starts
 * with BeginPass and feeds the row keys in, from which list filters learn their entries and range
 * filters their limits; PassesKey then decides whether a row shows. A filter may first turn the
 * key into a value through its valueFunction. CRQuickFilter wraps another filter and adds a
 * one-click mode, and a column combines its filters so that one refusal hides the row. The last
 * test covers the sort order of columns.
 */
#include "ui/report/filters.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/text/format.h"
#include "ui/report/column_filters.h"

namespace qv {
namespace {

// Keys 1 and 2 hold the same word in different case and key 3 starts with a letter outside A to Z,
// which is what the match tests need. Other keys read "Rifle".
CrTextFunction Names() {
  return [](int key) -> std::u16string {
    switch (key) {
      case 1: return u"Panzer Lehr";
      case 2: return u"PANZERGRENADIER";
      case 3: return u"Ölfeld";
      default: return u"Rifle";
    }
  };
}

// One pass of the screen over rows with these keys, all shown.
template <class Filter>
void Pass(Filter& filter, std::initializer_list<int> keys) {
  filter.BeginPass();
  for (const int key : keys) filter.CollectKey(key, true);
}

TEST(ReportListFilter, OnOnceAnEntryDiffersFromItsDefault) {
  CRListFilter list(u"Kind", 1, 0, {});
  Pass(list, {4, 4, 4, 7});
  EXPECT_FALSE(list.IsActive());
  // Entries are keyed by value, and the count says how many rows had it: three rows with 4.
  EXPECT_EQ(list.entries[4].count, 3);
  list.ToggleEntry(7);
  EXPECT_TRUE(list.IsActive());
  EXPECT_TRUE(list.PassesKey(4));
  EXPECT_FALSE(list.PassesKey(7));
  // A value met first while testing starts selected.
  EXPECT_TRUE(list.PassesKey(9));

  // From a mixed state the first call selects everything, and from a fully selected one the next
  // call clears everything. Hiding all rows can therefore take two calls.
  list.ToggleAll();
  EXPECT_TRUE(list.AllSelected());
  list.ToggleAll();
  EXPECT_FALSE(list.PassesKey(4));
  list.ClearFilterState();
  EXPECT_FALSE(list.IsActive());
}

TEST(ReportListFilter, ExceptionsStartTheOtherWayAndAMissingEntryToggledEndsUnselected) {
  CRListFilter list(u"Kind", 1, 0, {});
  // The first argument is the state entries start in, and the listed values start in the opposite
  // one.
  list.SetListDefaults(true, {5});
  Pass(list, {5, 6});
  EXPECT_FALSE(list.entries[5].selected);
  // Left at its defaults the filter still holds back the exception, but there is nothing to clear.
  EXPECT_TRUE(list.IsActive());
  EXPECT_FALSE(list.IsChanged());
  EXPECT_FALSE(list.PassesKey(5));
  // No row had 8, so the toggle first creates the entry at its default, selected, and then flips
  // it.
  list.ToggleEntry(8);
  EXPECT_FALSE(list.entries[8].selected);
  EXPECT_TRUE(list.IsChanged());
}

TEST(ReportListFilter, DefaultsThatLeaveValuesOutHoldThemBackFromTheFirstPass) {
  CRQuickFilter<CRListFilter> boxes(u"Box", 5, 0, CrTextFunction{});
  // Here the defaults are reversed: entries start unselected except 0. The filter works before any
  // pass because an unknown value takes the default.
  boxes.SetListDefaults(false, {0});
  EXPECT_TRUE(boxes.IsActive());
  EXPECT_TRUE(boxes.PassesKey(0));
  EXPECT_FALSE(boxes.PassesKey(3));
  // Ticking a box lets its rows in and leaves the other boxes out.
  boxes.ToggleEntry(3);
  EXPECT_TRUE(boxes.PassesKey(3));
  EXPECT_FALSE(boxes.PassesKey(4));
  // Clearing goes back to the defaults, not to showing everything, so 3 is hidden again.
  boxes.ClearFilterState();
  EXPECT_FALSE(boxes.PassesKey(3));
  // A quick click on a boxed row shows that box alone; the next goes back to the defaults.
  boxes.QuickToggle(3);
  EXPECT_TRUE(boxes.PassesKey(3));
  EXPECT_FALSE(boxes.PassesKey(0));
  boxes.QuickToggle(3);
  EXPECT_FALSE(boxes.IsChanged());
  EXPECT_TRUE(boxes.PassesKey(0));
  EXPECT_FALSE(boxes.PassesKey(3));
}

TEST(ReportListFilter, SettingsTakeOneLinePerEntryUpToTwoThenSix) {
  CRListFilter list(u"Kind", 1, 0, {});
  // An empty list takes the full six lines too, not zero.
  EXPECT_EQ(list.SettingsLines(), 6);
  Pass(list, {1});
  EXPECT_EQ(list.SettingsLines(), 1);
  Pass(list, {1, 2});
  EXPECT_EQ(list.SettingsLines(), 2);
  Pass(list, {1, 2, 3});
  EXPECT_EQ(list.SettingsLines(), 6);
}

TEST(ReportMatchFilter, FoldsOnlyTheLettersAToZ) {
  CRMatchFilter match(u"Name", 1, 0, Names());
  EXPECT_FALSE(match.IsActive());
  match.SetMatchText(u"panzer");
  EXPECT_TRUE(match.IsActive());
  EXPECT_TRUE(match.PassesKey(1));
  EXPECT_TRUE(match.PassesKey(2));
  EXPECT_FALSE(match.PassesKey(4));
  // Small and capital umlauts are not treated as equal, so this search misses "Ölfeld" until the
  // capital is given.
  match.SetMatchText(u"ölf");
  EXPECT_FALSE(match.PassesKey(3));
  match.SetMatchText(u"Ölf");
  EXPECT_TRUE(match.PassesKey(3));
  match.ClearFilterState();
  EXPECT_EQ(match.MatchText(), u"");
}

TEST(ReportRangeFilter, ClampsToTheValuesSeenAndIgnoresARangeThatCoversThemAll) {
  CRRangeFilter range(u"Morale", 2, 0);
  // Without a pass no values are known. The domain is then the reversed pair INT_MAX, INT_MIN, and
  // a range set now has no effect.
  range.SetRange(10, 20);
  EXPECT_FALSE(range.IsActive());
  EXPECT_EQ(range.RangeDomain(), (CrDomain{INT_MAX, INT_MIN}));

  // INT_MIN and INT_MAX are skipped when the limits are gathered; otherwise a single empty cell
  // would stretch the domain from 30-70 to the whole int range.
  Pass(range, {30, INT_MIN, 70, 50, INT_MAX});
  EXPECT_EQ(range.RangeDomain(), (CrDomain{30, 70}));
  // 0 to 100 is cut to 30 to 70, which covers every value seen, so there is nothing to filter.
  range.SetRange(0, 100);
  EXPECT_FALSE(range.IsActive());
  // 0 to 60 is cut to 30 to 60, with both ends included.
  range.SetRange(0, 60);
  EXPECT_TRUE(range.IsActive());
  EXPECT_EQ(range.from, 30);
  EXPECT_TRUE(range.PassesKey(60));
  EXPECT_FALSE(range.PassesKey(70));
  // A wider range leaves the narrower one.
  range.SetRange(-5, 200);
  EXPECT_EQ(range.to, 60);
  // Reversed ends are not swapped: no value is both at least 65 and at most 40, so 50 and 65 fail.
  range.SetRange(65, 40);
  EXPECT_FALSE(range.PassesKey(50));
  EXPECT_FALSE(range.PassesKey(65));
  // Clearing forgets the limits as well, so another pass is needed before a range can work.
  range.ClearFilterState();
  EXPECT_EQ(range.RangeDomain(), (CrDomain{INT_MAX, INT_MIN}));
}

TEST(ReportRangeFilter, TestsTheValueFunctionWhenItHasOne) {
  CRRangeFilter range(u"Tens", 2, 0);
  // Limits and range are in values, not keys: keys 1 and 5 give 10 to 50, and a range from 20
  // refuses key 1 (10) but takes key 2 (20).
  range.valueFunction = [](int key) { return key * 10; };
  Pass(range, {1, 5});
  EXPECT_EQ(range.RangeDomain(), (CrDomain{10, 50}));
  range.SetRange(20, 50);
  EXPECT_FALSE(range.PassesKey(1));
  EXPECT_TRUE(range.PassesKey(2));
}

TEST(ReportCustomFilter, PassesItsSelectionAndCountsTheRowsDrawn) {
  int resets = 0;
  // The first function gives the amount a drawn row adds, so rows 1 and 4 make 2 + 8 = 10 in the
  // caption. PassesKey compares the plain key with the selection, and the last function runs on
  // clearing.
  CRCustomFilter custom(
      3, 0, [](int rowKey) { return rowKey * 2; },
      [](int selection, int total) { return Format(u"HQ %d: %d", selection, total); }, [&] { ++resets; });
  EXPECT_FALSE(custom.IsActive());
  EXPECT_EQ(custom.Caption(), u"");
  custom.SetSelection(12);
  custom.BeginPass();
  custom.AccumulateKey(1);
  custom.AccumulateKey(4);
  EXPECT_TRUE(custom.PassesKey(12));
  EXPECT_FALSE(custom.PassesKey(13));
  EXPECT_EQ(custom.Caption(), u"HQ 12: 10");
  custom.ClearFilterState();
  EXPECT_FALSE(custom.IsActive());
  EXPECT_EQ(resets, 1);
}

TEST(ReportQuickFilter, AClickPinsTheKeyAndTheNextClears) {
  CRQuickFilter<CRMatchFilter> match(u"Name", 1, 0, Names());
  match.QuickToggle(2);
  EXPECT_TRUE(match.IsActive());
  EXPECT_TRUE(match.PassesKey(2));
  EXPECT_FALSE(match.PassesKey(1));
  // The second click clears whichever row it lands on; it does not move the pin to key 1.
  match.QuickToggle(1);
  EXPECT_FALSE(match.IsActive());
  EXPECT_TRUE(match.PassesKey(1));
}

TEST(ReportQuickFilter, AListKeepsTheClickedValueOrPinsTheKeyWhenItHasOneEntry) {
  CRQuickFilter<CRListFilter> list(u"Kind", 1, 0, CrTextFunction{});
  // Keys 11 and 12 share the value 1 and 21 has the value 2, so a click on 12 keeps 11 visible
  // too.
  list.valueFunction = [](int key) { return key / 10; };
  Pass(list, {11, 12, 21});
  list.QuickToggle(12);
  EXPECT_FALSE(list.pinned);
  EXPECT_TRUE(list.PassesKey(11));
  EXPECT_FALSE(list.PassesKey(21));
  list.QuickToggle(21);
  EXPECT_FALSE(list.IsActive());

  CRQuickFilter<CRListFilter> single(u"Kind", 1, 0, CrTextFunction{});
  single.valueFunction = [](int key) { return key / 10; };
  // Both keys have the value 1, so keeping that value would hide nothing. The filter pins the
  // exact key instead, and 11 is hidden.
  Pass(single, {11, 12});
  single.QuickToggle(12);
  EXPECT_TRUE(single.pinned);
  EXPECT_TRUE(single.PassesKey(12));
  EXPECT_FALSE(single.PassesKey(11));
}

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;

TEST(ReportColumnFilters, FlagsChooseTheFilterByPrecedence) {
  // Range wins over match and match over list. The quick flag makes no filter by itself; it
  // selects the wrapped form of the one chosen.
  const struct {
    int flags;
    bool made;
    bool quick;
    bool range;
    bool match;
  } kCases[] = {
      {0, false, false, false, false},
      {kCrQuickFilter, false, false, false, false},
      {kCrQuickFilter | kCrRangeFilter | kCrMatchFilter, true, true, true, false},
      {kCrQuickFilter | kCrMatchFilter | kCrListFilter, true, true, false, true},
      {kCrQuickFilter | kCrListFilter, true, true, false, false},
      {kCrRangeFilter | kCrListFilter, true, false, true, false},
      {kCrMatchFilter | kCrListFilter, true, false, false, true},
      {kCrListFilter, true, false, false, false},
  };
  for (const auto& c : kCases) {
    const TextColumn column(c.flags, Names(), 1, u"Name", u"Unit name", 4);
    SCOPED_TRACE(c.flags);
    ASSERT_EQ(column.Filters().size(), c.made ? 1u : 0u);
    if (!c.made) continue;
    CRFilter* filter = column.Filters().front().get();
    EXPECT_EQ(filter->caption, u"Unit name");
    EXPECT_EQ(dynamic_cast<CRQuickFilter<CRRangeFilter>*>(filter) != nullptr ||
                  dynamic_cast<CRQuickFilter<CRMatchFilter>*>(filter) != nullptr ||
                  dynamic_cast<CRQuickFilter<CRListFilter>*>(filter) != nullptr,
              c.quick);
    // The wrapper derives from the filter it wraps, so this cast succeeds for quick range filters
    // too. A list filter is recognised by both casts failing.
    EXPECT_EQ(dynamic_cast<CRRangeFilter*>(filter) != nullptr, c.range);
    EXPECT_EQ(dynamic_cast<CRMatchFilter*>(filter) != nullptr, c.match);
  }
}

TEST(ReportColumnFilters, ARowPassesWhenEveryActiveFilterOfTheColumnPasses) {
  NumberColumn column(kCrRangeFilter, 2, u"Mor", u"Morale", 2);
  CRFilterDef list(
      kCrListFilter, u"Tens", {}, [](int key) { return key / 10; }, true);
  // Exceptions are values after the division: 9 stands for the nineties, so key 95 starts hidden.
  list.exceptions = {9};
  column.AddFilter(list);
  column.AddFilter(CRFilterDef(
      kCrCustomFilter, [](int, int) { return std::u16string(u"x"); }, [] {}));
  // Filter 0 came from the column's flags; the added list and custom filters follow as 1 and 2.
  // Later calls address them by these indices.
  ASSERT_EQ(column.Filters().size(), 3u);
  EXPECT_TRUE(column.Filters()[1]->shownInBar);
  EXPECT_EQ(column.Filters()[2]->index, 2);

  column.BeginCollect();
  for (const int key : {15, 25, 35, 95}) column.CollectValue(key, true);
  // The exception starts unselected and holds its rows back from the start.
  EXPECT_FALSE(column.PassesFilters(95));
  column.SetFilterRange(0, 20, 30);
  EXPECT_FALSE(column.PassesFilters(35));
  EXPECT_TRUE(column.PassesFilters(25));
  // Entry 2 of the list is the twenties, so 25 now fails although it is within 20 to 30.
  column.ToggleFilterEntry(1, 2);
  EXPECT_FALSE(column.PassesFilters(25));
  column.ClearFilter(0);
  // 35 was held back by the range alone, while 95 still fails in the list. The custom filter has
  // no selection and lets both through.
  EXPECT_TRUE(column.PassesFilters(35));
  EXPECT_FALSE(column.PassesFilters(95));
  column.ClearFilters();
  EXPECT_TRUE(column.PassesFilters(35));
}

TEST(ReportColumns, TextColumnsSortByTheFormationNumberAndNumbersByTheirKeys) {
  const CrTextFunction names = [](int key) { return key == 1 ? u"10th Army" : std::u16string(u"2nd Army"); };
  CRStr<CRSort<CRColumn>> text(names, 1, u"Name", 4);
  // A third argument of 2 asks for ascending order and 1 for descending. Compared as plain text
  // "10th" would come before "2nd", so the leading number must decide.
  EXPECT_TRUE(text.SortLess(2, 1, 2));
  EXPECT_TRUE(text.SortLess(1, 2, 1));
  CRSort<CRColumn> number(2, u"Men", 2);
  EXPECT_TRUE(number.SortLess(1, 2, 2));
  EXPECT_TRUE(number.SortLess(2, 1, 1));
  // Three steps lead back to 0, unsorted.
  number.CycleSort();
  number.CycleSort();
  number.CycleSort();
  EXPECT_EQ(number.SortState(), 0);
  // A column without the sort layer answers false, which leaves rows in their given order.
  EXPECT_FALSE(CRColumn(3, u"Plain", 2).SortLess(1, 2, 2));
}

}  // namespace
}  // namespace qv
