#pragma once

#include <vector>

#include "game/data/ids.h"

namespace qv {

void BuildCommandersReportWindow(int window);
void DrawCommandersReportWindow(int window);

// Reinforcements and withdrawals, and the popup that details one.
void BuildArrivalsWindow(int window);
void DrawArrivalsWindow(int window);
void BuildArrivalsDetailWindow(int window);
void DrawArrivalsDetailWindow(int window);
int CloseArrivalsDetailWindow(int window, int x, int y);

// Each opens the report with only those units or air groups listed.
void ShowSubordinatesInReport(UnitId hq);
void ListUnitsWithElement(ElementId element);
void ListAirGroupsWithAircraft(AircraftId aircraft);
// The production screens' link: code is an element + kCrElementItemBase or an aircraft + kCrAircraftItemBase, and
// every unit or air group of the side holding it is listed.
inline constexpr int kCrElementItemBase = 50'000;
inline constexpr int kCrAircraftItemBase = 60'000;
void OpenCrListForItem(int code);

// The row keys that pass the filters of the report's table shown, over all pages in the order shown: units, or air
// groups in the table of air groups.
std::vector<UnitId> GetCrSelection();

// Makes the Commander's Report open on its table of units.
void ResetCRCurrentIndex();
// Empties the element lists of the tables shown, before the Commander's Report closes.
void ClearReportTables();

}  // namespace qv
