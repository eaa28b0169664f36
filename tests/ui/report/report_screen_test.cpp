/*
 * Builds the commander's report in a headless window from small tables with known rows, clicks its
 * buttons by id, text or tooltip, and checks the rows, totals, pages, files and element positions
 * that follow. The fixture puts its own tables into the global gCrReport, so a test can change a
 * table through its shared pointer and see the effect after the next build: Open() makes the first
 * build, InvalidateWindow() a further one. The layout tests scroll the cells and compare them with
 * the headings. The plain TEST cases check column scale, filter bar and CSV text without opening
 * the report.
 */
#include "ui/report/cr_screen.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "support/temp_game_folder.h"
#include "ui/image_ids.h"
#include "ui/report/column_filters.h"
#include "ui/report/csv_export.h"
#include "ui/report/report_handlers.h"
#include "ui/report/report_screen.h"
#include "ui/report/table_layout.h"
#include "ui/shell/screen_layout.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr int kReport = kWindowCommandersReport;

std::u16string NameOf(int key) { return Format(u"%d Corps", key); }

// Rows of a key, a name and a value, as many as are asked for.
class NumbersTable : public CRTable {
 public:
  // The order of the columns matters to the tests: column n is sorted by button 110 + n, filtered
  // by 200 + n and hidden by 301 + n, so the value column at index 2 answers to 112, 202 and 303.
  // A column inserted before it would shift these ids and the columns[2] lookups.
  explicit NumbersTable(std::u16string name = u"Numbers") : CRTable(std::move(name)) {
    AddColumn<CRSort<CRColumn>>(NextColumnId(), u"Id", 2);
    AddColumn<CRFilters<CRStr<CRSort<CRColumn>>>>(kCrQuickFilter | kCrMatchFilter, NameOf, NextColumnId(), u"Name", 4);
    AddColumn<CRFilters<CRSort<CRColumn>>>(kCrRangeFilter, NextColumnId(), u"Val", u"Value", 2);
  }

  // A row starts with its key and ends with its position in build order. With values {20, 50, 10}
  // the second row is {2, 2, 50, 1}: key 2, the key that NameOf turns into "2 Corps", the value 50
  // and position 1.
  void BuildRows() override {
    for (int i = 0; i < std::ssize(values); ++i) AddRow({i + 1, i + 1, values[i], i});
  }
  // This id is written to the settings file, so the byte lists in the settings tests depend on it.
  std::int32_t TableId() const override { return 7; }
  void DrawCaption(int x, int y) override { AddText(x, y, u"%d Units", visibleRows); }

  std::vector<int> values;
};

class ReportScreenTest : public GameTest {
 protected:
  // Fills the report by hand, because selecting a table in a report without tabs makes the game's
  // own tabs. Clearing configLoaded makes the next build read the settings file again, so no
  // hidden columns carry over from an earlier test.
  ReportScreenTest() {
    for (const int image : {kColumnFilteredImage, kColumnUnfilteredImage, kGroupOpenImage, kGroupClosedImage,
                            ExitImage(1), CheckImage(1, false), CheckImage(1, true)}) {
      MakeSolidImage(image, 16, 16, kWhite);
    }
    gCrReport.tabs.clear();
    gCrReport.configLoaded = false;
    gCurrentCrTab = 0;
    auto first = std::make_unique<CrTab>();
    first->name = u"Unit";
    first->tables = {numbers_};
    auto second = std::make_unique<CrTab>();
    second->name = u"Air";
    second->tables = {other_, std::make_shared<NumbersTable>(u"Third")};
    gCrReport.tabs.push_back(std::move(first));
    gCrReport.tabs.push_back(std::move(second));
  }
  // The report, its current tab and the current screen are globals that outlive a test. The screen
  // pointer is reset too, since one test points it at gCrArrivals.
  ~ReportScreenTest() override {
    gCrReport.tabs.clear();
    gCrReport.configLoaded = false;
    gCurrentCrScreen = nullptr;
    gCurrentCrTab = 0;
  }

  void Open() { OpenPanel(kReport, BuildCommandersReportWindow); }
  // Keys of the rows that pass the filters, in the order of the current sort.
  std::vector<int> Shown() const { return GetCrTableSelection(*numbers_); }

  HeadlessGui gui_{1920, 1080};
  TempGameFolder folder_;
  std::shared_ptr<NumbersTable> numbers_ = std::make_shared<NumbersTable>();
  std::shared_ptr<NumbersTable> other_ = std::make_shared<NumbersTable>(u"Other");
};

