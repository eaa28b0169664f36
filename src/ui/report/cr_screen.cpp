/*
 * Builds, draws and handles the two tabbed report screens. A build runs from HandleCrPageBar
 * through PrepareCrScreen and PrepareTableLists to DrawTable, which gathers, sorts, pages and lays
 * out the rows; DrawCrScreen later paints the element lists that this left in the table. Button
 * handlers decode a button id, change the state of a tab, table or column, and usually end by
 * asking for a new build. They find their target through gCurrentCrScreen and gCurrentCrTab, so
 * they act on the screen that was made current last.
 */
#include "ui/report/cr_screen.h"

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/state/screen.h"
#include "game/text/unit_name_order.h"
#include "game/window_keys.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_config.h"
#include "ui/report/report_handlers.h"
#include "ui/report/table_layout.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/tab_bar.h"
#include "ui/widgets/text_box.h"

namespace qv {

constinit CrScreen gCrReport{.rowHeight = 18};
constinit CrScreen gCrArrivals{.rowHeight = 20};
CrScreen* gCurrentCrScreen = nullptr;
int gCurrentCrTab = 0;
int gCurrentCrWindow = kWindowCommandersReport;

namespace {

constexpr int kActionButtonBase = 400;
constexpr int kPageButtonBase = 320;
constexpr int kClearAllButton = 42;
constexpr int kExitButton = 1;

// Screens are matched by address, so a null pointer or a screen outside the list gives null, and
// PrepareCrScreen then refuses to build.
const CrScreenBinding* BindingOf(const CrScreen* screen) {
  for (const CrScreenBinding& binding : CrScreenBindings()) {
    if (binding.screen == screen) return &binding;
  }
  return nullptr;
}

// A column of the table shown, from the part of a button id that names it.
CRColumn* CurrentColumn(int position) {
  // Ids come from buttons of an earlier build, so a position outside the columns gives null here,
  // and the handlers then change nothing.
  CRTable* table = CurrentCrTable();
  if (table == nullptr || position < 0 || position >= std::ssize(table->columns)) return nullptr;
  return table->columns[position].get();
}

void MarkRowsDirty() {
  if (CRTable* table = CurrentCrTable()) table->rowsDirty = true;
}

void Rebuild() { RebuildCrWindow(); }

// The lists of the table, readied for the window; the settings list only while some settings are open.
void PrepareTableLists(CRTable& table, int window) {
  const Rect panel = GetWindowGeometry(window);
  const Rect clip{panel.left, panel.top, panel.left + gLayout.width - 10, ScreenHeight()};
  for (EngGui* list : {&table.firstColumnCells, &table.cells, &table.headings, &table.filterBar}) {
    DrawTextBoxInRect(*list, window, clip);
  }
  if (AnyCrFilterSettingsShown(table)) {
    DrawTextBoxInRect(table.filterSettings, window, clip);
  } else {
    // Settings that were just closed would otherwise leave their buttons in the list and within
    // reach of clicks.
    table.filterSettings.ClearElements();
    SetEngGuiUserWord(table.filterSettings, -1);
  }
}

// Texts are made once a row rather than once a comparison: the same order, by the unit-name order.
void SortCrRowsByText(CRTable& table, const CRColumn& column) {
  const CrTextFunction textOf = column.TextFunction();
  // State 1 is descending; another state that is not 0 sorts ascending here.
  const bool descending = column.SortState() == 1;
  struct Keyed {
    std::int32_t number;
    std::u16string text;
    CrRow row;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(table.rows.size());
  for (CrRow& row : table.rows) {
    // A column's id is also its index in the row, which is why the ids must follow the order in
    // which values are put into a row.
    std::u16string text = textOf(row[column.id]);
    const std::int32_t number = UnitNameSortNumber(text);
    // The row is moved out, so table.rows holds emptied rows until the last loop writes them back
    // in sorted order. Nothing may read the table in between.
    keyed.push_back({number, std::move(text), std::move(row)});
  }
  std::ranges::stable_sort(keyed, [descending](const Keyed& a, const Keyed& b) {
    // The number decides before the text: ascending, 9 comes before 10, though as text "10" would
    // come before "9". Descending swaps the operands instead of reversing the result, so rows that
    // tie keep their earlier order in both directions.
    if (a.number != b.number) return descending ? b.number < a.number : a.number < b.number;
    return descending ? b.text < a.text : a.text < b.text;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) table.rows[i] = std::move(keyed[i].row);
}

void SortCrRows(CRTable& table) {
  // The first column with a sort state wins. OnCrSortButton clears the state of the others, so a
  // click leaves at most one sorted.
  const auto sorted = std::ranges::find_if(table.columns, [](const auto& column) { return column->SortState() != 0; });
  if (sorted == table.columns.end()) {
    // With no sorted column the last value of the row decides. The equipment tables put a running
    // number there, beyond their columns, so this brings back the order of building even after the
    // rows were sorted otherwise.
    std::ranges::stable_sort(table.rows, {}, [](const CrRow& row) { return row.back(); });
    return;
  }
  const CRColumn& column = **sorted;
  if (column.SortsByText()) return SortCrRowsByText(table, column);
  const int i = column.id;
  const int state = column.SortState();
  std::ranges::stable_sort(table.rows,
                           [&](const CrRow& a, const CrRow& b) { return column.SortLess(a[i], b[i], state); });
}

void DrawActions(CRTable& table) {
  int right = 1200;
  for (int a = 0; a < std::ssize(table.actions); ++a) {
    // Each action receives the right edge that the one before it returned, so their order sets
    // their places. An action has 20 ids for its choices: action 2 starts at 440.
    right = table.actions[a]->DrawAction(kActionButtonBase + 20 * a, OnCrActionButton, right, 80);
  }
}

void OnCrPageButton(int id) {
  // Pages count from 0 and labels from 1: the button labelled 3 has id 322 and sets page 2.
  if (CRTable* table = CurrentCrTable()) table->page = id - kPageButtonBase;
  Rebuild();
}

void DrawPageBar(const CRTable& table, int pages) {
  SelectFont(FONT_HEADER);
  AddText(25, 80, u"Pages ");
  // `pages` is the highest page index, not a count, so 2 gives the labels 1 to 3, at x 85, 115 and
  // 145. The page shown is plain text without a button.
  for (int label = 1; label <= pages + 1; ++label) {
    const int x = 85 + 30 * (label - 1);
    if (label == table.page + 1) {
      AddText(x, 80, u"%d", label);
      continue;
    }
    const ElementRef button = AddTextButton(kPageButtonBase - 1 + label, OnCrPageButton, x, 80, u"%d", label)
                                  .Tooltip(u"Swicth to page %d", label);
    const Rect bounds = button.Bounds();
    AddLine(bounds.left - 1, 97, bounds.right + 1, 97, GC_CLICKABLE_TEXT, 1);
  }
}

int CountPassingRows(const CRTable& table) {
  return static_cast<int>(
      std::ranges::count_if(table.rows, [&](const CrRow& row) { return RowPassesCrFilters(table, row); }));
}

void DrawActiveFilterLine(CRTable& table) {
  SelectFont(FONT_HEADER);
  const int y = CrPanelHeight() - kCrFilterBarHeight;
  int sum = 0;
  // A column returns the width it used, which shifts the next one to the right. A sum of 0 means
  // that no filter drew anything, and then the button to clear them is left out too.
  for (const auto& column : table.columns) sum += column->DrawActiveFilters(145 + sum, y);
  if (sum > 0) {
    AddTextButton(kClearAllButton, RefreshCrTable, 25, y, u"Clear all filters : ")
        .Tooltip(u"Click to clear all filters");
  }
}

void DrawFilterBar(CRTable& table) {
  const ScopedElementList target(table.filterBar);
  int columnX = 0;
  int columnWidth = 0;
  int rowY = 0;
  const int y = CrPanelHeight() - kCrFilterBarHeight + gCurrentCrScreen->rowHeight;
  for (const auto& column : table.columns) {
    column->DrawQuickFilters(25, y, columnX, columnWidth, rowY, gCurrentCrScreen->rowHeight);
  }
}

// Counts the lines before anything is placed, because they push the headings down: 3 lines of 18
// pixels move the heading row from 100 to 154. A column that is not shown takes no space.
int SettingsLinesOf(CRTable& table) {
  int lines = 0;
  for (const auto& column : table.columns) {
    if (column->IsShown(table.columnConfigShown)) lines += column->FilterSettingsLines();
  }
  return lines;
}

void DrawTable(CrScreen& screen, CRTable& table) {
  for (const auto& column : table.columns) {
    // Totals and collected values start afresh at each build, so they do not add to those of the
    // build before.
    column->total = 0;
    column->BeginCollect();
  }
  if (table.rowsDirty) {
    // BuildRows appends, so rows left in place would appear twice.
    table.rows.clear();
    table.BuildRows();
  }
  // Sorting comes before the rows are drawn, because a page is a slice of the sorted order.
  SortCrRows(table);
  DrawActions(table);
  const int pages = CountPassingRows(table) / kCrRowsPerPage;
  // A filter may have left fewer pages than the one last shown; the table then goes back to its
  // first page instead of showing an empty one.
  if (table.page > pages) table.page = 0;
  if (pages > 0) DrawPageBar(table, pages);

  const int lines = SettingsLinesOf(table);
  const int headingBottom = DrawCrHeadingRow(table, 25, 100 + lines * screen.rowHeight, screen.rowHeight);
  DrawCrRows(table, 25, headingBottom + 5, screen.rowHeight);
  // Layout positions are relative to the panel, so its left and top are added here. DrawCrScreen
  // uses the area as it stands, in screen coordinates, to paint the background.
  screen.tableArea = {gLayout.left + 1, gLayout.top + headingBottom + 3, gLayout.left + gLayout.width - 1,
                      gLayout.top + CrPanelHeight() - kCrFilterBarHeight};
  DrawCrFilterSettings(table, 25, 100, screen.rowHeight, lines);
  table.DrawCaption(25, 45);
  DrawActiveFilterLine(table);
  DrawFilterBar(table);
}

}  // namespace

void DrawCrTableTabs(const CrTab& tab) {
  if (tab.tables.size() < 2) return;
  // Table k has id 30 + k, which OnCrTableButton turns back into the index.
  CrTabBar bar{.currentId = 30 + tab.currentTable, .select = OnCrTableButton};
  for (int k = 0; k < std::ssize(tab.tables); ++k) bar.tabs.push_back({30 + k, tab.tables[k]->name});
  bar.x = (gLayout.width - 480) / 2 + 480;
  bar.y = 60;
  bar.font = FONT_HEADER;
  bar.minimumWidth = 90;
  DrawCrTabBar(bar);
}

const std::vector<CrScreenBinding>& CrScreenBindings() {
  static const std::vector<CrScreenBinding> bindings{
      {&gCrReport, u"crConfig.dat", kWindowCommandersReport, BuildCrReportTabs, DrawCrReportFrame},
      {&gCrArrivals, u"arrivalConfig.dat", kWindowArrivals, BuildCrArrivalsTabs, DrawCrArrivalsFrame},
  };
  return bindings;
}

CrTab* CrScreenTab(const CrScreen& screen) {
  // The index is shared by both screens, so one set on the other screen may lie beyond this
  // screen's tabs and has to be checked at each use.
  if (gCurrentCrTab < 0 || gCurrentCrTab >= std::ssize(screen.tabs)) return nullptr;
  return screen.tabs[gCurrentCrTab].get();
}

CRTable* CrScreenTable(const CrScreen& screen) {
  const CrTab* tab = CrScreenTab(screen);
  if (tab == nullptr || tab->currentTable < 0 || tab->currentTable >= std::ssize(tab->tables)) return nullptr;
  return tab->tables[tab->currentTable].get();
}

CrTab* CurrentCrTab() { return gCurrentCrScreen != nullptr ? CrScreenTab(*gCurrentCrScreen) : nullptr; }
CRTable* CurrentCrTable() { return gCurrentCrScreen != nullptr ? CrScreenTable(*gCurrentCrScreen) : nullptr; }

bool PrepareCrScreen(CrScreen& screen, bool keepState) {
  // The binding is that of the current screen and not of the argument, so the caller must make
  // `screen` current first, as HandleCrPageBar and SelectCrTable do.
  const CrScreenBinding* binding = BindingOf(gCurrentCrScreen);
  if (binding == nullptr) return false;
  // buildTabs appends, so it runs only for a screen without tabs; a second run would double them.
  if (gCurrentCrScreen->tabs.empty()) binding->buildTabs();
  if (screen.tabs.empty()) return false;
  // SelectCrTable stops here: it needs the tabs to exist, but its window is not open yet, so no
  // frame may be drawn.
  if (keepState) return true;
  // The index is brought into range before the frame is drawn, because the report's frame marks
  // the current tab and draws the tabs of its tables.
  if (gCurrentCrTab < 0 || gCurrentCrTab >= std::ssize(screen.tabs)) gCurrentCrTab = 0;
  gCurrentCrWindow = binding->window;
  binding->drawFrame();
  if (!screen.configLoaded) {
    LoadCrConfig(screen, binding->configFile);
    screen.configLoaded = true;
  }
  return true;
}

void HandleCrPageBar(CrScreen& screen, int window) {
  gCurrentCrScreen = &screen;
  // The panel takes its place first, since elements are placed on the screen as they are added.
  BeginFullScreen(window);
  if (!PrepareCrScreen(screen, false)) return;
  CRTable* table = CurrentCrTable();
  // Its help goes with its id, so the id comes first.
  AddScreenExitButton(ExitCrScreen, {}).WithId(kExitButton).Tooltip(u"Exit To Map.");
  // Lists of a tab left earlier would still take input over the one now shown.
  for (int t = 0; t < std::ssize(screen.tabs); ++t) {
    if (t != gCurrentCrTab) DetachCrTabLists(*screen.tabs[t]);
  }
  if (table == nullptr) return;
  PrepareTableLists(*table, window);
  DrawTable(screen, *table);
}

void DrawCrScreen(const CrScreen& screen) {
  // Frame and background go first, so that the lists are painted over them. Nothing is laid out
  // here: the lists hold what the last build put in.
  DrawPopupFrame({gLayout.left + 11, gLayout.top + 11, gLayout.left + gLayout.width - 11, ScreenHeight() - 11});
  // On the table area's own edge: it starts 3 pixels under the headings, where a frame grown outward would run through
  // the headings' filter icons, and its foot lies just above the active filters' line.
  DrawPopupBackground(screen.tableArea, nullptr, FrameGrowth::None);
  CRTable* table = CrScreenTable(screen);
  if (table == nullptr) return;
  table->firstColumnCells.Draw();
  table->cells.Draw();
  table->headings.Draw();
  if (AnyCrFilterSettingsShown(*table)) table->filterSettings.Draw();
  table->filterBar.Draw();
}

void SelectCrTable(CrScreen& screen, int tab, int table, int column, int value) {
  // A screen not shown yet in this run is made here, whichever screen was shown last, so that the pin holds.
  if (screen.tabs.empty()) {
    gCurrentCrScreen = &screen;
    PrepareCrScreen(screen, true);
  }
  if (tab < 0 || tab >= std::ssize(screen.tabs)) return;
  gCurrentCrTab = tab;
  CrTab& chosen = *screen.tabs[tab];
  // Each check keeps what was already set: tab 2 with table 9, in a tab of three tables, moves to
  // tab 2 and leaves its table as it was.
  if (table < 0 || table >= std::ssize(chosen.tables)) return;
  chosen.currentTable = table;
  CRTable& shown = *chosen.tables[table];
  if (column < 0 || column >= std::ssize(shown.columns)) return;
  shown.columns[column]->PinQuickFilters(value);
}

std::vector<int> GetCrTableSelection(const CRTable& table) {
  std::vector<int> keys;
  for (const CrRow& row : table.rows) {
    // The rows are read in their present order, so the keys follow the last sort. at() throws if
    // the key column lies outside the row, instead of reading past its end.
    if (RowPassesCrFilters(table, row)) keys.push_back(row.at(table.KeyColumn()));
  }
  return keys;
}

void RebuildCrWindow() {
  // Work that outlasted the screen, such as an export that the player left meanwhile, builds nothing: a build of a
  // hidden screen makes it the current one, which the next question would then open under the map.
  if (IsWindowOpen(gCurrentCrWindow)) InvalidateWindow(gCurrentCrWindow);
}

void RefreshCrTable() {
  if (CRTable* table = CurrentCrTable()) {
    for (const auto& column : table->columns) column->ClearFilters();
  }
  Rebuild();
}

void DetachCrTabLists(CrTab& tab) {
  // Only the table named by currentTable is emptied. Code that changes the tab or table must
  // therefore call this before the change, while the index still names the table being left.
  if (tab.currentTable < 0 || tab.currentTable >= std::ssize(tab.tables)) return;
  CRTable& table = *tab.tables[tab.currentTable];
  for (EngGui* list :
       {&table.firstColumnCells, &table.cells, &table.headings, &table.filterSettings, &table.filterBar}) {
    list->ClearElements();
    SetEngGuiUserWord(*list, -1);
  }
}

void DetachCrScreenLists(CrScreen& screen) {
  for (const auto& tab : screen.tabs) DetachCrTabLists(*tab);
}

void ExitCrScreen() {
  if (gCurrentCrScreen != nullptr) DetachCrScreenLists(*gCurrentCrScreen);
  ReturnToMap(static_cast<WindowKey>(gCurrentCrWindow));
}

void OnCrActionButton(int id) {
  CRTable* table = CurrentCrTable();
  if (table == nullptr) return;
  // Id 443 gives 43 / 20 = action 2 and 43 % 20 = choice 3.
  const int a = (id - kActionButtonBase) / 20;
  int choice = (id - kActionButtonBase) % 20;
  // Held here, since a build during a phase (the window of a question reopens the report) may make the table's
  // actions anew.
  const std::shared_ptr<CRFunction> action = table->actions.at(a);
  // An action runs in three phases: 0 once before the rows, 1 for the key of each row that passes
  // the filters, and 2 once at the end. If the choice is below zero after phase 0, the other two
  // are skipped.
  action->InvokeAction(0, choice, 0);
  table->rowsDirty = true;
  if (choice >= 0) {
    // The keys are gathered into a vector of their own before the first call, so the loop goes on
    // unharmed if a phase rebuilds or empties the table's rows.
    for (const int key : GetCrTableSelection(*table)) action->InvokeAction(key, choice, 1);
    table->rowsDirty = true;
  }
  if (choice >= 0) action->InvokeAction(0, choice, 2);
  Rebuild();
}

void OnCrTabButton(int id) {
  MarkRowsDirty();
  // The old tab's lists are detached while the index still names that tab; after the next line
  // they could no longer be found through it.
  if (CrTab* tab = CurrentCrTab()) DetachCrTabLists(*tab);
  gCurrentCrTab = id - 10;
  Rebuild();
}

void OnCrTableButton(int id) {
  MarkRowsDirty();
  if (CrTab* tab = CurrentCrTab()) {
    DetachCrTabLists(*tab);
    tab->currentTable = id - 30;
  }
  Rebuild();
}

void OnCrSortButton(int id) {
  CRTable* table = CurrentCrTable();
  if (table == nullptr) return;
  for (const auto& column : table->columns) {
    // The clicked column steps to its next sort state and the others lose theirs, so there is one
    // sort key at a time.
    if (column->id == id - kCrSortButtonBase) {
      column->CycleSort();
    } else {
      column->ClearSort();
    }
  }
  Rebuild();
}

void OnCrFilterButton(int id) {
  CRTable* table = CurrentCrTable();
  if (table == nullptr) return;
  for (const auto& column : table->columns) {
    // Opening one column's settings closes those of the others, so the space above the headings
    // serves a single column.
    if (column->id == id - kCrFilterButtonBase) {
      column->ToggleFilterSettings();
    } else {
      column->HideFilterSettings();
    }
  }
  Rebuild();
}

namespace {

// Acts on the column and filter that a button names by base + 10 * column + filter, then rebuilds.
template <class Act>
void ActOnFilter(int id, int base, Act act) {
  // Id base + 37 names column 3 and filter 7, so a column can have at most ten filters. If the
  // column does not exist, nothing changes but the rebuild still follows.
  const int code = id - base;
  if (CRColumn* column = CurrentColumn(code / 10)) act(*column, code % 10);
  Rebuild();
}

}  // namespace

void OnCrRangeFilterButton(int id) {
  ActOnFilter(id, kCrRangeButtonBase, [](CRColumn& column, int filter) {
    const CrDomain domain = column.FilterDomain(filter);
    const int from = PromptInteger(u"Enter numeric FROM value (%d ... %d)", domain.minimum, domain.maximum);
    const int to = PromptInteger(u"Enter numeric TO value (%d ... %d)", domain.minimum, domain.maximum);
    column.SetFilterRange(filter, from, to);
  });
}

void OnCrTextFilterButton(int id) {
  ActOnFilter(id, kCrMatchButtonBase, [](CRColumn& column, int filter) {
    constexpr int kTextLength = 32;  // with its terminator
    // The present text is offered for editing, cut to 31 characters so that it fits the prompt's
    // limit together with its terminator.
    std::u16string text = column.FilterText(filter).substr(0, kTextLength - 1);
    PromptWideTextF(text, kTextLength, u"Enter text filter");
    column.SetFilterText(filter, std::move(text));
  });
}

void OnCrClearFilter(int id) {
  ActOnFilter(id, kCrClearFilterBase, [](CRColumn& column, int filter) { column.ClearFilter(filter); });
}

void OnCrListFilterAll(int id) {
  ActOnFilter(id, kCrSelectAllBase, [](CRColumn& column, int filter) { column.ToggleFilterAll(filter); });
}

void OnCrListFilterEntry(int id) {
  const int code = id - kCrEntryBoxBase;
  const int value = code / 1000;
  // The code is 1000 * value + 10 * column + filter: 12034 means value 12, column 3, filter 4.
  if (CRColumn* column = CurrentColumn(code % 1000 / 10)) column->ToggleFilterEntry(code % 10, value);
  Rebuild();
}

void OnCrQuickFilterCell(int id) {
  const int code = id - kCrQuickCellBase;
  const int row = code / 100;
  const int position = code % 100;
  CRTable* table = CurrentCrTable();
  CRColumn* column = CurrentColumn(position);
  // Code 507 is row 5, column 7. The row counts in the sorted order of the last build, and the
  // cell's value there is what the quick filter toggles.
  if (column != nullptr && row >= 0 && row < std::ssize(table->rows)) column->QuickToggle(table->rows[row][position]);
  Rebuild();
}

void OnCrCellClick(int id) {
  const int code = id - kCrCellButtonBase;
  // Marked before the click, so that a build which the click brings on already gathers the rows
  // anew. This handler asks for no rebuild itself.
  MarkRowsDirty();
  if (CRColumn* column = CurrentColumn(code % 100)) column->ClickCell(code / 100);
}

void OnCrColumnConfigButton() {
  if (CRTable* table = CurrentCrTable()) table->columnConfigShown = !table->columnConfigShown;
  Rebuild();
}

void OnCrColumnToggle(int id) {
  if (CRColumn* column = CurrentColumn(id - kCrColumnToggleBase)) {
    column->hidden = !column->hidden;
    // Saved after the flip, so the file holds the new state of the column.
    SaveCrConfig();
  }
  Rebuild();
}

}  // namespace qv
