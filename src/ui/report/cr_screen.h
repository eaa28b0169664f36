#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "ui/report/table.h"

// The two report screens, the Commander's Report and Reinforcements & Transfers: tabs of tables, one table shown at
// a time. Their tabs and tables are made at the first build and live to the end of the program, so sorts, filters,
// hidden columns and pages last between visits; the rows are rebuilt from the records at every build.

namespace qv {

struct CrTab {
  std::u16string name;
  std::vector<std::shared_ptr<CRTable>> tables;
  int currentTable = 0;
};

struct CrScreen {
  std::vector<std::unique_ptr<CrTab>> tabs;
  Rect tableArea{};  // of the screen, behind the table
  int rowHeight = 18;
  int configVersion = 0;  // that its configuration file must start with
  bool configLoaded = false;
};

// What ties a screen to its window, its configuration file, its tabs and its frame.
struct CrScreenBinding {
  CrScreen* screen;
  std::u16string configFile;
  int window;
  std::function<void()> buildTabs;  // appends the tabs to the current screen
  std::function<void()> drawFrame;
};

extern CrScreen gCrReport;
extern CrScreen gCrArrivals;
// The screen being built or handled, its window and its tab (one index serves both screens).
extern CrScreen* gCurrentCrScreen;
extern int gCurrentCrTab;
extern int gCurrentCrWindow;

const std::vector<CrScreenBinding>& CrScreenBindings();
// The tab and table shown of a screen, or of the current one; null when there is no such tab or table.
CrTab* CrScreenTab(const CrScreen& screen);
CRTable* CrScreenTable(const CrScreen& screen);
CrTab* CurrentCrTab();
CRTable* CurrentCrTable();

// Makes the tabs of the current screen if it has none; unless `keepState`, also clamps the tab, draws the frame and
// reads the configuration file once. False when the screen has no binding or no tabs.
bool PrepareCrScreen(CrScreen& screen, bool keepState);
// The build callback of both windows.
void HandleCrPageBar(CrScreen& screen, int window);
// The draw callback of both windows.
void DrawCrScreen(const CrScreen& screen);
// Opens the screen on a tab and table, pinning the quick filters of a column to a value; an argument out of range
// stops there. The caller opens the window.
void SelectCrTable(CrScreen& screen, int tab, int table, int column, int value);
// The row keys of the rows that pass every filter, over all pages, in the order shown.
std::vector<int> GetCrTableSelection(const CRTable& table);
// Rebuilds the current screen while it is open, as each handler does at its end.
void RebuildCrWindow();
// Clears every filter of the table shown.
void RefreshCrTable();
// Empties the element lists of the tables shown and takes them out of input.
void DetachCrScreenLists(CrScreen& screen);
void DetachCrTabLists(CrTab& tab);
void ExitCrScreen();
void OnCrActionButton(int id);  // 400 + 20 * action + choice
void OnCrTabButton(int id);     // 10 + tab
void OnCrTableButton(int id);   // 30 + table

// The tabs of a tab's tables, when it has two or more.
void DrawCrTableTabs(const CrTab& tab);

// The report's tabs and frame.
void BuildCrReportTabs();
void DrawCrReportFrame();
// The arrivals screen's.
void BuildCrArrivalsTabs();
void DrawCrArrivalsFrame();

}  // namespace qv