TEST_F(ReportScreenTest, ASortButtonCyclesItsColumnAndClearsTheOthers) {
  numbers_->values = {20, 50, 10};
  Open();
  EXPECT_TRUE(PanelShows(kReport, u"3 Units"));
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));
  // The first click sorts downwards, 50, 20, 10, which puts the keys in the order 2, 1, 3. The
  // second sorts upwards, and the third returns to build order.
  ASSERT_TRUE(ClickId(kReport, 112));
  EXPECT_THAT(Shown(), ElementsAre(2, 1, 3));
  ClickId(kReport, 112);
  EXPECT_THAT(Shown(), ElementsAre(3, 1, 2));
  ClickId(kReport, 112);
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));

  ClickId(kReport, 112);
  // Sorting by name drops the sort of the value column. Names and keys run the same way here, so
  // downwards gives 3, 2, 1.
  ClickId(kReport, 111);
  EXPECT_EQ(numbers_->columns[2]->SortState(), 0);
  EXPECT_THAT(Shown(), ElementsAre(3, 2, 1));
}

TEST_F(ReportScreenTest, PagesOfAThousandRowsAndAPageThatNoLongerExistsGoesBackToTheFirst) {
  // One row short of a full page, so the page buttons do not appear yet.
  numbers_->values.assign(999, 5);
  Open();
  EXPECT_FALSE(PanelShows(kReport, u"Pages "));

  numbers_->values.assign(2500, 5);
  // The first ten rows get a value of their own, so that a range filter can later cut 2500 rows
  // down to ten.
  for (int i = 0; i < 10; ++i) numbers_->values[i] = 1;
  InvalidateWindow(kReport);
  EXPECT_TRUE(PanelShows(kReport, u"Pages "));
  // The page on show offers no button to switch to itself, so the lookup comes back with id 0.
  EXPECT_EQ(FindByTooltip(kReport, u"Swicth to page 1").id, 0);
  ASSERT_TRUE(ClickTooltip(kReport, u"Swicth to page 3"));
  // Pages count from 0 inside the table and from 1 on the buttons.
  EXPECT_EQ(numbers_->page, 2);
  // The row that ends a page starts the next one too.
  EXPECT_FALSE(PanelShows(kReport, u" 1999 Corps"));
  EXPECT_TRUE(PanelShows(kReport, u" 2000 Corps"));
  EXPECT_TRUE(PanelShows(kReport, u" 2500 Corps"));

  // Just the ten rows of value 1 pass, which need one page, so page index 2 no longer exists. The
  // total counts passing rows alone: ten times 1.
  numbers_->columns[2]->SetFilterRange(0, 1, 1);
  InvalidateWindow(kReport);
  EXPECT_EQ(numbers_->page, 0);
  EXPECT_EQ(numbers_->visibleRows, 10);
  EXPECT_EQ(numbers_->columns[2]->total, 10);
  EXPECT_FALSE(PanelShows(kReport, u"Pages "));
}

TEST_F(ReportScreenTest, AnEmptyCellReadsAsADashAndAddsNothingToItsTotal) {
  // The marker for an empty cell is itself a number in the row, so the total has to leave it out:
  // 4 + 5 makes 9.
  numbers_->values = {kCrEmptyCell, 4, 5};
  Open();
  EXPECT_TRUE(PanelShows(kReport, u" -"));
  EXPECT_EQ(numbers_->columns[2]->total, 9);
}

TEST_F(ReportScreenTest, AQuickFilterCellPinsItsKeyAndTheNextClickClearsIt) {
  numbers_->values = {1, 2, 3};
  Open();
  // Cell texts are drawn with a blank in front, which is why the searches here start with one;
  // without it "2 Corps" would also match the end of "12 Corps".
  ASSERT_TRUE(ClickText(kReport, u" 2 Corps"));
  EXPECT_THAT(Shown(), ElementsAre(2));
  EXPECT_TRUE(PanelShows(kReport, u"Clear all filters : "));
  ClickText(kReport, u" 2 Corps");
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(PanelShows(kReport, u"Clear all filters : "));
}

TEST_F(ReportScreenTest, TheFilterButtonOpensOneColumnsSettingsAtATime) {
  numbers_->values = {30, 70};
  Open();
  ASSERT_TRUE(ClickId(kReport, 201));
  EXPECT_TRUE(PanelShows(kReport, u"( Set Text Filter )"));
  // Button 202 belongs to the value column. Opening its settings closes those of the name column,
  // and the caption gives the smallest and largest value, 30 and 70.
  ClickId(kReport, 202);
  EXPECT_FALSE(numbers_->columns[1]->FilterSettingsShown());
  EXPECT_TRUE(PanelShows(kReport, u"from 30 to 70"));
  // Of 30 and 70 only 70 lies between 50 and 90, which leaves the row with key 2.
  numbers_->columns[2]->SetFilterRange(0, 50, 90);
  InvalidateWindow(kReport);
  EXPECT_THAT(Shown(), ElementsAre(2));
  ASSERT_TRUE(ClickTooltip(kReport, u"Click to clear 'Value' filters"));
  EXPECT_THAT(Shown(), ElementsAre(1, 2));
}

