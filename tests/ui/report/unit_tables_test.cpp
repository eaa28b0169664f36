/*
 * Builds the unit tables of the report over a small army and checks which units they list, in what
 * order, and how filters and shared columns behave. The fixture creates the units in an order that
 * differs from the chain of command, so a list in plain id order would fail. Most tests call
 * BuildRows directly and read the row keys; those on the supply table first put it into a tab of
 * gCrReport together with the main table, whose columns it takes over.
 */
#include "ui/report/unit_tables.h"

#include <gmock/gmock.h>

#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"

namespace qv {
namespace {

using testing::ElementsAre;

class UnitTablesTest : public GameTest {
 protected:
  UnitTablesTest() {
    AddLand({1, 1}, {20, 20}, kSideAxis);
    gGame.side = kSideAxis;
    army_ = AddHq("4th Army", kSideAxis, {5, 5}, kHqArmy);
    loose_ = AddDivision(kSideAxis, {9, 9});
    corps_ = AddHq("VII Corps", kSideAxis, {6, 6}, kHqCorps, army_);
    leaving_ = AddDivision(kSideAxis, {6, 7}, corps_);
    underCorps_ = AddDivision(kSideAxis, {6, 7}, corps_);
    underArmy_ = AddDivision(kSideAxis, {5, 6}, army_);
    AddDivision(kSideSoviet, {12, 12});
    // A unit of the player's side whose renameUnit names another unit is left out of the lists, as
    // is the Soviet division above.
    gUnits[AddDivision(kSideAxis, {8, 8})].renameUnit = underArmy_;
    // A unit on its way from a theatre box is listed, but not under its HQ on the map.
    gUnits[leaving_].delay = 3;
    gUnits[leaving_].transferFromBox = 1;
  }
  // Both filters are globals that the next table would read, so a value left behind would drop
  // rows in another test.
  ~UnitTablesTest() override {
    gCrReport.tabs.clear();
    gCrHqChainFilter = 0;
    gCrGroundElementFilter = 0;
  }

  static std::vector<int> Keys(const CRTable& table) {
    std::vector<int> keys;
    for (const CrRow& row : table.rows) keys.push_back(row.at(0));
    return keys;
  }

  UnitId army_, loose_, corps_, leaving_, underCorps_, underArmy_;
};

TEST_F(UnitTablesTest, ListsEachHqWithItsChainThenTheRestInIdOrder) {
  const auto main = MakeCrUnitMainTable();
  main->BuildRows();
  // The army comes first, then its corps with the division below it, then the army's own division.
  // The loose division and the one in transit follow by id.
  EXPECT_THAT(Keys(*main), ElementsAre(army_, corps_, underCorps_, underArmy_, loose_, leaving_));
  EXPECT_EQ(main->rows.front().size(), 54u);
  // The last entry is the row's position counted from 0, so the sixth row holds 5.
  EXPECT_EQ(main->rows.back().back(), 5);
}

TEST_F(UnitTablesTest, HqChainFilterKeepsTheChainInLevelOrder) {
  gCrHqChainFilter = corps_;
  const auto main = MakeCrUnitMainTable();
  main->BuildRows();
  EXPECT_THAT(GetCrTableSelection(*main), ElementsAre(corps_, underCorps_));
  // Clearing the filters of this column also resets the global, so the chain does not come back at
  // the next build.
  main->columns[1]->ClearFilters();
  EXPECT_EQ(gCrHqChainFilter, 0);
}

TEST_F(UnitTablesTest, SupplyTableShowsTheColumnsOfMainBeforeMainIsBuilt) {
  auto tab = std::make_unique<CrTab>();
  tab->tables = {MakeCrUnitMainTable(), MakeCrUnitSupplyTable()};
  gCrReport.tabs.push_back(std::move(tab));
  CRTable& main = *gCrReport.tabs[0]->tables[0];
  CRTable& supply = *gCrReport.tabs[0]->tables[1];
  supply.BuildRows();
  // The columns are compared as pointers, so equal lists mean that both tables hold the same
  // column objects.
  ASSERT_EQ(supply.columns, main.columns);
  EXPECT_EQ(supply.columns[15]->width, 0);
  EXPECT_EQ(supply.columns[33]->width, 2);
  EXPECT_EQ(supply.TableId(), 2);
  main.BuildRows();
  // Since the columns are shared, each build sets the widths anew for its own table: column 15
  // shows in main, column 33 in supply.
  EXPECT_EQ(main.columns[15]->width, 2);
  EXPECT_EQ(main.columns[33]->width, 0);
  EXPECT_EQ(main.TableId(), 3);
}

// The screen starts a pass on a table's columns before it builds the rows, so columns taken over while building
// must not bring the other table's sums along; columns already shared keep the pass going.
TEST_F(UnitTablesTest, SupplyStartsTheTotalsOfMainAfreshOnlyWhenItTakesTheColumns) {
  auto tab = std::make_unique<CrTab>();
  tab->tables = {MakeCrUnitMainTable(), MakeCrUnitSupplyTable()};
  gCrReport.tabs.push_back(std::move(tab));
  CRTable& main = *gCrReport.tabs[0]->tables[0];
  CRTable& supply = *gCrReport.tabs[0]->tables[1];
  main.BuildRows();
  main.columns[11]->total = 1000;
  supply.BuildRows();
  EXPECT_EQ(supply.columns[11]->total, 0);

  // Supply already holds the columns now, so a second build must leave the running total alone.
  supply.columns[11]->total = 700;
  supply.BuildRows();
  EXPECT_EQ(supply.columns[11]->total, 700);
}

TEST_F(UnitTablesTest, MaxToeEntriesAreHeldBetweenFiftyAndOneHundredButForForts) {
  const UnitId fort = AddUnit("Fort", AddToe("Fortified Region", kNationGermany, {}, kToeTypeFort), {3, 3});
  struct Case {
    UnitId unit;
    int entered;
    int stored;
  };
  for (const Case& c :
       {Case{underArmy_, 40, 50}, Case{fort, 40, 40}, Case{underArmy_, 150, 100}, Case{underArmy_, 75, 75}}) {
    EXPECT_EQ(ClampUnitMaxToe(c.unit, c.entered), c.stored) << c.entered;
  }
}

TEST_F(UnitTablesTest, GroundElementCaptionGivesOnlyTheCountsThatThereAre) {
  const ElementId rifles = gUnits.get(underArmy_).sqd[0].u;
  const std::u16string name = ToWide(gGroundElements.get(rifles).name.view());
  EXPECT_EQ(GroundElementFilterCaption(rifles, 12), u"Units with " + name + u" (rdy 12 )");
  // The count packs two numbers, damaged times a million plus ready: 3'000'005 is 3 damaged and 5
  // ready. With 12 there are no damaged ones, and that part is left out.
  EXPECT_EQ(GroundElementFilterCaption(rifles, 3'000'005), u"Units with " + name + u" (rdy 5 dam 3 )");
}

TEST_F(UnitTablesTest, GroundElementFilterPassesHoldersAndCountsTheirElements) {
  const ElementId rifles = gUnits.get(underArmy_).sqd[0].u;
  gUnits[underArmy_].sqd[0].dam = 2;
  gCrGroundElementFilter = rifles;
  const auto main = MakeCrUnitMainTable();
  main->BuildRows();
  // The two headquarters hold none of this element and drop out; the division in transit counts
  // like the others.
  EXPECT_THAT(GetCrTableSelection(*main), ElementsAre(underCorps_, underArmy_, loose_, leaving_));
}

}  // namespace
}  // namespace qv
