#pragma once

// What the buttons of the Commander's Report do. Each gets the button's id, which names its column, filter, row or
// page, and works on the table shown.

namespace qv {

// The bands of those ids; columns are below 100 and filters of a column below 10.
inline constexpr int kCrSortButtonBase = 110;
inline constexpr int kCrFilterButtonBase = 200;
inline constexpr int kCrColumnConfigButton = 300;
inline constexpr int kCrColumnToggleBase = 301;
inline constexpr int kCrRangeButtonBase = 1000;
inline constexpr int kCrMatchButtonBase = 2000;
inline constexpr int kCrClearFilterBase = 10000;
inline constexpr int kCrSelectAllBase = 20000;
inline constexpr int kCrEntryBoxBase = 100000;
inline constexpr int kCrQuickCellBase = 300000;
inline constexpr int kCrCellButtonBase = 5'000'000;

void OnCrSortButton(int id);         // 110 + column
void OnCrFilterButton(int id);       // 200 + column
void OnCrRangeFilterButton(int id);  // 1000 + 10 * column + filter
void OnCrTextFilterButton(int id);   // 2000 + 10 * column + filter
void OnCrClearFilter(int id);        // 10000 + 10 * column + filter
void OnCrListFilterAll(int id);      // 20000 + 10 * column + filter
void OnCrListFilterEntry(int id);    // 100000 + 1000 * value + 10 * column + filter
void OnCrQuickFilterCell(int id);    // 300000 + 100 * row + column
void OnCrCellClick(int id);          // 5000000 + 100 * row key + column
void OnCrColumnConfigButton();
void OnCrColumnToggle(int id);  // 301 + column

}  // namespace qv