// Calls counted by phase: 0 comes once before the rows, 1 once for each row, 2 once after them.
// These globals keep their values between tests, so a test zeroes them before it clicks.
int gPhases[3];
int gActedOn = 0;
bool gCancel = false;

// The choice comes by reference so that phase 0 can call the action off by setting it to -1. Phase
// 1 weighs the row key with choice + 1, so one sum shows both the row and the choice: row 1401
// adds 1401 for choice 0 and 2802 for choice 1.
void CountRows(int rowKey, int& choice, std::uint8_t phase) {
  ++gPhases[phase];
  if (phase == 0 && gCancel) choice = -1;
  if (phase == 1) gActedOn += rowKey * (choice + 1);
}

TEST_F(ReportScreenTest, ARowActionActsOnTheFilteredRowsOfEveryPageUnlessItsFirstPhaseCancels) {
  numbers_->values.assign(1500, 3);
  // Index 1400 is the row with key 1401, beyond the first thousand. It is the one row that the
  // range 4 to 9 lets through, as the others hold 3.
  numbers_->values[1400] = 9;
  numbers_->actions.push_back(std::make_shared<CrActionButton>(CountRows, u"Count", u"Counts the rows"));
  numbers_->actions.push_back(
      std::make_shared<CrActionDropDown>(std::vector<std::u16string>{u"Once", u"Twice"}, CountRows, u"By", u"Tip"));
  Open();
  numbers_->columns[2]->SetFilterRange(0, 4, 9);
  InvalidateWindow(kReport);

  gPhases[0] = gPhases[1] = gPhases[2] = gActedOn = 0;
  gCancel = false;
  ASSERT_TRUE(ClickText(kReport, u"Count"));
  EXPECT_THAT(gPhases, ElementsAre(1, 1, 1));
  EXPECT_EQ(gActedOn, 1401);
  // Ids of actions start at 400 and go up by 20 for each action, with the choice added: 421 is the
  // second action with its second choice, "Twice", hence the factor 2.
  OnCrActionButton(400 + 20 + 1);
  EXPECT_EQ(gActedOn, 1401 + 2 * 1401);

  gCancel = true;
  ClickText(kReport, u"Count");
  // The two earlier runs left 2, 2, 2. The cancelled one adds its phase 0 and nothing else.
  EXPECT_THAT(gPhases, ElementsAre(3, 2, 2));
}

// A table that makes its row actions anew at every build, as some do.
CrActionFunction gNextAction = nullptr;
int gRenewedPhases = 0;

void RenewedAction(int, int&, std::uint8_t) { ++gRenewedPhases; }

// Its first phase asks a question, whose window rebuilds the report.
void RebuildingAction(int rowKey, int& choice, std::uint8_t phase) {
  CountRows(rowKey, choice, phase);
  if (phase != 0) return;
  // Set before the rebuild, because BuildRows makes the new button from gNextAction. After
  // InvalidateWindow the table holds a button for RenewedAction, while this action still has its
  // rows and last phase to go.
  gNextAction = RenewedAction;
  InvalidateWindow(kReport);
}

class RenewingTable : public NumbersTable {
 public:
  void BuildRows() override {
    NumbersTable::BuildRows();
    // Replacing the vector gives up the table's hold on the earlier button, even when that
    // button's action is still running.
    actions = {std::make_shared<CrActionButton>(gNextAction, u"Renew", u"Renews")};
  }
};

TEST_F(ReportScreenTest, ARowActionRunsToItsEndWhenTheReportIsRebuiltMeanwhile) {
  auto renewing = std::make_shared<RenewingTable>();
  renewing->values = {1, 2, 3};
  gCrReport.tabs.front()->tables = {renewing};
  gNextAction = RebuildingAction;
  Open();
  gPhases[0] = gPhases[1] = gPhases[2] = gActedOn = 0;
  gCancel = false;
  gRenewedPhases = 0;
  ASSERT_TRUE(ClickText(kReport, u"Renew"));
  // The action that was clicked gets its one first phase, its three rows and its last phase; the
  // button made meanwhile gets no call.
  EXPECT_THAT(gPhases, ElementsAre(1, 3, 1));
  EXPECT_EQ(gRenewedPhases, 0);
}

// An action whose work takes the player to the map, as a question answered meanwhile can.
void LeaveForTheMap(int, int&, std::uint8_t phase) {
  if (phase != 0) return;
  ClosePanel(kReport);
  gCurrentScreen = kWindowMap;
}

TEST_F(ReportScreenTest, AHandlerWhoseWorkLeftTheReportBuildsItNoMore) {
  numbers_->values = {1};
  numbers_->actions.push_back(std::make_shared<CrActionButton>(LeaveForTheMap, u"Leave", u"Leaves"));
  Open();
  ASSERT_TRUE(ClickText(kReport, u"Leave"));
  // A rebuild after the action would bring the report back over the map, so the window must still
  // be closed once the click returns.
  EXPECT_FALSE(IsWindowOpen(kReport));
  EXPECT_EQ(gCurrentScreen, kWindowMap);
}

TEST_F(ReportScreenTest, EachTableKeepsItsSortAndATabOutOfRangeOpensTheFirst) {
  numbers_->values = {1, 2};
  other_->values = {5, 6};
  Open();
  ClickId(kReport, 112);
  ASSERT_TRUE(ClickText(kReport, u"Air"));
  EXPECT_EQ(gCurrentCrTab, 1);
  EXPECT_TRUE(PanelShows(kReport, u"Third"));
  // Each table has columns of its own, so the sort set on the first tab does not show here and is
  // found again on the way back.
  EXPECT_EQ(other_->columns[2]->SortState(), 0);
  ClickText(kReport, u"Third");
  EXPECT_EQ(gCrReport.tabs[1]->currentTable, 1);
  ClickText(kReport, u"Unit");
  EXPECT_EQ(numbers_->columns[2]->SortState(), 1);

  // There are two tabs, so index 5 points past the end and the next build falls back to 0.
  gCurrentCrTab = 5;
  InvalidateWindow(kReport);
  EXPECT_EQ(gCurrentCrTab, 0);
}

TEST_F(ReportScreenTest, SelectingATablePinsAColumnAndTheSelectionFollowsIt) {
  numbers_->values = {1, 2, 3};
  other_->values = {4, 4, 4};
  // After the screen come tab, table, column and key: second tab, first table, name column, key 2.
  // The pin is set before the report opens and survives the opening.
  SelectCrTable(gCrReport, 1, 0, 1, 2);
  Open();
  EXPECT_THAT(GetCrSelection(), ElementsAre(2));
  // The first tab has no table 9. The tab is opened all the same, but nothing is pinned, so key 3
  // still passes although key 1 was asked for.
  SelectCrTable(gCrReport, 0, 9, 1, 1);
  EXPECT_EQ(gCurrentCrTab, 0);
  EXPECT_TRUE(numbers_->columns[1]->PassesFilters(3));
  // Column 9 does not exist, so no new pin is set, and the old one on key 2 is gone as well: all
  // three rows return.
  SelectCrTable(gCrReport, 1, 0, 9, 1);
  RefreshCrTable();
  EXPECT_THAT(GetCrSelection(), ElementsAre(1, 2, 3));
}

TEST_F(ReportScreenTest, TheExitButtonShowsItsHelpAndGoesBackToTheMap) {
  Open();
  EXPECT_EQ(FindByTooltip(kReport, u"Exit To Map.").id, 1);
  ASSERT_TRUE(ClickId(kReport, 1));
  EXPECT_FALSE(IsWindowOpen(kReport));
}

TEST_F(ReportScreenTest, SelectingATableBeforeTheReportWasShownMakesItsTabsEvenAfterAnotherScreen) {
  gCrReport.tabs.clear();
  // With another screen current, the seven tabs must still be made for the report that is passed
  // in.
  gCurrentCrScreen = &gCrArrivals;
  SelectCrTable(gCrReport, 2, 0, 0, 5);
  EXPECT_EQ(gCrReport.tabs.size(), 7u);
  EXPECT_EQ(gCurrentCrTab, 2);
}

TEST_F(ReportScreenTest, HidingAColumnWritesTheSettingsFileThatTheNextRunReads) {
  numbers_->values = {1};
  Open();
  ASSERT_TRUE(ClickId(kReport, 300));
  EXPECT_TRUE(PanelShows(kReport, u"show/hide columns"));
  ASSERT_TRUE(ClickId(kReport, 303));
  const auto bytes = platform::ReadFile(folder_.path() + "/dat/save/crConfig.dat");
  ASSERT_TRUE(bytes);
  // Numbers take four bytes each, lowest byte first, and a column's hidden flag takes one. Five
  // numbers and three flags make the 23 bytes compared below.
  ASSERT_EQ(bytes->size(), 4096u);
  // Version 0, two tabs; one table of id 7 and three columns, the last hidden.
  EXPECT_THAT(std::vector<int>(bytes->begin(), bytes->begin() + 23),
              ElementsAre(0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1));
  ClickId(kReport, 300);
  EXPECT_FALSE(PanelShows(kReport, u"Val"));

  // Showing the column again in memory and clearing configLoaded imitates a new run: from here
  // only the file can hide the column.
  numbers_->columns[2]->hidden = false;
  gCrReport.configLoaded = false;
  InvalidateWindow(kReport);
  EXPECT_TRUE(numbers_->columns[2]->hidden);
}

TEST_F(ReportScreenTest, ASettingsFileForAnotherLayoutIsIgnoredFromTheFirstTableThatDiffers) {
  std::string image(4096, '\0');
  // Version 0 and two tabs. The first tab has one table of id 7 with three columns, flags 0, 1, 1,
  // which matches. The second announces two tables, the first of id 7 with four columns where the
  // real one has three, so reading stops there and its flags 0, 1, 1, 1 have no effect.
  const char header[] = {0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0,
                         0, 1, 1, 2, 0, 0, 0, 7, 0, 0, 0, 4, 0, 0, 0, 0, 1, 1, 1};
  image.replace(0, sizeof header, header, sizeof header);
  folder_.Write("dat/save/crConfig.dat", image);
  Open();
  EXPECT_TRUE(numbers_->columns[1]->hidden);
  EXPECT_FALSE(other_->columns[1]->hidden);

  // This is the low byte of the version. With 1 in it nothing is taken from the file, not even for
  // the table that matched before.
  image[0] = 1;
  folder_.Write("dat/save/crConfig.dat", image);
  numbers_->columns[1]->hidden = false;
  gCrReport.configLoaded = false;
  InvalidateWindow(kReport);
  EXPECT_FALSE(numbers_->columns[1]->hidden);
}

// A table of notes of several lines and of cells that open a menu for even keys only.
class NotesTable : public CRTable {
 public:
  // A tilde splits the text of the notes column into lines, so key 1 has three lines and key 2 has
  // one.
  NotesTable() : CRTable(u"Notes") {
    AddColumn<CRSort<CRColumn>>(NextColumnId(), u"Id", 2);
    AddColumn<CRFilters<CRMLStr<CRColumn>>>(
        0, [](int key) { return key == 1 ? std::u16string(u"top~middle~bottom") : std::u16string(u"single"); },
        NextColumnId(), u"Notes", 4);
    AddColumn<CRDropFunc<CRFilters<CRStr<CRSort<CRColumn>>>>>(
        [](int key) {
          // An empty list of choices means no menu: the cell is then drawn without an id, and a
          // click on it does nothing.
          return key % 2 == 0 ? std::vector<dropDownFuncItem>{{u"Disband", 1, nullptr}}
                              : std::vector<dropDownFuncItem>{};
        },
        0, [](int key) { return Format(u"orders %d", key); }, NextColumnId(), u"Orders", 4);
  }
  void BuildRows() override {
    AddRow({1, 1, 1, 0});
    AddRow({2, 2, 2, 1});
  }
  std::int32_t TableId() const override { return 0; }
  void DrawCaption(int, int) override {}
};

TEST_F(ReportScreenTest, ACellOfThreeLinesMakesItsRowThreeLinesHighAndOnlyCellsWithChoicesOpenAMenu) {
  gCrReport.tabs[0]->tables = {std::make_shared<NotesTable>()};
  Open();
  const int top = FindByText(kReport, u" top").y;
  EXPECT_EQ(FindByText(kReport, u" bottom").y - top, 2 * gCrReport.rowHeight);
  // The second row starts below all three lines of the first, not below its first line.
  EXPECT_EQ(FindByText(kReport, u" single").y - top, 3 * gCrReport.rowHeight);
  EXPECT_EQ(FindByText(kReport, u" orders 1").id, 0);
  // The id of a menu cell carries row and column: 2 * 100 for key 2, plus 2 for the column at
  // index 2.
  EXPECT_EQ(FindByText(kReport, u" orders 2").id, 5'000'000 + 2 * 100 + 2);
}

// Stretched to the width, the table has nothing to scroll sideways, and its headings stay over their cells.
TEST_F(ReportScreenTest, AStretchedTableHasNoSidewaysScrollThatWouldSlideItsHeadingsOffTheirCells) {
  // Put back by hand on the last line. The checks in between are EXPECTs, which carry on after a
  // failure; an ASSERT here would return early and leave the width at 1280.
  const ScreenLayout before = gLayout;
  gLayout.width = 1280;
  numbers_->values = {1, 2};
  Open();
  EngGui& cells = numbers_->cells;
  cells.UpdateLayout();
  EXPECT_EQ(numbers_->headings.ScrollArea().left, cells.ScrollArea().left);
  EXPECT_FALSE(cells.ShowsBar(kScrollHorizontal));
  cells.Scroll(100, 0);
  EXPECT_EQ(cells.horizontal.offset, 0);
  EXPECT_EQ(numbers_->headings.horizontal.offset, 0);
  gLayout = before;
}

TEST_F(ReportScreenTest, TheTableFrameRunsBetweenTheHeadingsAndTheRowsAndAboveTheActiveFilters) {
  constexpr Color kFrame = 0xFF00FF00;
  // The border pieces behind the table: corners, then the edges, one pixel across.
  for (const int piece : {1, 3, 5, 7}) MakeSolidImage(3000 + piece, 6, 6, kFrame);
  for (const int piece : {2, 6}) MakeSolidImage(3000 + piece, 16, 1, kFrame);
  for (const int piece : {4, 8}) MakeSolidImage(3000 + piece, 1, 16, kFrame);
  const ScopedValue side(gGame.side, kSideAxis);
  const ScopedValue layoutWidth(gLayout.width, 1280);
  numbers_->values = {1, 2, 3};
  Open();
  DrawCommandersReportWindow(FindWindowIndex(kReport));
  const Rect area = gCrReport.tableArea;
  const int rowHeight = gCrReport.rowHeight;
  // In a narrow or empty area the zero counts below would pass without proving anything.
  ASSERT_GT(area.Width(), 1000);
  // The headings and their filter icons fill the row that ends 3 pixels above the area; the active filters are written
  // on the line under the area.
  EXPECT_EQ(CountScreenPixels({area.left, area.top - 3 - rowHeight, area.right, area.top - 1}, kFrame), 0);
  EXPECT_EQ(CountScreenPixels({area.left, area.bottom + 1, area.right, area.bottom + rowHeight}, kFrame), 0);
  // The frame is there, on the area's edge.
  EXPECT_GT(CountScreenPixels({area.left, area.top, area.right, area.top + 1}, kFrame), area.Width() / 2);
}

// Stretched columns whose rows run a little past the report's right edge, as a colour band can.
class WideRowsTable : public NumbersTable {
 public:
  void DrawRowExtras(int x, int y, int, int lineHeight, int& rowOffset, const CrRow&) override {
    // Sends the line to the scrolled cells rather than to the current element list. It ends 40
    // pixels beyond the layout width, which makes the cells wider than their view although the
    // columns fit.
    const ScopedElementList target(cells);
    AddLineEx(x, y + rowOffset, gLayout.width + 40, y + rowOffset, kWhite, lineHeight, kPlaceScrolled);
  }
};

TEST_F(ReportScreenTest, HeadingsOfStretchedColumnsScrollSidewaysAsFarAsTheirCells) {
  const ScopedValue layoutWidth(gLayout.width, 1280);
  auto table = std::make_shared<WideRowsTable>();
  table->values = {1, 2, 3};
  gCrReport.tabs[0]->tables = {table};
  Open();
  // A scale of 10000 is the natural width, so this makes sure that the columns really are
  // stretched.
  ASSERT_GT(CrColumnScale(*table, kCrColumnUnitWidth, gLayout.width - 40), 10000);
  // The second distance is far more than there is to scroll, so it tests that headings and cells
  // stop at the same end.
  for (const int distance : {30, 10000}) {
    table->cells.Scroll(distance, 0);
    EXPECT_GT(table->cells.Axis(kScrollHorizontal).offset, 0);
    EXPECT_EQ(table->headings.Axis(kScrollHorizontal).offset, table->cells.Axis(kScrollHorizontal).offset);
  }
}

// Too many columns for the width, so that the headings scroll under the first column.
class ManyColumnsTable : public NumbersTable {
 public:
  ManyColumnsTable() {
    while (columns.size() < 60) AddColumn<CRFilters<CRSort<CRColumn>>>(kCrRangeFilter, NextColumnId(), u"Val", 2);
  }
  // One row with an entry for each column and one more at the end, as in the other tables: 61
  // entries for 60 columns, each of them 1.
  void BuildRows() override { AddRow(std::vector<int>(columns.size() + 1, 1)); }
};

// The report open on such a table, with the column check boxes shown.
class ManyColumnsReportTest : public ReportScreenTest {
 protected:
  ManyColumnsReportTest() {
    table->columnConfigShown = true;
    gCrReport.tabs[0]->tables = {table};
    Open();
    headings.UpdateLayout();
  }

  // Members are set up in this order before the constructor's body runs, so Open() already sees
  // the side and the width. The reference to the headings must follow the table that it is taken
  // from.
  const ScopedValue<std::int16_t> side{gGame.side, kSideAxis};
  const ScopedValue<int> layoutWidth{gLayout.width, 1280};
  std::shared_ptr<ManyColumnsTable> table = std::make_shared<ManyColumnsTable>();
  EngGui& headings = table->headings;
};

// A heading that scrolls under the first column goes as a whole, its filter icon and check box with its text.
TEST_F(ManyColumnsReportTest, AHeadingAtTheScrolledEdgeIsLeftOutWithItsFilterIconAndCheckBox) {
  ASSERT_TRUE(table->cells.ShowsBar(kScrollHorizontal));
  const auto leftOut = [&](int id) {
    return IsElementLeftOut(headings, headings.Elements().at(headings.FindElement(id)));
  };
  int textsLeftOut = 0;
  for (int offset = 0; offset <= 200; offset += 5) {
    // Scroll moves by a distance, so the current offset is subtracted to reach the wanted one.
    table->cells.Scroll(offset - table->cells.horizontal.offset, 0);
    ASSERT_EQ(headings.horizontal.offset, offset);
    for (int column = 2; column < 10; ++column) {
      const bool text = leftOut(kCrSortButtonBase + column);
      textsLeftOut += text ? 1 : 0;
      EXPECT_EQ(leftOut(kCrFilterButtonBase + column), text) << "column " << column << " at " << offset;
      EXPECT_EQ(leftOut(kCrColumnToggleBase + column), text) << "column " << column << " at " << offset;
    }
  }
  // Without a single heading left out, the comparisons above would hold trivially.
  EXPECT_GT(textsLeftOut, 0);
}

// At the right edge the filter icon is the first to be cut: the heading text stays while it fits, and only the icon
// goes; a text cut there takes its check box with it.
TEST_F(ManyColumnsReportTest, AHeadingAtTheRightEdgeKeepsItsTextWhileOnlyItsFilterIconIsCut) {
  // The return type is written out because a plain auto would return a copy of the element.
  const auto element = [&](int id) -> const EngGuiElement& { return headings.Elements().at(headings.FindElement(id)); };
  const auto fits = [&](int id) {
    const Rect bounds = headings.ScreenBounds(element(id));
    return bounds.left >= headings.ScrollArea().left && bounds.right <= headings.ScrollArea().right;
  };
  int iconsCut = 0;
  int textsCut = 0;
  for (int offset = 0; offset <= 100; offset += 3) {
    table->cells.Scroll(offset - table->cells.horizontal.offset, 0);
    for (int column = 1; column < std::ssize(table->columns); ++column) {
      const int text = kCrSortButtonBase + column;
      // The text ends inside the view and the icon beyond it, the case where the two must part.
      if (fits(text) && !fits(kCrFilterButtonBase + column)) {
        ++iconsCut;
        EXPECT_FALSE(IsElementLeftOut(headings, element(text))) << "column " << column << " at " << offset;
        EXPECT_TRUE(IsElementLeftOut(headings, element(kCrFilterButtonBase + column))) << column << " at " << offset;
      } else if (!fits(text) && fits(kCrColumnToggleBase + column)) {
        ++textsCut;
        EXPECT_TRUE(IsElementLeftOut(headings, element(kCrColumnToggleBase + column))) << column << " at " << offset;
      }
    }
  }
  EXPECT_GT(iconsCut, 0);
  EXPECT_GT(textsCut, 0);
}

// A column whose heading's text is cut at either side shows no figures either, so that none stands without its name;
// they come back with the text.
TEST_F(ManyColumnsReportTest, ACellIsShownOnlyWithItsHeadingText) {
  EngGui& cells = table->cells;
  std::vector<int> cellIndexes;
  for (int i = 0; i < cells.Count(); ++i) {
    const auto& parts = cells.Elements()[i].parts;
    // Picks the elements that carry text, leaving out lines and boxes. With one row in the table
    // they stand in column order.
    if (std::ranges::any_of(parts, [](const EngGuiPart& part) { return part.type == EngGuiPart::Type::Text; }))
      cellIndexes.push_back(i);
  }
  // The lookup by column - 1 relies on this count: there is one text for each column but the
  // first, so an extra or absent one would pair cells with the wrong headings.
  ASSERT_EQ(std::ssize(cellIndexes), std::ssize(table->columns) - 1);
  int cut = 0;
  for (int offset = 0; offset <= 300; offset += 3) {
    cells.Scroll(offset - cells.horizontal.offset, 0);
    for (int column = 1; column < std::ssize(table->columns); ++column) {
      const bool text =
          IsElementLeftOut(headings, headings.Elements().at(headings.FindElement(kCrSortButtonBase + column)));
      const EngGuiElement& cell = cells.Elements().at(cellIndexes[column - 1]);
      const Rect bounds = cells.ScreenBounds(cell);
      const bool cellFits = bounds.left >= cells.ScrollArea().left && bounds.right <= cells.ScrollArea().right;
      // Counts the telling case: the figures would fit, yet they go because their heading has
      // gone.
      if (text && cellFits) ++cut;
      EXPECT_EQ(IsElementLeftOut(cells, cell), text) << "column " << column << " at " << offset;
    }
  }
  EXPECT_GT(cut, 0);
}

TEST(ReportLayout, ColumnsStretchToTheWidthButNeverNarrow) {
  const HeadlessGui gui;
  NumbersTable table;
  // A width of 4 is 100 pixels, 25 for each unit. Headings of width 1 are too narrow to widen a
  // column.
  table.columns[0]->width = 4;
  for (const auto& column : table.columns) column->headingWidth = 1;
  // Natural widths 100, 100 and 50.
  EXPECT_EQ(CrColumnScale(table, kCrColumnUnitWidth, 500), 20000);
  EXPECT_EQ(CrColumnScale(table, kCrColumnUnitWidth, 150), 10000);
  // A column of width 0 takes no room: 400 pixels over the remaining 200 gives 2.0, written as
  // 20000.
  table.columns[2]->width = 0;
  EXPECT_EQ(CrColumnScale(table, kCrColumnUnitWidth, 400), 20000);
}

// Two short filters share a column of the bar only where the second still ends above the report's lower edge:
// a two-line list does with the report's lines of 18 pixels, not with the arrival schedule's of 20; ranges always do.
TEST(ReportFilterBar, AShortFilterStacksUnderAnotherOnlyWhereItEndsAboveTheLowerEdge) {
  const HeadlessGui gui;
  EngGui elements;
  const ScopedElementList target(elements);
  const auto twoLineList = [] {
    auto list = std::make_shared<CRListFilter>(u"Kind", 1, 0, CrTextFunction{});
    list->BeginPass();
    for (const int key : {1, 2}) list->CollectKey(key, true);
    return list;
  };
  const auto range = [] { return std::make_shared<CRRangeFilter>(u"Morale", 1, 0); };
  const struct {
    std::function<std::shared_ptr<CRFilter>()> make;
    int lineHeight;
    bool stacked;
  } cases[] = {{twoLineList, 18, true}, {twoLineList, 20, false}, {range, 20, true}};
  for (const auto& [make, lineHeight, stacked] : cases) {
    CrColumnFilters filters;
    // Each round makes fresh filters, since a list filter keeps the keys that it has collected.
    for (int i = 0; i < 2; ++i) {
      filters.filters.push_back(make());
      filters.filters.back()->shownInBar = true;
    }
    int columnX = 0;
    int columnWidth = 0;
    int rowY = 0;
    filters.DrawInBar(25, 600, columnX, columnWidth, rowY, lineHeight);
    // A filter that does not stack moves columnX on to the next column. Each filter takes four
    // lines, so rowY ends at 8 * 18 = 144 for a stacked pair of lists and at 4 * 20 = 80 for the
    // second list alone in its column.
    EXPECT_EQ(columnX == 0, stacked) << lineHeight;
    EXPECT_EQ(rowY, (stacked ? 8 : 4) * lineHeight) << lineHeight;
  }
}

TEST(ReportCsv, EveryRowWithEveryColumnThatTheTableShows) {
  const HeadlessGui gui;
  NumbersTable table;
  table.values = {-1234, 7};
  table.BuildRows();
  // Width 0 keeps a column out of the export; the hidden flag on the value column does not, so
  // "Val" is still written.
  table.columns[0]->width = 0;
  table.columns[2]->hidden = true;
  EXPECT_EQ(CrTableCsvText(table), "\"Name\",\"Val\",\r\n\"1 Corps\",\"-1234\",\r\n\"2 Corps\",\"7\",\r\n\r\n");
  table.rows.clear();
  EXPECT_EQ(CrTableCsvText(table), "\"Name\",\"Val\",\r\n\r\n");
}

TEST_F(ReportScreenTest, ATableIsExportedUnderTheScenarioSideTurnAndTableNamesOnceTheCsvFolderExists) {
  SetField(gGame.scenarioName, "Typhoon");
  gGame.side = kSideSoviet;
  gGame.turn = 12;
  numbers_->values = {3};
  numbers_->BuildRows();
  const std::string file = folder_.path() + "/dat/csv/Commander's Report/Typhoon Soviet-Turn12 v2.0.0 Unit-Numbers.csv";
  ExportCrTableToCsv(*numbers_, u"Unit");
  EXPECT_FALSE(platform::FileExists(file));

  // Writing any file there creates dat/csv. The export makes the report's own folder below it, but
  // without dat/csv it writes nothing.
  folder_.Write("dat/csv/readme.txt", "");
  ExportCrTableToCsv(*numbers_, u"Unit");
  EXPECT_EQ(platform::ReadTextFile(file), CrTableCsvText(*numbers_));
}

}  // namespace
}  // namespace qv
